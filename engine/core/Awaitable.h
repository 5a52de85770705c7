#pragma once
// Something a routine can wait for with `co_await`: a scene load, a request to a platform
// service. The routine goes on in the first routine step after isDone() turns true.
namespace engine {

class Awaitable {
public:
    virtual ~Awaitable() = default;
    virtual bool isDone() const = 0;
};

}  // namespace engine

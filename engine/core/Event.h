#pragma once
// A code event: handlers added and removed at run time, called in the order they were
// added. A handler added with an owner is skipped once its owner has been removed.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// The empty argument record of events that carry nothing but their sender.
struct EventArgs {
    static const EventArgs Empty;
};
inline const EventArgs EventArgs::Empty{};

template <class... Args>
class Event {
public:
    using HandlerId = int;

    HandlerId Add(std::function<void(Args...)> fn) { return AddImpl(std::move(fn), {}, false); }
    HandlerId Add(const Object& owner, std::function<void(Args...)> fn) {
        return AddImpl(std::move(fn), owner.handle(), true);
    }
    void Remove(HandlerId id) {
        for (auto& h : handlers_)
            if (h.id == id) h.removed = true;
        if (raising_ == 0) Compact();
    }
    bool empty() const {
        for (const auto& h : handlers_)
            if (!h.removed && (!h.hasOwner || Object::IsAlive(h.owner))) return false;
        return true;
    }
    // Calls every handler with the arguments; handlers added during the call wait for the next.
    void Raise(Args... args) {
        ++raising_;
        const size_t n = handlers_.size();
        for (size_t i = 0; i < n; ++i) {
            auto& h = handlers_[i];
            if (h.removed) continue;
            if (h.hasOwner && !Object::IsAlive(h.owner)) {
                h.removed = true;
                continue;
            }
            handlers_[i].fn(args...);
        }
        if (--raising_ == 0) Compact();
    }

private:
    struct Handler {
        HandlerId id;
        std::function<void(Args...)> fn;
        ObjectHandle owner;
        bool hasOwner;
        bool removed = false;
    };
    HandlerId AddImpl(std::function<void(Args...)> fn, ObjectHandle owner, bool hasOwner) {
        handlers_.push_back(Handler{++nextId_, std::move(fn), owner, hasOwner});
        return nextId_;
    }
    void Compact() {
        std::erase_if(handlers_, [](const Handler& h) { return h.removed; });
    }
    std::vector<Handler> handlers_;
    HandlerId nextId_ = 0;
    int raising_ = 0;
};

}  // namespace engine

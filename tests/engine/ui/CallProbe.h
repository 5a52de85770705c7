#pragma once
// A target for bound calls: each call goes into a shared list as "label.Method value".
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Reflection.h"
#include "engine/core/Component.h"

namespace courier::test {

std::vector<std::string>& CallLog();

class CallProbe : public engine::Component {
public:
    std::string label = "probe";
    static void Reflect(engine::TypeBuilder<CallProbe>& t);
    void Hit();
    void Say(std::string_view what);
    void Flag(bool on);
    void Amount(float v);
    void Vector(glm::vec2 v);
};

}  // namespace courier::test

/*
 * Records bound calls as text, so a test can compare a whole sequence of calls with a list of
 * strings. Reflect registers the names that scene JSON uses in its method entries, and each
 * registered method appends to the one list behind CallLog(), which keeps growing until a test
 * clears it.
 */
#include "CallProbe.h"

#include <cstdio>

#include "engine/core/Reflection.h"

namespace courier::test {

std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    return log;
}

void CallProbe::Reflect(engine::TypeBuilder<CallProbe>& t) {
    t.Field("label", &CallProbe::label)
        .Method("Hit", &CallProbe::Hit)
        .Method("Say", &CallProbe::Say)
        .Method("Flag", &CallProbe::Flag)
        .Method("Amount", &CallProbe::Amount)
        .Method("Vector", &CallProbe::Vector);
}

void CallProbe::Hit() { CallLog().push_back(label + ".Hit"); }
void CallProbe::Say(std::string_view what) { CallLog().push_back(label + ".Say " + std::string(what)); }
void CallProbe::Flag(bool on) { CallLog().push_back(label + ".Flag " + (on ? "true" : "false")); }

void CallProbe::Amount(float v) {
    char buf[32];
    // %g drops trailing zeros: 1.0f is logged as 1 and 0.25f as 0.25.
    std::snprintf(buf, sizeof buf, "%g", v);
    CallLog().push_back(label + ".Amount " + buf);
}

void CallProbe::Vector(glm::vec2 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4g,%.4g", v.x, v.y);
    CallLog().push_back(label + ".Vector " + buf);
}

}  // namespace courier::test

COURIER_TYPE(courier::test::CallProbe)

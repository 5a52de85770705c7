/*
 * Keeps the journal in a function-local static and registers Probe's type.
 */
#include "Probe.h"

#include "engine/core/Reflection.h"

namespace courier::test {
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}
}  // namespace courier::test

COURIER_TYPE(courier::test::Probe)

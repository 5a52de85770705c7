// Input scripts on arbitrary bytes, loaded into the engine's input system: a script
// loads or is refused with errors, never crashes, and a loaded one is in time order.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "fuzz/support/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::InputSystem* input = fuzz::FuzzEngine::Get().system<engine::InputSystem>();
    if (!input) std::abort();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::LoadErrors errors;
    if (!input->LoadScriptText(text, "fuzz.json", errors)) {
        if (errors.empty()) std::abort();
        return 0;
    }
    // The parser on its own, to check what the system was given.
    engine::InputScript script;
    errors.clear();
    if (!script.Parse(text, "fuzz.json", {}, errors)) return 0;  // known actions may differ
    double previous = 0.0;
    for (const auto& entry : script.entries()) {
        if (!(entry.time >= previous)) std::abort();
        previous = entry.time;
        for (const auto& ev : entry.events)
            if ((ev.kind == engine::InputEvent::Kind::Action || ev.kind == engine::InputEvent::Kind::ClearAction) &&
                (ev.code < 0 || static_cast<size_t>(ev.code) >= script.actionNames().size()))
                std::abort();
    }
    return 0;
}

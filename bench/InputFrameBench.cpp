// Frame cost of input and UI routing: a player's action messages, a dragged on-screen
// stick and a hovered menu, with input changing every frame; a steady frame must not
// allocate.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Engine.h"
#include "support/AllocCounter.h"
#include "support/BenchEngine.h"

namespace {

// Keeps the latest value of each message, which lets the benchmark check at the end that input
// really came through.
class InputSink : public engine::Component {
public:
    glm::vec2 move{0.0f}, look{0.0f}, stick{0.0f};
    bool jump = false;
    // These names are looked up as text: "Stick" also stands in the joystick's event in kScene, so
    // a rename has to be made in both places.
    static void Reflect(engine::TypeBuilder<InputSink>& t) {
        t.Method("OnMove", &InputSink::OnMove)
            .Method("OnLook", &InputSink::OnLook)
            .Method("OnJump", &InputSink::OnJump)
            .Method("Stick", &InputSink::Stick);
    }
    void OnMove(engine::InputValue v) { move = v.GetVector2(); }
    void OnLook(engine::InputValue v) { look = v.GetVector2(); }
    void OnJump(engine::InputValue v) { jump = v.isPressed(); }
    void Stick(glm::vec2 v) { stick = v; }
};

// The joystick sends its output to the sink on /Player, and the two buttons lie 100 above and 100
// below the centre as targets for the hovering mouse.
constexpr const char* kScene = R"({"objects": [
  {"name": "Player", "components": [{"type": "PlayerInput", "actions": "assets/input/PlayerControls.json"}, {"type": "InputSink"}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Joystick", "components": [{"type": "RectTransform", "anchoredPosition": [-600, -300], "sizeDelta": [200, 200]},
      {"type": "Image"}, {"type": "UIVirtualJoystick",
        "joystickOutputEvent": [{"target": "/Player", "component": "InputSink", "method": "Stick"}]}]},
    {"name": "A", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100]}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "B", "components": [{"type": "RectTransform", "anchoredPosition": [0, -100]}, {"type": "Image"}, {"type": "Button"}]}]}]})";

void BM_InputAndUiFrame(benchmark::State& state) {
    auto engine = courier::bench::MakeBenchEngine();
    if (!engine->LoadSceneFromText(kScene, "bench")) {
        state.SkipWithError("the scene does not load");
        return;
    }
    engine::InputSystem& input = *engine->system<engine::InputSystem>();
    engine::InputEvent touch;
    touch.kind = engine::InputEvent::Kind::Touch;
    touch.device = engine::InputDevice::Touchscreen;
    touch.pressed = true;
    // The middle of the joystick, counted from a canvas centre of (960, 540): 960 - 600 = 360 and
    // 540 - 300 = 240.
    touch.value = {360, 240};
    touch.phase = engine::TouchPhase::Began;
    input.Queue(touch);
    // Began is queued once and every later event is a move. The finger is never lifted, so the
    // drag lasts for the whole benchmark.
    touch.phase = engine::TouchPhase::Moved;
    engine::InputEvent mouse;
    mouse.kind = engine::InputEvent::Kind::MouseDelta;
    mouse.device = engine::InputDevice::Mouse;
    engine::InputEvent hover = mouse;
    hover.kind = engine::InputEvent::Kind::MousePosition;
    long frame = 0;
    auto feed = [&] {
        // Flips every frame, so one key goes down as the other goes up and no frame repeats the
        // input of the one before.
        const bool odd = (++frame & 1) != 0;
        input.QueueKey(engine::KeyCode::W, odd);
        input.QueueKey(engine::KeyCode::Space, !odd);
        mouse.value = {odd ? 4.0f : -4.0f, 1.0f};
        input.Queue(mouse);
        // 640 and 440 are 100 above and below a centre of 540, so the pointer jumps between the
        // buttons and the hovered one changes each frame.
        hover.value = {960.0f, odd ? 640.0f : 440.0f};
        input.Queue(hover);
        // 40 right or 30 left of where the touch began. Neither is the middle, so the stick should
        // not read zero at the end.
        touch.value = {odd ? 400.0f : 330.0f, 240.0f};
        input.Queue(touch);
    };
    // Lets the scene start and the event lists reach their size before allocations are counted.
    for (int i = 0; i < 10; ++i) {
        feed();
        engine->Frame(1.0f / 36.0f);
    }
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        feed();
        // Opened after feed: queueing the events is part of the measured time but not of the
        // allocation count.
        courier::bench::AllocationScope scope;
        engine->Frame(1.0f / 36.0f);
        allocations += scope.count();
        ++frames;
    }
    const InputSink* sink = engine->activeScene().FindPath("/Player")->FindComponent<InputSink>();
    // Without this check, broken wiring in the scene would pass as a very quick frame.
    if (sink->look == glm::vec2(0.0f) || sink->stick == glm::vec2(0.0f)) state.SkipWithError("no input arrived");
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_InputAndUiFrame)->Unit(benchmark::kMicrosecond);

// Loading an input script of N entries: linear in N (the JSON depth check once made it
// grow with the square of the entries).
void BM_InputScriptLoad(benchmark::State& state) {
    auto engine = courier::bench::MakeBenchEngine();
    std::string text = R"({"entries": [)";
    // The text is built before the timed loop, so only loading is measured. Entries lie 1/36 s
    // apart and switch Jump in turn: entry 0 is false at 0.000000, entry 1 true at 0.027778.
    for (int64_t i = 0; i < state.range(0); ++i) {
        if (i) text += ",";
        text += R"({"time": )" + std::to_string(static_cast<double>(i) / 36.0) + R"(, "actions": {"Jump": )" +
                (i % 2 ? "true" : "false") + "}}";
    }
    text += "]}";
    engine::InputSystem& input = *engine->system<engine::InputSystem>();
    for (auto _ : state) {
        // A fresh list for each load, so a message can only come from the load that failed.
        engine::LoadErrors errors;
        if (!input.LoadScriptText(text, "bench", errors)) {
            state.SkipWithError(errors.empty() ? "the script does not load" : errors[0].c_str());
            return;
        }
    }
    // Hands N to the library, which needs it to fit the growth that Complexity() reports.
    state.SetComplexityN(state.range(0));
}
// Runs with 1024, 4096, 16384 and 65536 entries; with four times the entries, linear loading takes
// about four times as long.
BENCHMARK(BM_InputScriptLoad)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

// kScene names this component as text, so the type has to be registered under its name for the
// scene to load.
COURIER_TYPE(InputSink)

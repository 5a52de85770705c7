/*
 * Turns queued input events into a per-frame snapshot of keys, pointer, touches, gamepad and held
 * actions. Window events, script entries and SetActionValue all go through Queue, and the snapshot
 * stays unchanged until PollInput runs. PollInput rolls the snapshot over, queues the script
 * entries that are due, applies events in order until one has to wait, then updates the named axes
 * and polls the registered players. An event waits when it would reverse a change made in the same
 * frame, so a key pressed and released between two polls still shows as down for one frame.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/PlayerInput.h"

namespace engine {
namespace {

constexpr size_t kQueueCapacity = 1024;
// Stick noise below this does not count as using the gamepad.
constexpr float kAxisUseThreshold = 0.2f;

// Initializing this constant registers the factory. Its value is not read here, hence
// maybe_unused.
[[maybe_unused]] const bool kRegistered =
    RegisterSystem(100, [](const SystemSetup& e) -> std::unique_ptr<EngineSystem> { return std::make_unique<InputSystem>(e.content); });

}  // namespace

InputSystem::InputSystem(Content& content) : content_(content) {
    current_ = this;
    // The reserved capacity doubles as the queue's limit, because Queue drops events rather than
    // let the vector grow.
    queue_.reserve(kQueueCapacity);
    players_.reserve(8);
    actions_.reserve(16);
    // -1 marks a free finger entry. The array has no initializer of its own, so this must run
    // before the first touch event.
    sdlFingers_.fill(-1);
    // Mistakes in the axes were reported when project.json was read.
    LoadErrors errors;
    axes_.Configure(content.project().section("inputAxes"), errors);
}

InputSystem::~InputSystem() {
    // A later instance may have taken over current_, and its pointer must survive this one's
    // destruction.
    if (current_ == this) current_ = nullptr;
}

// ---- feeding ----

void InputSystem::Queue(const InputEvent& e) {
    if (queue_.size() >= queue_.capacity()) {  // never grow inside a frame
        // The flag is not reset, so the warning appears once per InputSystem however many events
        // are dropped.
        if (!queueOverflowReported_) Log::Warning("Input events arrive faster than frames; some were dropped");
        queueOverflowReported_ = true;
        return;
    }
    queue_.push_back(e);
}

void InputSystem::QueueKey(KeyCode key, bool down) {
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.device = InputDevice::Keyboard;
    e.code = static_cast<int>(key);
    e.pressed = down;
    Queue(e);
}

// Returns the index of the action's slot, adding one on first use. Slots are not removed or
// reordered, so an index stored in a queued event or a script entry stays valid.
int InputSystem::Slot(std::string_view action) {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (actions_[i].name == action) return static_cast<int>(i);
    actions_.push_back(ActionSlot{std::string(action)});
    return static_cast<int>(actions_.size() - 1);
}

// The slot is created at once, but the action counts as held only when Apply reaches the event.
// Called from a message handler during PollInput, it therefore takes effect at the next poll.
void InputSystem::SetActionValue(std::string_view action, glm::vec2 value) {
    InputEvent e;
    e.kind = InputEvent::Kind::Action;
    e.code = Slot(action);
    e.value = value;
    Queue(e);
}

void InputSystem::ClearActionValue(std::string_view action) {
    InputEvent e;
    e.kind = InputEvent::Kind::ClearAction;
    e.code = Slot(action);
    Queue(e);
}

// Collects action names and types from the JSON assets in assets/input, so that the script parser
// can check against them. A missing directory gives an empty list, because the error code overload
// yields an end iterator.
std::vector<InputScript::KnownAction> InputSystem::KnownActions() {
    std::vector<InputScript::KnownAction> known;
    const std::filesystem::path dir = content_.root() / "assets" / "input";
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& f : std::filesystem::directory_iterator(dir, ec))
        if (f.path().extension() == ".json") files.push_back(f.path());
    // Directory order is unspecified. Sorting makes the result repeatable when two assets share an
    // action name: with a.json and b.json both defining "Move", the type from a.json is kept.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        LoadErrors ignored;  // asset mistakes are reported where the asset is used
        auto* asset = dynamic_cast<InputActionAsset*>(
            content_.LoadAsset("assets/input/" + f.filename().string(), ignored));
        if (!asset) continue;
        for (const auto& a : asset->actions())
            if (std::none_of(known.begin(), known.end(), [&](const auto& k) { return k.name == a.name; }))
                known.push_back({a.name, a.type});
    }
    return known;
}

bool InputSystem::LoadScriptText(std::string_view json, std::string_view label, LoadErrors& errors) {
    InputScript parsed;
    // Parsing into a local leaves the running script untouched on failure, since nothing below has
    // been changed yet.
    if (!parsed.Parse(json, label, KnownActions(), errors)) return false;
    std::vector<int> slots;
    for (const auto& name : parsed.actionNames()) slots.push_back(Slot(name));
    script_.clear();
    script_.reserve(parsed.entries().size());
    for (const auto& entry : parsed.entries()) {
        ScriptEntry copy{entry.time, entry.events, entry.scene};
        // The parser numbers actions by their place in actionNames(), while Apply expects indices
        // into actions_. If the script names Jump, Move and actions_ holds just Move, slots is {1,
        // 0}, so a Jump event's code changes from 0 to 1.
        for (InputEvent& e : copy.events)
            if (e.kind == InputEvent::Kind::Action || e.kind == InputEvent::Kind::ClearAction)
                e.code = slots[static_cast<size_t>(e.code)];
        script_.push_back(std::move(copy));
    }
    scriptNext_ = 0;
    // Scene starts seen before loading do not satisfy the new script's scene entries. Until a
    // scene entry sets the clock, times are compared with Time::unscaledTime itself, because the
    // clock starts at 0.
    scriptSceneStarts_ = sceneStarts_;
    scriptClockStart_ = 0.0;
    scriptClockEntry_ = SIZE_MAX;
    // Queue refuses events at capacity, so the largest entry gets room on top of the normal
    // allowance.
    if (queue_.capacity() < kQueueCapacity + parsed.largestEntry()) queue_.reserve(kQueueCapacity + parsed.largestEntry());
    return true;
}

bool InputSystem::LoadScript(const std::filesystem::path& file, LoadErrors& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.Add(file.string() + ": cannot read the input script");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadScriptText(text.str(), file.string(), errors);
}

// ---- reading ----

const glm::vec2* InputSystem::HeldActionValue(std::string_view action) const {
    for (const ActionSlot& s : actions_)
        if (s.held && s.name == action) return &s.value;
    return nullptr;
}

// An unknown name reads as 0 and is logged once per name, so asking every frame does not flood the
// log.
float InputSystem::Axis(std::string_view name, bool raw) {
    float value = 0.0f, rawValue = 0.0f;
    if (axes_.Find(name, value, rawValue)) return raw ? rawValue : value;
    if (std::find(reportedAxes_.begin(), reportedAxes_.end(), name) == reportedAxes_.end()) {
        reportedAxes_.emplace_back(name);
        Log::Error("Input axis \"" + std::string(name) + "\" is not set up in project.json inputAxes");
    }
    return 0.0f;
}

void InputSystem::AddPlayer(PlayerInput& player) {
    if (std::find(players_.begin(), players_.end(), &player) == players_.end()) players_.push_back(&player);
}

void InputSystem::RemovePlayer(PlayerInput& player) {
    // The entry is nulled rather than erased because a handler may disable a player while
    // PollInput is looping over players_. Erasing would shift the later players and make the loop
    // skip one. PollInput compacts the list afterwards.
    for (auto& p : players_)
        if (p == &player) {
            p = nullptr;
            playersChanged_ = true;
        }
}

// ---- the frame ----

void InputSystem::BeginFrame() {
    // The copy must come before the resets below, so that prev_ keeps last frame's deltas and
    // touch phases. Keys, buttons, axes and the mouse position carry over in cur_ until an event
    // changes them.
    prev_ = cur_;
    cur_.mouseDelta = glm::vec2(0.0f);
    int kept = 0;
    for (int i = 0; i < cur_.touchCount; ++i) {
        Touch t = cur_.touches[static_cast<size_t>(i)];
        // A finished touch has been visible for its frame and is dropped here, while the others
        // close up. From [finger 0 Ended, finger 1 Moved], finger 1 ends up at index 0 as
        // Stationary with a count of 1.
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) continue;
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
        cur_.touches[static_cast<size_t>(kept++)] = t;
    }
    cur_.touchCount = kept;
    keyChanged_.reset();
    mouseChanged_.reset();
    padChanged_.reset();
    for (ActionSlot& s : actions_) s.changed = false;
    lastDevice_ = InputDevice::None;
}

// Returns false when the event must wait for the next frame, like Apply. Events for fingers that
// are not down are consumed without effect, as is a new touch when all kMaxTouches places are
// taken.
bool InputSystem::ApplyTouch(const InputEvent& e) {
    Touch* t = nullptr;
    for (int i = 0; i < cur_.touchCount; ++i)
        if (cur_.touches[static_cast<size_t>(i)].fingerId == e.code) t = &cur_.touches[static_cast<size_t>(i)];
    const bool ended = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
    switch (e.phase) {
        case TouchPhase::Began:
            if (ended) return false;  // the same finger again: next frame
            if (t) break;             // already down: just a position update
            if (cur_.touchCount >= kMaxTouches) return true;
            cur_.touches[static_cast<size_t>(cur_.touchCount++)] = Touch{e.code, e.value, glm::vec2(0.0f), TouchPhase::Began};
            Used(InputDevice::Touchscreen);
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!t || ended) return true;
            if (t->phase == TouchPhase::Began) return false;  // a touch shows as begun for a frame first
            t->phase = e.phase;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!t || ended) return true;
            break;
    }
    // Movement adds up within a frame: x going 10, 14, 20 leaves a delta of 10. A touch that began
    // or ended this frame keeps that phase even if it also moved.
    if (e.pressed && t->position != e.value) {
        t->deltaPosition += e.value - t->position;
        t->position = e.value;
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
    }
    Used(InputDevice::Touchscreen);
    return true;
}

// Returns true when the event is finished with, including when it is out of range or changes
// nothing, and false when it must stay queued. For down, up, down of one key in a single batch,
// each step lands in its own frame.
bool InputSystem::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::Key: {
            const size_t k = static_cast<size_t>(e.code);
            // The range checks come first because bitset::test throws on a bad index. Code 0 is
            // KeyCode::None and is ignored.
            if (e.code <= 0 || e.code >= kKeyCodeCount || cur_.keys.test(k) == e.pressed) return true;
            if (keyChanged_.test(k)) return false;
            cur_.keys.set(k, e.pressed);
            keyChanged_.set(k);
            // Releases do not count as use, so letting go of a key does not switch the control
            // scheme.
            if (e.pressed) Used(InputDevice::Keyboard);
            return true;
        }
        case K::MouseButton: {
            const size_t b = static_cast<size_t>(e.code);
            if (e.code < 0 || e.code >= kMouseButtonCount) return true;
            cur_.mousePresent = true;
            if (cur_.mouseButtons[b] == e.pressed) return true;
            if (mouseChanged_.test(b)) return false;
            cur_.mouseButtons[b] = e.pressed;
            mouseChanged_.set(b);
            if (e.pressed) Used(InputDevice::Mouse);
            return true;
        }
        case K::MousePosition:
            cur_.mousePresent = true;
            if (cur_.mousePosition != e.value) Used(InputDevice::Mouse);
            cur_.mousePosition = e.value;
            return true;
        case K::MouseDelta:
            cur_.mousePresent = true;
            // Deltas are summed, so several motions between two polls are all counted. The
            // position above simply takes the latest value.
            cur_.mouseDelta += e.value;
            if (e.value != glm::vec2(0.0f)) Used(InputDevice::Mouse);
            return true;
        case K::Touch:
            if (e.code < 0 || e.code >= kMaxTouches) return true;
            return ApplyTouch(e);
        case K::GamepadButton: {
            const size_t b = static_cast<size_t>(e.code);
            if (e.code < 0 || e.code >= kGamepadButtonCount || cur_.gamepadButtons.test(b) == e.pressed) return true;
            if (padChanged_.test(b)) return false;
            cur_.gamepadButtons.set(b, e.pressed);
            padChanged_.set(b);
            if (e.pressed) Used(InputDevice::Gamepad);
            return true;
        }
        case K::GamepadAxis:
            if (e.code < 0 || e.code >= kGamepadAxisCount) return true;
            // Axis values are never held back: the last one in the frame wins. Small values are
            // stored too, they just do not mark the gamepad as used.
            cur_.gamepadAxes[static_cast<size_t>(e.code)] = e.value.x;
            if (std::fabs(e.value.x) >= kAxisUseThreshold) Used(InputDevice::Gamepad);
            return true;
        case K::Action:
        case K::ClearAction: {
            if (e.code < 0 || static_cast<size_t>(e.code) >= actions_.size()) return true;
            ActionSlot& s = actions_[static_cast<size_t>(e.code)];
            const bool held = e.kind == K::Action;
            // Setting an action to the value it already holds changes nothing and does not use up
            // the frame's one change.
            if (s.held == held && (!held || s.value == e.value)) return true;
            if (s.changed) return false;
            s.held = held;
            s.value = held ? e.value : glm::vec2(0.0f);
            s.changed = true;
            return true;
        }
        case K::DeviceUsed:
            Used(e.device);
            return true;
    }
    return true;
}

void InputSystem::SceneUnloading(Scene&) { sceneChanged_ = true; }

bool InputSystem::ScriptEntryDue(const ScriptEntry& entry) {
    // A scene entry sets the clock once. After that scriptClockEntry_ matches and just the time is
    // tested on later polls. With a scene start at 12.5, an entry at time 2 is due at 14.5, and a
    // following entry without a scene at time 3 is due at 15.5. The small tolerance absorbs
    // rounding in the subtraction.
    if (!entry.scene.empty() && scriptClockEntry_ != scriptNext_) {
        // Waits for a start of that scene since the entry before it was applied.
        if (sceneStarts_ == scriptSceneStarts_ || World::Current().activeScene().name() != entry.scene) return false;
        scriptClockEntry_ = scriptNext_;
        scriptClockStart_ = sceneStartTime_;
    }
    return entry.time <= Time::unscaledTime - scriptClockStart_ + 1e-6;
}

void InputSystem::PollInput() {
    BeginFrame();
    // The active scene was replaced at the end of the last frame: this is its first frame.
    if (sceneChanged_) {
        sceneChanged_ = false;
        ++sceneStarts_;
        sceneStartTime_ = Time::unscaledTime;
    }
    // Several entries can fall due in one poll. Recording the scene count after each one means
    // that a second entry for the same scene waits for another start of it.
    while (scriptNext_ < script_.size() && ScriptEntryDue(script_[scriptNext_])) {
        for (const InputEvent& e : script_[scriptNext_].events) Queue(e);
        ++scriptNext_;
        scriptSceneStarts_ = sceneStarts_;
    }
    // Stops at the first event that must wait. Everything behind it waits too, which keeps events
    // in their original order across frames.
    size_t applied = 0;
    while (applied < queue_.size() && Apply(queue_[applied])) ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(applied));
    // The axes need the settled snapshot, and they come before the players so that message
    // handlers read this frame's values.
    axes_.Update(cur_, Time::unscaledDeltaTime);

    // Handlers may add players during the loop. Indexing survives a reallocation of the vector,
    // and the fixed count leaves newcomers to the next frame.
    const size_t n = players_.size();
    for (size_t i = 0; i < n; ++i)
        if (PlayerInput* p = players_[i]) p->Poll(*this);
    if (playersChanged_) {
        std::erase(players_, nullptr);
        playersChanged_ = false;
    }
}

}  // namespace engine

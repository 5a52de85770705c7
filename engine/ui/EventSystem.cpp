/*
 * Turns one frame of mouse, touch and navigation input into UI events. Process finds the graphic
 * under each pointer with Raycast, then drives that pointer's slot through Hover, Press, Move and
 * Release, and runs Navigate last. Press fixes which objects receive the later Up, Click and Drag
 * events, so those targets outlive the pointer moving off them. Taker chooses the receiving object
 * and Send delivers to each of its components that wants the event. Pointer slots, the selection
 * and the repeat timer persist between frames, so Process relies on being called once per frame.
 */
#include "engine/ui/EventSystem.h"

#include <cmath>

#include "engine/core/ComponentCalls.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr float kRepeatDelay = 0.5f;  // seconds before a held direction repeats
constexpr float kRepeatRate = 0.1f;   // seconds between repeats
constexpr int kMaxDepth = 64;

// Component does not derive from PointerHandler, so the cast goes across the object's bases and
// gives null for a component that handles no pointer events.
bool Takes(const Component& c, PointerEventType type) {
    if (!c.isActiveAndEnabled() || ComponentCalls::Removed(c)) return false;
    const auto* h = dynamic_cast<const PointerHandler*>(&c);
    return h && h->WantsPointerEvent(type);
}

// The nearest object from `obj` up that has a component taking the event.
GameObject* Taker(GameObject* obj, PointerEventType type) {
    // The search starts at the object itself, and a null object gives null. A component that
    // declines the event does not stop the climb.
    for (Transform* t = obj ? &obj->transform() : nullptr; t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (Takes(*c, type)) return &t->gameObject();
    return nullptr;
}

// Every component of the object that takes the event gets it.
void Send(GameObject* obj, PointerEventType type, const PointerEventData& data) {
    if (!obj) return;
    // Indexed, with the size read again on each pass, because a handler may add components and
    // reallocate the list, which would break iterators. Takes is also asked again each time, so a
    // component disabled by an earlier handler is skipped.
    for (size_t i = 0; i < obj->components().size(); ++i) {
        Component& c = *obj->components()[i];
        if (!Takes(c, type)) continue;
        auto* h = dynamic_cast<PointerHandler*>(&c);
        ComponentCalls::Guard(c, "a pointer event", [&] { h->OnPointerEvent(type, data); });
    }
}

// Position of a transform among its siblings (roots: among the scene's roots).
size_t SiblingIndex(const Transform& t) {
    // A root has no parent to ask for its index, so its place is looked up in the scene's list of
    // roots.
    if (t.parent()) return static_cast<size_t>(t.GetSiblingIndex());
    const Scene* scene = t.gameObject().scene();
    if (!scene) return 0;
    const auto& roots = scene->rootObjects();
    return static_cast<size_t>(std::find(roots.begin(), roots.end(), &t.gameObject()) - roots.begin());
}

// True when `a` comes after `b` in depth-first hierarchy order (so it draws over it).
bool LaterInHierarchy(const GameObject& a, const GameObject& b) {
    // Sibling order means nothing across scenes. An object of the persistent scene counts as later
    // than one of another scene; between two other scenes neither is later, so Raycast keeps the
    // one it found first.
    if (a.scene() != b.scene()) return World::HasCurrent() && a.scene() == &World::Current().persistentScene();
    const Transform* ca[kMaxDepth];
    const Transform* cb[kMaxDepth];
    // Writes the ancestors root first and returns how many were stored. For a root, a panel and a
    // button, out[0] is the root and out[2] the button. Past kMaxDepth the deepest levels are
    // dropped and the root end is kept, since the comparison starts there.
    auto chain = [](const GameObject& g, const Transform** out) {
        int n = 0;
        for (const Transform* t = &g.transform(); t; t = t->parent()) ++n;
        int depth = std::min(n, kMaxDepth);
        int i = n;
        for (const Transform* t = &g.transform(); t; t = t->parent())
            if (--i < kMaxDepth) out[i] = t;
        return depth;
    };
    const int na = chain(a, ca), nb = chain(b, cb);
    // The first level where the chains differ holds two siblings, whose order decides for
    // everything below them. A label under sibling 2 is later than a label under sibling 1,
    // however deep either is.
    for (int i = 0; i < std::min(na, nb); ++i)
        if (ca[i] != cb[i]) return SiblingIndex(*ca[i]) > SiblingIndex(*cb[i]);
    // Reached when one chain is the start of the other.
    return na > nb;  // a child draws over its parent
}

}  // namespace

void EventSystem::Reflect(TypeBuilder<EventSystem>& t) {
    t.Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject)
        .Field("dragThreshold", &EventSystem::dragThreshold)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents);
}

EventSystem* EventSystem::Current() {
    UiSystem* ui = UiSystem::Current();
    return ui ? ui->eventSystem() : nullptr;
}

void EventSystem::OnEnable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Add(*this);
    // Selected now, so that the first frame's navigation already starts from it.
    if (!selected_ && firstSelectedGameObject) SetSelectedGameObject(firstSelectedGameObject.tryGet());
}

void EventSystem::OnDisable() {
    if (UiSystem* ui = UiSystem::Current()) ui->Remove(*this);
}

// Null clears the selection. No event is sent: selectables compare themselves with the current
// selection when asked for their state.
void EventSystem::SetSelectedGameObject(GameObject* obj) { selected_ = Ref<GameObject>(obj); }

GameObject* EventSystem::Raycast(glm::vec2 p) const {
    const UiSystem* ui = UiSystem::Current();
    if (!ui) return nullptr;
    const Graphic* best = nullptr;
    int bestOrder = 0;
    for (const Graphic* g : ui->graphics()) {
        // Filtered here because a graphic that does not take raycasts must let the pointer through
        // to what lies beneath it.
        if (!g->raycastTarget || !g->isActiveAndEnabled() || ComponentCalls::Removed(*g)) continue;
        const RectTransform* r = g->rectTransform();
        const Canvas* c = r ? r->canvas() : nullptr;
        // Both the rectangle and the point are in screen pixels, so no conversion is needed.
        if (!c || !c->isActiveAndEnabled() || !r->rect().Contains(p)) continue;
        const int order = c->sortingOrder;
        // Canvas order outranks hierarchy: a graphic on a canvas with order 5 beats one with order
        // 0 wherever they stand. The test for no best yet lets canvases with negative orders win,
        // since bestOrder starts at 0.
        if (!best || order > bestOrder || (order == bestOrder && LaterInHierarchy(g->gameObject(), best->gameObject()))) {
            best = g;
            bestOrder = order;
        }
    }
    return best ? &best->gameObject() : nullptr;
}

// ---- pointers ----

void EventSystem::Hover(Pointer& p, GameObject* hit, const PointerEventData& data) {
    // Exit climbs from the old object and Enter from the new one, each stopping at the first
    // common parent. Going from button A to button B in one panel sends Exit to A and Enter to B,
    // and nothing to the panel.
    GameObject* old = p.hovered.tryGet();
    if (old == hit) return;
    // Objects that both pointers are over (common parents) get neither event.
    for (Transform* t = old ? &old->transform() : nullptr; t; t = t->parent()) {
        if (hit && hit->transform().IsChildOf(*t)) break;
        Send(&t->gameObject(), PointerEventType::Exit, data);
    }
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        if (old && old->transform().IsChildOf(*t)) break;
        Send(&t->gameObject(), PointerEventType::Enter, data);
    }
    // Stored after the events, and also when no component took them, so the next call compares
    // against what is really under the pointer.
    p.hovered = Ref<GameObject>(hit);
}

void EventSystem::Press(Pointer& p, GameObject* hit, const PointerEventData& data) {
    p.down = true;
    p.dragging = false;
    p.position = p.pressPosition = data.position;
    // The caller's data may still carry the previous press position, so Down gets a copy with the
    // new one.
    PointerEventData d = data;
    d.pressPosition = data.position;
    const Selectable* sel = nullptr;
    for (Transform* t = hit ? &hit->transform() : nullptr; t && !sel; t = t->parent())
        sel = t->gameObject().FindComponent<Selectable>();
    // Only the nearest selectable counts. If it is not interactable the selection is cleared, and
    // the search does not go on to one further up.
    GameObject* newSelection = sel && sel->IsInteractable() ? &sel->gameObject() : nullptr;
    if (newSelection != currentSelectedGameObject()) SetSelectedGameObject(newSelection);
    // The three targets are looked up separately and may differ: a button inside a scrolling list
    // can take the click while the list takes the drag.
    p.pressTarget = Ref<GameObject>(Taker(hit, PointerEventType::Down));
    p.clickTarget = Ref<GameObject>(Taker(hit, PointerEventType::Click));
    p.dragTarget = Ref<GameObject>(Taker(hit, PointerEventType::Drag));
    // Sent last, so a Down handler sees the new selection and can replace it.
    Send(p.pressTarget.tryGet(), PointerEventType::Down, d);
}

void EventSystem::Move(Pointer& p, const PointerEventData& data) {
    p.position = data.position;
    GameObject* drag = p.dragTarget.tryGet();
    if (!drag) return;
    if (!p.dragging) {
        const glm::vec2 moved = data.position - p.pressPosition;
        // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and
        // starts the drag, while (6, 7) gives 85 and waits. The distance is measured from the
        // press point, so slow movement adds up.
        if (moved.x * moved.x + moved.y * moved.y < dragThreshold * dragThreshold) return;
        p.dragging = true;
        Send(drag, PointerEventType::BeginDrag, data);
        // A drag is not a click, unless the dragged object is the one that would be clicked.
        if (p.clickTarget != p.dragTarget) p.clickTarget.reset();
    }
    // The frame that begins the drag also sends Drag if the pointer moved in it. A pointer held
    // still sends none.
    if (data.delta != glm::vec2(0.0f)) Send(drag, PointerEventType::Drag, data);
}

// Handlers see Up, then Click, then EndDrag. A canceled release leaves out only the Click, so
// whoever got Down or BeginDrag still gets its closing event.
void EventSystem::Release(Pointer& p, GameObject* hit, const PointerEventData& data, bool canceled) {
    Send(p.pressTarget.tryGet(), PointerEventType::Up, data);
    GameObject* click = p.clickTarget.tryGet();
    // The click taker is looked up again under the release point. Pressing on a button's label and
    // releasing on its icon still clicks the button, as both lead to the same taker.
    if (!canceled && click && Taker(hit, PointerEventType::Click) == click) Send(click, PointerEventType::Click, data);
    if (p.dragging) Send(p.dragTarget.tryGet(), PointerEventType::EndDrag, data);
    p.down = p.dragging = false;
    p.pressTarget.reset();
    p.clickTarget.reset();
    p.dragTarget.reset();
}

void EventSystem::Process(const InputSystem& input) {
    const InputState& s = input.state();
    const InputState& prev = input.previousState();

    if (s.mousePresent) {
        Pointer& m = pointers_[0];
        const PointerEventData d{-1, s.mousePosition, s.mousePosition - m.position, m.pressPosition};
        GameObject* hit = Raycast(s.mousePosition);
        Hover(m, hit, d);
        const bool held = s.mouseButton(0);
        if (held && !prev.mouseButton(0)) {
            // A press still open when a new one begins is closed as canceled, so it cannot click.
            if (m.down) Release(m, hit, d, true);
            Press(m, hit, d);
        } else if (held && m.down) {
            Move(m, d);
        } else if (!held && m.down) {
            // The last movement is handled before the release, so a drag that crosses the
            // threshold in this very frame still begins and ends properly.
            Move(m, d);
            Release(m, hit, d, false);
        }
        // Kept even with no button held, as the next frame's delta is measured from it.
        m.position = s.mousePosition;
    }

    for (int id = 0; id < kMaxTouches; ++id) {
        Pointer& p = pointers_[static_cast<size_t>(1 + id)];
        const Touch* t = s.FindTouch(id);
        if (!t) {
            // The finger went away without a reported end.
            const PointerEventData d{id, p.position, glm::vec2(0.0f), p.pressPosition};
            // With no touch to read, the last known position is used. The null hit and the
            // canceled flag both rule out a click.
            if (p.down) Release(p, nullptr, d, true);
            if (p.hovered) Hover(p, nullptr, d);
            continue;
        }
        const PointerEventData d{id, t->position, t->position - p.position, p.pressPosition};
        GameObject* hit = Raycast(t->position);
        switch (t->phase) {
            case TouchPhase::Began:
                if (p.down) Release(p, hit, d, true);
                Hover(p, hit, d);
                // Fresh data, because the slot still holds where the previous touch with this id
                // ended; its delta would be a jump across the screen.
                Press(p, hit, PointerEventData{id, t->position, glm::vec2(0.0f), t->position});
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Hover(p, hit, d);
                // A finger first seen after its Began phase is pressed now, so it is not ignored
                // until lifted.
                if (p.down) Move(p, d);
                else Press(p, hit, d);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (p.down) {
                    Move(p, d);
                    Release(p, hit, d, t->phase == TouchPhase::Canceled);
                }
                // A lifted finger is over nothing, so Exit follows the Up and Click.
                Hover(p, nullptr, d);
                break;
        }
        p.position = t->position;
    }

    // Runs after the pointers, so navigation starts from whatever this frame's presses selected.
    Navigate(s, prev);
}

// ---- navigation ----

void EventSystem::Navigate(const InputState& s, const InputState& prev) {
    if (!sendNavigationEvents) return;
    const glm::vec2 stick = s.leftStick();
    // Opposite inputs cancel out: left and right together give 0. Several devices pointing the
    // same way still count as one step.
    glm::ivec2 dir{0};
    if (s.key(KeyCode::RightArrow) || s.gamepadButton(GamepadButton::DpadRight) || stick.x > 0.5f) dir.x += 1;
    if (s.key(KeyCode::LeftArrow) || s.gamepadButton(GamepadButton::DpadLeft) || stick.x < -0.5f) dir.x -= 1;
    if (s.key(KeyCode::UpArrow) || s.gamepadButton(GamepadButton::DpadUp) || stick.y > 0.5f) dir.y += 1;
    if (s.key(KeyCode::DownArrow) || s.gamepadButton(GamepadButton::DpadDown) || stick.y < -0.5f) dir.y -= 1;
    // On a diagonal the horizontal axis wins.
    if (dir.x != 0 && dir.y != 0) dir.y = 0;  // one axis at a time

    bool move = false;
    // Letting go clears the held direction, so pressing the same way again moves at once instead
    // of waiting for a repeat.
    if (dir == glm::ivec2(0)) {
        heldDirection_ = dir;
    } else if (dir != heldDirection_) {
        heldDirection_ = dir;
        repeatTimer_ = kRepeatDelay;
        move = true;
    } else {
        // A held direction moves on its first frame, again after 0.5 s, then about every 0.1 s.
        // The timer is set afresh at each repeat, so a long frame gives one move, not several.
        repeatTimer_ -= Time::unscaledDeltaTime;
        if (repeatTimer_ <= 0.0f) {
            repeatTimer_ = kRepeatRate;
            move = true;
        }
    }

    GameObject* selected = currentSelectedGameObject();
    Selectable* sel = selected ? selected->FindComponent<Selectable>() : nullptr;
    if (!sel || !sel->isActiveAndEnabled()) return;
    if (move) {
        const glm::vec2 d(static_cast<float>(dir.x), static_cast<float>(dir.y));
        // The control gets the move first; the selection goes to a neighbour only if OnMove
        // declines it.
        ComponentCalls::Guard(*sel, "OnMove", [&] {
            if (sel->OnMove(d)) return;
            if (Selectable* next = sel->FindSelectable(d)) SetSelectedGameObject(&next->gameObject());
        });
    }
    // True only in the frame the key goes down, so holding it submits once.
    auto pressed = [&](KeyCode k) { return s.key(k) && !prev.key(k); };
    const bool submit = pressed(KeyCode::Return) || pressed(KeyCode::KeypadEnter) ||
                        (s.gamepadButton(GamepadButton::South) && !prev.gamepadButton(GamepadButton::South));
    // Uses the selectable found before the move, so a move and a submit in one frame submit the
    // control that was selected when the frame's navigation began.
    if (submit && sel->IsInteractable()) ComponentCalls::Guard(*sel, "OnSubmit", [&] { sel->OnSubmit(); });
}

}  // namespace engine

COURIER_TYPE(engine::EventSystem)

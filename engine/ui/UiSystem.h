#pragma once
// The UI module's frame work (frame step 1, system order 110, right after input): the
// current event system routes pointers and navigation. It also keeps the lists of live
// graphics and selectables that raycasts and navigation look through.
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class EventSystem;
class Graphic;
class Selectable;

class UiSystem final : public EngineSystem {
public:
    UiSystem();
    ~UiSystem() override;
    // The running engine's UI system, or null. Valid while that engine lives.
    static UiSystem* Current() { return current_; }

    void PollInput() override;

    // Enabled graphics and selectables, in the order they were enabled. Valid until one is
    // enabled or disabled.
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    const std::vector<Selectable*>& selectables() const { return selectables_; }
    // The event system enabled most recently, or null.
    EventSystem* eventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.back(); }

    void Add(Graphic& g);
    void Remove(Graphic& g);
    void Add(Selectable& s);
    void Remove(Selectable& s);
    void Add(EventSystem& e);
    void Remove(EventSystem& e);

private:
    static inline UiSystem* current_ = nullptr;
    std::vector<Graphic*> graphics_;
    std::vector<Selectable*> selectables_;
    std::vector<EventSystem*> eventSystems_;
};

}  // namespace engine

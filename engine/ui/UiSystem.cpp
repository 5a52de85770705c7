/*
 * Keeps unowned lists of UI objects through Add and Remove, and on each poll feeds input to the
 * newest event system before refreshing the selectables' tints.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

[[maybe_unused]] const bool kRegistered =
    RegisterSystem(110, [](const SystemSetup&) -> std::unique_ptr<EngineSystem> { return std::make_unique<UiSystem>(); });

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

}  // namespace

UiSystem::UiSystem() {
    current_ = this;
    graphics_.reserve(256);
    selectables_.reserve(64);
    eventSystems_.reserve(4);
}

UiSystem::~UiSystem() {
    // A newer system may have taken current_ over, and its pointer must survive this one.
    if (current_ == this) current_ = nullptr;
}

void UiSystem::PollInput() {
    EventSystem* es = eventSystem();
    InputSystem* input = InputSystem::Current();
    if (es && input) es->Process(*input);
    // Runs after Process, and also when there is no event system or input.
    for (Selectable* s : selectables_) s->RefreshTint();
}

void UiSystem::Add(Graphic& g) { AddOnce(graphics_, g); }
void UiSystem::Remove(Graphic& g) { std::erase(graphics_, &g); }
void UiSystem::Add(Selectable& s) { AddOnce(selectables_, s); }
void UiSystem::Remove(Selectable& s) { std::erase(selectables_, &s); }
void UiSystem::Add(EventSystem& e) {
    // Adding a listed one again moves it to the back, where eventSystem() looks.
    std::erase(eventSystems_, &e);
    eventSystems_.push_back(&e);
}
void UiSystem::Remove(EventSystem& e) { std::erase(eventSystems_, &e); }

}  // namespace engine

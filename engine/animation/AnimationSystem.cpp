/*
 * Runs the animation step over three registries of pointers, which own nothing. Each registered
 * object stores its own slot in registryIndex_, -1 when it is in no list, so adding twice does
 * nothing and removal needs no search. A list is compacted just before its own walk, never during
 * it.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/FigureRig.h"
#include "engine/animation/Rig.h"
#include "engine/core/ComponentCalls.h"
#include "engine/core/World.h"

namespace engine {

template <class T>
void AnimationSystem::Registry<T>::Add(T& item) {
    if (item.registryIndex_ >= 0) return;
    item.registryIndex_ = static_cast<int>(items.size());
    items.push_back(&item);
}

template <class T>
void AnimationSystem::Registry<T>::Remove(T& item) {
    if (item.registryIndex_ < 0) return;
    // Erasing here would shift entries under a walk in progress. Removing B from A B C leaves A
    // null C, and Compact later moves C from slot 2 to 1.
    items[static_cast<size_t>(item.registryIndex_)] = nullptr;
    item.registryIndex_ = -1;
    ++holes;
}

template <class T>
void AnimationSystem::Registry<T>::Compact() {
    if (holes == 0) return;
    std::erase(items, nullptr);
    for (size_t i = 0; i < items.size(); ++i) items[i]->registryIndex_ = static_cast<int>(i);
    holes = 0;
}

AnimationSystem::AnimationSystem() {
    animators_.items.reserve(256);
    rigs_.items.reserve(64);
    figures_.items.reserve(64);
}

AnimationSystem* AnimationSystem::Current() {
    return World::HasCurrent() ? World::Current().system<AnimationSystem>() : nullptr;
}

void AnimationSystem::Add(Animator& a) { animators_.Add(a); }
void AnimationSystem::Remove(Animator& a) { animators_.Remove(a); }
void AnimationSystem::Add(Rig& r) { rigs_.Add(r); }
void AnimationSystem::Remove(Rig& r) { rigs_.Remove(r); }
void AnimationSystem::Add(FigureRig& f) { figures_.Add(f); }
void AnimationSystem::Remove(FigureRig& f) { figures_.Remove(f); }

template <class T>
void AnimationSystem::ApplyAll(Registry<T>& registry, const char* step) {
    registry.Compact();
    // The length is taken after the animators have stepped, so a figure or rig added by an
    // animation event still gets its turn in the same frame.
    const size_t m = registry.items.size();
    for (size_t i = 0; i < m; ++i) {
        T* r = registry.items[i];
        if (!r || ComponentCalls::Removed(*r) || !r->isActiveAndEnabled()) continue;
        ComponentCalls::Guard(*r, step, [&] { r->Apply(); });
    }
}

void AnimationSystem::UpdateAnimation(float dt) {
    animators_.Compact();
    // Events may enable or disable animators: new ones wait for the next frame, removed
    // ones leave a hole that is skipped.
    const size_t n = animators_.items.size();
    for (size_t i = 0; i < n; ++i) {
        // Indexed instead of iterated, because an Add during Step may reallocate the vector.
        Animator* a = animators_.items[i];
        if (!a || ComponentCalls::Removed(*a) || !a->isActiveAndEnabled()) continue;
        ComponentCalls::Guard(*a, "animation", [&] { a->Step(dt); });
    }
    // Figures take the animators' poses; rigs turn nodes on top of that.
    ApplyAll(figures_, "figure");
    ApplyAll(rigs_, "rig");
}

namespace {
[[maybe_unused]] const bool animationSystemRegistered =
    RegisterSystem(300, [](const SystemSetup&) { return std::make_unique<AnimationSystem>(); });
}  // namespace

}  // namespace engine

#pragma once
// The animation module's part of the frame: in step 5 it advances every enabled Animator
// on an active object, then poses every enabled FigureRig, then applies every enabled Rig. Animators and rigs enter its lists
// when enabled and leave when disabled; a steady frame allocates nothing.
#include <cstddef>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Animator;
class FigureRig;
class Rig;

class AnimationSystem : public EngineSystem {
public:
    AnimationSystem();
    void UpdateAnimation(float deltaTime) override;

    // The animation system of the current engine, or null. Valid while that engine lives.
    static AnimationSystem* Current();
    void Add(Animator& a);
    void Remove(Animator& a);
    void Add(Rig& r);
    void Remove(Rig& r);
    void Add(FigureRig& f);
    void Remove(FigureRig& f);
    size_t animatorCount() const { return animators_.items.size() - animators_.holes; }

private:
    // Removal leaves a hole (the list may be walked at that moment); holes close at the
    // start of the next update.
    template <class T>
    struct Registry {
        std::vector<T*> items;
        size_t holes = 0;
        void Add(T& item);
        void Remove(T& item);
        void Compact();
    };
    template <class T>
    void ApplyAll(Registry<T>& registry, const char* step);

    Registry<Animator> animators_;
    Registry<Rig> rigs_;
    Registry<FigureRig> figures_;
};

}  // namespace engine

#pragma once
// Base of every behaviour: attached to one game object, enabled or not, called by the
// engine at fixed moments of the frame (see runtime/Engine.h for the order).
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const { return owner_->transform(); }
    const std::string& tag() const { return owner_->tag(); }
    bool CompareTag(std::string_view t) const { return owner_->CompareTag(t); }
    const std::string& name() const { return owner_->name(); }

    bool enabled() const { return enabled_; }
    // Enabling runs OnEnable (and Start before the next Update); disabling runs OnDisable.
    void SetEnabled(bool e);
    bool isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

    template <class T>
    Ref<T> GetComponent() const { return owner_->GetComponent<T>(); }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return owner_->GetComponentInChildren<T>(includeInactive);
    }

    // Runs the routine's first step now and the rest as its waits end; it stops when this
    // component is removed or its object deactivated.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    std::string describe() const override;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics reports; they reach disabled components too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    // On a copy made ahead for a pool, before it first wakes: make ready what would
    // otherwise be allocated when it does (it stays off and hears nothing).
    virtual void Prepare() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentCalls;
    friend class ObjectCloner;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnabled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool removed_ = false;    // Destroy has taken effect (callbacks are over)
    bool listed_ = false;     // in the engine's script-order list
};

}  // namespace engine

#pragma once
// On a template's root: the template's copies are kept when they are removed and handed
// out again by Instantiate, so that objects made and removed all the time (bullets) cost
// no allocation once enough copies are waiting.
//
// A copy taken again starts as a new one does: placements and every registered field are
// copied again from the template, then Awake, OnEnable and Start run. State that a
// component keeps outside its registered fields must be set in those. A waiting copy is
// inactive and references made to it before read as absent, as for any removed object.
// A copy is switched off last component first and on again first component first; it
// gets OnDisable when it goes to wait, and no OnDestroy then or when its scene unloads
// with it still waiting. Only root copies made by Instantiate without a parent are kept.
//
// `prewarm` copies are made ahead when a scene that names the template starts: they wait
// from the load on, with their bodies made ready (Component::Prepare), and wake only when
// Instantiate hands them out.
#include <vector>

#include "engine/core/TypeBuilderFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class ObjectPool : public Component {
public:
    int capacity = 64;  // copies kept waiting at most; further ones are removed as usual
    int prewarm = 0;    // copies made waiting when a scene that uses the template starts

    static void Reflect(TypeBuilder<ObjectPool>& t);

    // ---- for the engine ----
    // Notes on a fresh copy which template it came from.
    static void MarkCopy(const GameObject& original, GameObject& copy);
    // The template of a root copy that its template's pool has room to keep, or null.
    static GameObject* HomeFor(GameObject& copy);
    // A waiting copy of this template in `scene`, taken out of the pool, or null.
    static GameObject* TakeWaiting(const GameObject& original, const Scene& scene);
    // Puts a switched-off copy among the waiting ones.
    void Keep(GameObject& copy) { waiting_.push_back(Ref<GameObject>(copy)); }
    // The pooled templates that ask for copies made ahead and that the objects under
    // `roots` name in their fields, directly or through other templates, each once.
    static std::vector<GameObject*> TemplatesToPrewarm(const std::vector<GameObject*>& roots);

private:
    bool HasRoom();

    std::vector<Ref<GameObject>> waiting_;  // on the template
    Ref<GameObject> source_;                // on a copy: its template
};

}  // namespace engine

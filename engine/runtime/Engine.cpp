/*
 * Runs the game world: sets up the shared services, advances each frame in a fixed sequence, and
 * carries objects, components, scenes and routines from creation to removal. Callbacks follow
 * scriptOrder_, where a removed component leaves a null entry that is squeezed out later, so
 * running loops keep their indices. Destroy and load requests wait in queues that are served after
 * the late updates. A scene is built apart from the running one and swapped in when whole. Objects
 * with a pool are switched off and kept instead of destroyed.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/content/Content.h"
#include "engine/content/ObjectCloner.h"
#include "engine/content/ObjectPool.h"
#include "engine/content/SceneBuild.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentCalls.h"
#include "engine/core/DebugDraw.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"

namespace engine {

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    Time::Reset();
    Random::InitState(options_.seed);
    Application::ClearQuit();
    Application::targetFrameRate = -1;
    Log::SetStderrLevel(options_.stderrLevel);

    const std::filesystem::path data = DataFolder::Resolve(options_.dataDir);
    Application::SetPersistentDataPath(data.string());
    const std::string dataProblem = DataFolder::Problem(data);
    // The record copies and the cloud saves live one folder down.
    if (dataProblem.empty()) RemoveStaleTemporaries(data, true);
    if (options_.logToFile) Log::OpenFile(data / "courier.log");
    if (!dataProblem.empty()) Log::Error(dataProblem);
    prefs_ = std::make_unique<PrefsStore>(data / "prefs.txt");
    if (dataProblem.empty()) prefs_->Load();
    Prefs::Use(prefs_.get());

    content_ = std::make_unique<Content>(options_.contentDir);
    LoadErrors errors;
    // LoadProject is called first, so content errors are logged even when the data folder already
    // has a problem.
    ready_ = content_->LoadProject(errors) && dataProblem.empty();
    for (const auto& e : errors) Log::Error(e);

    active_ = std::make_unique<Scene>("Untitled");
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    // Room up front, so these lists don't reallocate in the middle of a frame until they outgrow
    // it.
    scriptOrder_.reserve(1024);
    routines_.reserve(64);
    resuming_.reserve(8);
    destroys_.reserve(256);
    poolWalk_.reserve(64);

    auto factories = RegisteredSystems();
    // Stable, so systems of equal order stay in the order they were registered in.
    std::stable_sort(factories.begin(), factories.end(),
                     [](const SystemEntry& a, const SystemEntry& b) { return a.order < b.order; });
    const SystemSetup setup{*content_, options_.headless, options_.openGlEs};
    // A factory may return nothing for this setup; that system is then left out.
    for (auto& f : factories)
        if (auto s = f.factory(setup)) systems_.push_back(std::move(s));
}

Engine::~Engine() {
    // The scenes go first, because their OnDisable and OnDestroy callbacks may still use routines,
    // systems, prefs and content.
    UnloadScene(*active_);
    UnloadScene(*persistent_);
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    active_.reset();
    persistent_.reset();
    systems_.clear();
    // Comes after the unloading, so values set in OnDestroy are written too.
    if (prefs_) prefs_->FlushIfChanged();
    content_.reset();
    // Detached before the store itself is destroyed with the engine's members.
    Prefs::Use(nullptr);
    Log::CloseFile();
}

Engine& Engine::Current() { return static_cast<Engine&>(World::Current()); }

bool Engine::HasCurrent() { return World::HasCurrent(); }

const Scene* Engine::loadedScene(int index) const {
    if (index == 0) return active_.get();
    if (index == 1) return persistent_.get();
    return nullptr;
}

// ---- the frame ----

void Engine::Frame(float realDeltaTime) {
    // A negative step counts as 0 and a long stall is cut: with a maximum of 0.1, a pause of 2 s
    // advances the game by 0.1 s.
    Time::unscaledDeltaTime = std::min(std::max(realDeltaTime, 0.0f), Time::maximumDeltaTime);
    Time::deltaTime = Time::unscaledDeltaTime * Time::timeScale;
    ++Time::frameCount;
    // Summed in double and then narrowed, since a float total would lose small steps as the time
    // grows.
    Time::timeAsDouble += Time::deltaTime;
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::unscaledTime += Time::unscaledDeltaTime;
    Debug::ClearLines();

    for (auto& s : systems_) s->PollInput();

    fixedAccumulator_ += Time::deltaTime;
    const float frameDelta = Time::deltaTime;
    // Runs as many whole fixed steps as have built up: with a step of 0.02, a frame of 0.05 runs
    // two and carries 0.01 over. The small tolerance lets a sum that rounding left just short
    // still count. During a step deltaTime reads as the fixed step, and it is put back afterwards.
    while (fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        RunFixedUpdates();
        for (auto& s : systems_) s->FixedStep(Time::fixedDeltaTime);
        Time::deltaTime = frameDelta;
    }

    // Starts come before updates, so a component made since the last frame gets its Start and
    // first Update in this one. Routines resume between Update and LateUpdate, and animation has
    // moved by the time LateUpdate runs.
    RunStarts();
    RunUpdates();
    ResumeRoutines();
    for (auto& s : systems_) s->UpdateAnimation(Time::deltaTime);
    RunLateUpdates();
    // Objects destroyed without delay in this frame's callbacks go here, before a new scene can
    // come in. Compacting follows both steps because both leave null entries.
    ProcessDestroys();
    ProcessSceneLoads();
    CompactComponents();
    for (auto& s : systems_) s->EndFrame();
    prefs_->FlushIfChanged();
}

namespace {
// Asked again before each callback, since an earlier one in the same pass may have disabled or
// removed the component.
bool Runnable(const Component* c) {
    return c && !ComponentCalls::Removed(*c) && c->isActiveAndEnabled();
}
}  // namespace

void Engine::RunFixedUpdates() {
    // The count is fixed before the loop, so components added by a callback wait for the next
    // pass; indexing survives the reallocation that adding them may cause.
    const size_t n = scriptOrder_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = scriptOrder_[i];
        if (Runnable(c) && c->started_) ComponentCalls::FixedUpdate(*c);
    }
}

void Engine::RunStarts() {
    // Components made by a Start get their own Start in the same pass.
    for (size_t i = 0; i < scriptOrder_.size(); ++i) {
        Component* c = scriptOrder_[i];
        // A component on an object that hasn't been active is listed but not awoken, and its Start
        // waits until it is.
        if (!Runnable(c) || c->started_ || !c->awoken_) continue;
        // Set before the call, so Start isn't entered a second time however the call ends.
        c->started_ = true;
        ComponentCalls::Start(*c);
    }
}

void Engine::RunUpdates() {
    const size_t n = scriptOrder_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = scriptOrder_[i];
        if (Runnable(c) && c->started_) ComponentCalls::Update(*c);
    }
}

void Engine::RunLateUpdates() {
    const size_t n = scriptOrder_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = scriptOrder_[i];
        if (Runnable(c) && c->started_) ComponentCalls::LateUpdate(*c);
    }
}

// ---- components in script order ----

void Engine::ListComponent(Component& c) {
    // The flag keeps a component from being listed twice, which would double its callbacks.
    if (c.listed_) return;
    c.listed_ = true;
    scriptOrder_.push_back(&c);
}

// Leaves a null in place of the entry instead of erasing it: a pass may be running over the list,
// and erasing would shift components it has yet to reach.
void Engine::UnlistComponent(Component& c) {
    if (!c.listed_) return;
    c.listed_ = false;
    auto it = std::find(scriptOrder_.begin(), scriptOrder_.end(), &c);
    if (it != scriptOrder_.end()) {
        *it = nullptr;
        ++nullEntries_;
    }
}

void Engine::CompactComponents() {
    if (nullEntries_ == 0) return;
    std::erase(scriptOrder_, nullptr);
    nullEntries_ = 0;
}

// Wakes a new object tree. First all of its components are listed in hierarchy order, then each
// active object's components get Awake and OnEnable one by one. Listing everything first keeps the
// order intact even if an Awake creates more objects. Inactive objects are listed but not woken.
void Engine::BringToLife(GameObject& root) {
    std::vector<GameObject*> order{&root};
    for (size_t i = 0; i < order.size(); ++i)
        for (int k = 0; k < order[i]->transform().childCount(); ++k)
            order.push_back(&order[i]->transform().GetChild(k).gameObject());
    // Script order follows the hierarchy's order: depth first, as a file lists it.
    std::vector<GameObject*> depthFirst;
    depthFirst.reserve(order.size());
    auto visit = [&](auto& self, GameObject& g) -> void {
        depthFirst.push_back(&g);
        for (int k = 0; k < g.transform().childCount(); ++k) self(self, g.transform().GetChild(k).gameObject());
    };
    visit(visit, root);
    for (GameObject* g : depthFirst)
        for (const auto& c : g->components()) ListComponent(*c);
    for (GameObject* g : depthFirst) {
        if (!g->activeInHierarchy()) continue;
        // The size is read again on each turn, because an Awake may add components to the same
        // object; those already awoken are skipped.
        for (size_t i = 0; i < g->components().size(); ++i) {
            Component& c = *g->components()[i];
            if (c.removed_ || c.awoken_) continue;
            c.awoken_ = true;
            ComponentCalls::Awake(c);
            // Checked after Awake, which may have disabled the component or deactivated the
            // object. onEnabled_ keeps OnEnable from being sent twice.
            if (c.enabled_ && !c.onEnabled_ && g->activeInHierarchy()) {
                c.onEnabled_ = true;
                ComponentCalls::OnEnable(c);
            }
        }
    }
}

// ---- removal ----

void Engine::QueueDestroy(Object& obj, float delay) {
    // The handle is stored beside the pointer to tell later whether the object is still the one
    // that was meant. The due time is in game time, so it doesn't come closer while timeScale is
    // 0.
    destroys_.push_back(PendingDestroy{&obj, obj.handle(), Time::timeAsDouble + std::max(0.0f, delay)});
}

void Engine::ProcessDestroys() {
    if (destroys_.empty()) return;
    // Removal callbacks may queue more removals; those wait for their own turn.
    size_t n = destroys_.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        // A copy, because a removal callback may queue more entries and move the vector's storage.
        PendingDestroy d = destroys_[i];
        // Drops requests for objects already gone, such as the second of two for the same object.
        // Returning to a pool renews the handle, so older requests don't hit the next use.
        if (!Object::IsAlive(d.handle)) continue;
        if (Time::timeAsDouble + 1e-9 >= d.at) {
            RemoveNow(*d.object);
        } else {
            // Waiting entries slide to the front. With entries due, waiting, due and one added
            // meanwhile, the waiting one moves to 0, the added one to 1, and the list shrinks to
            // 2.
            destroys_[kept++] = d;
        }
    }
    // Entries added during removal sit after n.
    for (size_t i = n; i < destroys_.size(); ++i) destroys_[kept++] = destroys_[i];
    destroys_.resize(kept);
}

void Engine::RemoveNow(Object& obj) {
    if (auto* go = dynamic_cast<GameObject*>(&obj)) {
        if (!KeepInPool(*go)) RemoveGameObject(*go);
    }
    else if (auto* c = dynamic_cast<Component*>(&obj)) RemoveComponent(*c);
}

// Removes an object with everything below it. All components are disabled and their routines
// stopped before the first OnDestroy, so no OnDestroy meets a part of the tree that is still
// running.
void Engine::RemoveGameObject(GameObject& go) {
    std::vector<GameObject*> subtree{&go};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (int k = 0; k < subtree[i]->transform().childCount(); ++k)
            subtree.push_back(&subtree[i]->transform().GetChild(k).gameObject());
    for (GameObject* g : subtree)
        for (size_t i = 0; i < g->components().size(); ++i) {
            Component& c = *g->components()[i];
            if (c.onEnabled_) {
                // Cleared before the call, so a nested removal doesn't send OnDisable again.
                c.onEnabled_ = false;
                ComponentCalls::OnDisable(c);
            }
            StopRoutines(c);
        }
    for (GameObject* g : subtree)
        for (size_t i = 0; i < g->components().size(); ++i) {
            Component& c = *g->components()[i];
            if (c.removed_) continue;
            c.removed_ = true;
            // OnDestroy is the counterpart of Awake: a component that wasn't awoken doesn't get
            // it.
            if (c.awoken_) ComponentCalls::OnDestroy(c);
            UnlistComponent(c);
        }
    Scene* scene = go.scene();
    go.transform().DetachFromParent();
    if (scene) scene->RootAdded(go);  // Release expects roots to be listed once
    // Ownership of the whole tree is collected before anything is freed, as the loop still reads
    // the scene and the objects.
    std::vector<std::unique_ptr<GameObject>> owned;
    for (GameObject* g : subtree)
        if (scene)
            if (auto p = scene->Release(*g)) owned.push_back(std::move(p));
    // The children are in `owned` themselves, so the links are cut first; otherwise an object
    // could hold pointers to children freed before it.
    for (auto& p : owned) p->transform().children_.clear();
    owned.clear();
}

// Fills the shared poolWalk_ with the tree, parents before children. Reusing one list saves an
// allocation per spawn; its contents last until the next call.
void Engine::WalkPoolCopy(GameObject& root) {
    poolWalk_.clear();
    poolWalk_.push_back(&root);
    for (size_t i = 0; i < poolWalk_.size(); ++i)
        for (int k = 0; k < poolWalk_[i]->transform().childCount(); ++k)
            poolWalk_.push_back(&poolWalk_[i]->transform().GetChild(k).gameObject());
}

bool Engine::KeepInPool(GameObject& go) {
    GameObject* original = ObjectPool::HomeFor(go);
    // Only copies in the active scene return to a pool. One moved to the persistent scene is
    // destroyed like any other object.
    if (!original || go.scene() != active_.get()) return false;
    WalkPoolCopy(go);
    for (GameObject* g : poolWalk_) g->inPool_ = true;
    // Off in the reverse of the order things came on: a collider leaves before its body.
    for (size_t i = poolWalk_.size(); i-- > 0;) {
        GameObject& g = *poolWalk_[i];
        for (size_t k = g.components().size(); k-- > 0;) {
            Component& c = *g.components()[k];
            if (c.onEnabled_) {
                c.onEnabled_ = false;
                ComponentCalls::OnDisable(c);
            }
            StopRoutines(c);
        }
    }
    go.activeSelf_ = false;
    for (GameObject* g : poolWalk_) {
        g->activeInHierarchy_ = false;
        // References, queued removals and other holders of the old handle now see a dead object,
        // just as if it had been destroyed, although the memory stays.
        g->RenewHandle();
        for (const auto& c : g->components()) {
            c->RenewHandle();
            // Cleared so that the next use gets its own Awake and Start. OnDestroy isn't sent for
            // a copy that goes into the pool.
            c->awoken_ = false;
            c->started_ = false;
        }
    }
    original->FindComponent<ObjectPool>()->Keep(go);
    return true;
}

// Tries waiting copies until one can be refilled from the original. Returns null when none is
// left, and InstantiateRoot then clones.
GameObject* Engine::TakeFromPool(const GameObject& original) {
    while (GameObject* waiting = ObjectPool::TakeWaiting(original, *active_)) {
        if (ObjectCloner::Refill(original, *waiting)) {
            WalkPoolCopy(*waiting);
            for (GameObject* g : poolWalk_) g->inPool_ = false;
            return waiting;
        }
        RemoveGameObject(*waiting);  // changed since it was made: it goes for good
    }
    return nullptr;
}

void Engine::PrewarmPools(const std::vector<GameObject*>& roots) {
    // Made now, at the load, so that the scene's first shots and bursts allocate nothing.
    for (GameObject* original : ObjectPool::TemplatesToPrewarm(roots)) {
        auto& pool = *original->FindComponent<ObjectPool>();
        // Stops at the smaller number: prewarm 20 with capacity 8 makes 8 copies.
        for (int i = 0; i < std::min(pool.prewarm, pool.capacity); ++i) {
            GameObject& copy = ObjectCloner::Clone(*original, *active_, nullptr);
            ObjectPool::MarkCopy(*original, copy);
            // Switched off before BringToLife, which wakes whatever is active in the hierarchy;
            // the flags of the whole tree are cleared below for the same reason.
            copy.activeSelf_ = false;
            WalkPoolCopy(copy);
            for (GameObject* g : poolWalk_) {
                g->inPool_ = true;
                g->activeInHierarchy_ = false;
            }
            BringToLife(copy);  // listed, not woken: it wakes when it is taken
            for (GameObject* g : poolWalk_)
                for (const auto& c : g->components()) c->Prepare();
            pool.Keep(copy);
        }
    }
}

// Takes a pooled copy if there is one, otherwise clones. `position` and `rotation` go together:
// rotation is read whenever position is given.
GameObject& Engine::InstantiateRoot(const GameObject& original, const glm::vec3* position, const glm::quat* rotation) {
    GameObject* copy = TakeFromPool(original);
    const bool reused = copy != nullptr;
    if (!reused) {
        copy = &ObjectCloner::Clone(original, *active_, nullptr);
        ObjectPool::MarkCopy(original, *copy);
    }
    // Placed before it is woken, so Awake and OnEnable already see the final placement.
    if (position) {
        copy->transform().SetPositionAndRotation(*position, *rotation);
    } else if (reused) {
        copy->transform().SetLocalPosition(original.transform().localPosition());
        copy->transform().SetLocalRotation(original.transform().localRotation());
    }
    // A pooled copy is still in the script order from its first life, so activating it is enough;
    // a fresh clone has to be listed as well.
    if (reused) copy->SetActive(original.activeSelf());
    else BringToLife(*copy);
    return *copy;
}

void Engine::RemoveComponent(Component& c) {
    if (c.removed_) return;
    if (c.onEnabled_) {
        c.onEnabled_ = false;
        ComponentCalls::OnDisable(c);
    }
    StopRoutines(c);
    c.removed_ = true;
    if (c.awoken_) ComponentCalls::OnDestroy(c);
    UnlistComponent(c);
    GameObject& owner = c.gameObject();
    // Erasing the owner's pointer frees the component, so `c` must not be touched after this.
    std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

// ---- scenes ----

void Engine::DontDestroyOnLoad(GameObject& obj) {
    // The whole tree moves, even when the call names a child deep inside it. Only ownership
    // changes; no callbacks are sent here.
    GameObject& root = obj.transform().root().gameObject();
    Scene* from = root.scene();
    if (!from || from == persistent_.get()) return;
    std::vector<GameObject*> subtree{&root};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (int k = 0; k < subtree[i]->transform().childCount(); ++k)
            subtree.push_back(&subtree[i]->transform().GetChild(k).gameObject());
    for (GameObject* g : subtree) {
        auto owned = from->Release(*g);
        if (owned) persistent_->Adopt(std::move(owned));
    }
}

void Engine::UnloadScene(Scene& scene) {
    // Systems hear of it while the scene's objects still exist.
    for (auto& s : systems_) s->SceneUnloading(scene);
    // A copy, because removing a root changes the scene's own list.
    std::vector<GameObject*> roots = scene.rootObjects();
    for (GameObject* root : roots) RemoveGameObject(*root);
    CompactComponents();
}

// Builds the scene in one go for LoadSceneNow. On failure the running scene is untouched, because
// nothing is unloaded until the new one is whole.
bool Engine::StageScene(AsyncOperation& op) {
    auto staged = std::make_unique<Scene>(op.sceneName_, false);
    LoadErrors errors;
    if (!content_->BuildScene(op.sceneName_, *staged, errors)) {
        for (const auto& e : errors) Log::Error(e);
        Log::Error("Scene '" + op.sceneName_ + "' couldn't be loaded");
        op.failed_ = true;
        op.done_ = true;
        return false;
    }
    op.staged_ = std::move(staged);
    // 0.9 stands for built but not yet activated; the last tenth comes with activation.
    op.progress_ = 0.9f;
    return true;
}

void Engine::ActivateStaged(std::unique_ptr<Scene> staged) {
    UnloadScene(*active_);
    active_ = std::move(staged);
    active_->live_ = true;
    // Taken after the unloading has compacted the list, so it marks the new scene's first
    // component. The persistent objects lie before it and don't hear the focus again below.
    const size_t firstNew = scriptOrder_.size();
    std::vector<GameObject*> roots = active_->rootObjects();
    for (GameObject* root : roots) BringToLife(*root);
    PrewarmPools(roots);
    // The window is focused before any scene exists and SDL reports no change then, so the
    // new scene hears the current focus once, as it would at a change (cursor lock, say).
    const bool focused = Application::isFocused();
    for (size_t i = firstNew; i < scriptOrder_.size(); ++i) {
        Component* c = scriptOrder_[i];
        if (Runnable(c)) ComponentCalls::ApplicationFocus(*c, focused);
    }
}

std::shared_ptr<AsyncOperation> Engine::RequestLoad(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = std::string(name);
    if (!content_->SceneExists(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the content's scenes");
        // An unknown name gives an operation that is already done, so a routine waiting on it goes
        // on instead of hanging.
        op->failed_ = true;
        op->done_ = true;
        return op;
    }
    loads_.push_back(op);
    return op;
}

// Advances one load by a limited number of objects. True means still building or built; false
// means failed, and the caller then drops the request.
bool Engine::BuildStep(AsyncOperation& op) {
    if (buildingFor_ != &op) {
        buildingFor_ = &op;
        buildingScene_ = std::make_unique<Scene>(op.sceneName_, false);
        building_ = std::make_unique<SceneBuild>(*content_, op.sceneName_, *buildingScene_);
    }
    // At least one object a step, so a setting of zero or less can't stall the load.
    const size_t budget = static_cast<size_t>(std::max(1, SceneManager::objectsPerLoadStep));
    // Half-way through, the progress reads 0.45. nextafter gives the largest float below 0.9, so a
    // reader can take 0.9 as the sign that the scene is whole.
    if (!building_->Step(budget)) {
        // Below 0.9 until the scene is whole.
        op.progress_ = std::min(0.9f * building_->fraction(), std::nextafter(0.9f, 0.0f));
        return true;
    }
    const bool ok = !building_->failed();
    if (ok) {
        op.staged_ = std::move(buildingScene_);
        op.progress_ = 0.9f;
    } else {
        for (const auto& e : building_->errors()) Log::Error(e);
        Log::Error("Scene '" + op.sceneName_ + "' couldn't be loaded");
        op.failed_ = true;
        op.done_ = true;
    }
    // Frees the slot so that the next request can start building.
    buildingFor_ = nullptr;
    building_.reset();
    buildingScene_.reset();
    return ok;
}

void Engine::ProcessSceneLoads() {
    if (loads_.empty()) return;
    // Scenes are built one at a time in request order; one activates per frame.
    for (size_t i = 0; i < loads_.size();) {
        AsyncOperation& op = *loads_[i];
        if (!op.staged_ && !op.done_) {
            // Another request's half-built scene holds the only build slot.
            if (buildingFor_ && buildingFor_ != &op) {
                ++i;
                continue;
            }
            if (!BuildStep(op)) {
                // The next request slides into index i, so i stays as it is.
                loads_.erase(loads_.begin() + static_cast<long>(i));
                continue;
            }
        }
        // Only the front request may activate. One that has allowSceneActivation off holds back
        // those behind it, although they can still be built.
        if (i == 0 && op.allowSceneActivation && op.staged_) {
            // Keeps the operation alive: `op` refers into it, and the list may have held the last
            // pointer.
            auto keep = loads_[i];
            loads_.erase(loads_.begin());
            ActivateStaged(std::move(op.staged_));
            op.progress_ = 1.0f;
            op.done_ = true;
            return;
        }
        ++i;
    }
}

bool Engine::LoadSceneNow(std::string_view name) {
    AsyncOperation op;
    op.sceneName_ = std::string(name);
    if (!content_->SceneExists(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: it is not in the content's scenes");
        return false;
    }
    // The active scene is replaced before the call returns, unlike RequestLoad, which leaves it to
    // the end of a frame.
    if (!StageScene(op)) return false;
    ActivateStaged(std::move(op.staged_));
    return true;
}

bool Engine::LoadSceneFromText(std::string_view json, std::string_view label) {
    auto staged = std::make_unique<Scene>(std::string(label), false);
    LoadErrors errors;
    if (!content_->BuildSceneFromText(json, label, *staged, errors)) {
        for (const auto& e : errors) Log::Error(e);
        return false;
    }
    ActivateStaged(std::move(staged));
    return true;
}

// ---- routines ----

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    // An empty routine gets id 0; real ids start at 1.
    if (!h) return 0;
    const RoutineId id = ++nextRoutineId_;
    routines_.push_back(RunningRoutine{id, h, &owner, owner.handle()});
    // The first step runs now, inside the caller.
    RunningRoutine copy = routines_.back();
    // The body may have started other routines and moved the vector, so the entry is looked up by
    // id. It is only emptied here; ResumeRoutines erases it.
    if (!ResumeOne(copy)) {
        for (auto& r : routines_)
            if (r.id == id) r.handle = {};
    }
    return id;
}

// Runs one step up to the next suspension. False means the coroutine frame has been destroyed, and
// the caller must clear its stored handle.
bool Engine::ResumeOne(RunningRoutine& r) {
    r.handle.promise().wait = RoutineWait{};
    // A routine may stop itself while it runs (by deactivating its own object, say): its
    // frame can only go once it has suspended again.
    resuming_.push_back(Resuming{r.handle, false});
    r.handle.resume();
    // Routines started inside this one push and pop in pairs, so the last entry is this routine's
    // again.
    const bool stopped = resuming_.back().stopRequested;
    resuming_.pop_back();
    if (stopped) {
        r.handle.destroy();
        return false;
    }
    auto& promise = r.handle.promise();
    if (promise.error) {
        // Taken out of the promise and thrown again inside Guard, so that it is handled in the
        // owner's name; if the owner is gone, the error is dropped.
        std::exception_ptr e = std::exchange(promise.error, nullptr);
        if (Object::IsAlive(r.ownerHandle)) {
            ComponentCalls::Guard(*r.owner, "a routine", [&] { std::rethrow_exception(e); });
        }
    }
    if (r.handle.done()) {
        r.handle.destroy();
        return false;
    }
    return true;
}

void Engine::StopRunning(RunningRoutine& r) {
    // The whole stack is searched, not just its top: a routine may start another that stops the
    // first while both are running.
    for (auto& running : resuming_)
        if (running.handle == r.handle) {
            running.stopRequested = true;
            r.handle = {};
            return;
        }
    r.handle.destroy();
    r.handle = {};
}

void Engine::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id && r.handle) StopRunning(r);
}

void Engine::StopRoutines(const Component& owner) {
    // Entries are emptied, not erased, because ResumeRoutines may be going through the list.
    for (auto& r : routines_)
        if (r.owner == &owner && r.handle) StopRunning(r);
}

void Engine::ResumeRoutines() {
    // Routines started during this pass have already had their first step and wait for a later
    // frame.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        if (!routines_[i].handle) continue;
        if (!Object::IsAlive(routines_[i].ownerHandle)) {
            routines_[i].handle.destroy();
            routines_[i].handle = {};
            continue;
        }
        const RoutineWait& w = routines_[i].handle.promise().wait;
        bool ready = false;
        // Frame and time waits need a later frame than the one they were made in. Seconds also
        // compares game time, with a tolerance for rounding, so such a wait stands still while
        // timeScale is 0. A missing operation counts as finished.
        switch (w.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::NextFrame: ready = Time::frameCount > w.frame; break;
            case RoutineWait::Kind::Seconds: ready = Time::frameCount > w.frame && Time::timeAsDouble + 1e-9 >= w.until; break;
            case RoutineWait::Kind::Operation: ready = !w.operation || w.operation->isDone(); break;
        }
        if (!ready) continue;
        // A copy, since the body may start routines and move the vector; the entry is reached by
        // index again afterwards.
        RunningRoutine r = routines_[i];
        if (!ResumeOne(r)) routines_[i].handle = {};
    }
    std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

// ---- focus ----

void Engine::DeliverFocus(bool focused) {
    const size_t n = scriptOrder_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = scriptOrder_[i];
        // started_ isn't asked for here, unlike in the update passes, so a component can hear of
        // the focus before its Start.
        if (Runnable(c)) ComponentCalls::ApplicationFocus(*c, focused);
    }
}

GameObject& Engine::Clone(const GameObject& original, Scene& scene, Transform* parent) {
    return ObjectCloner::Clone(original, scene, parent);
}

}  // namespace engine

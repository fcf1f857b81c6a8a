/*
 * Carries objects and components from creation to removal and drives them through each frame. New
 * components wait for Awake while a build is open, then for Start, and get their frame calls once
 * started. Destroy and Recycle only mark and queue; FlushDestroyed later frees or keeps the
 * objects, so a frame's Update callbacks do not free them. Callbacks may create, disable or
 * destroy things while a list is being walked, so lists are taken in batches, walked by index, or
 * nulled and compacted between passes. Several scenes can live at once, and MakeCurrent swaps the
 * shared clock between them.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::vector<Scene*> gLiveScenes;  // in the order they were made
std::uint64_t gNextSceneId = 1;

// Takes what is pending as a batch; the pending list carries on in the spare list's room.
std::vector<Component*> TakeBatch(std::vector<Component*>& pending, std::vector<Component*>& spare) {
    // Callbacks run from the batch may push onto pending; as that is a separate vector, the loop
    // over the batch stays valid.
    std::vector<Component*> batch;
    batch.swap(pending);
    pending.swap(spare);
    return batch;
}

// Keeps the room of a batch that has been worked through, for the next one.
void ReturnBatch(std::vector<Component*> batch, std::vector<Component*>& spare) {
    batch.clear();
    // The larger room wins, since a nested pass may already have returned its own batch.
    if (batch.capacity() > spare.capacity()) spare.swap(batch);
}
}  // namespace

Scene::Scene() : mId(gNextSceneId++) {
    mComponents.reserve(4096);
    gLiveScenes.push_back(this);
    MakeCurrent();  // with a fresh clock
}

Scene::~Scene() {
    // Its objects go while it is current, so what their OnDestroy does acts on this scene.
    MakeCurrent();
    mRoutines.StopAll();
    // Tear down from the roots so OnDisable/OnDestroy see a consistent hierarchy.
    while (!mRoots.empty()) DestroyNow(mRoots.back());
    // Systems go after the objects, because TakeOutOfPlay still tells them about each object that
    // leaves.
    mSystems.clear();
    std::erase(gLiveScenes, this);
    // Cleared first, so MakeCurrent loads the surviving scene's clock without saving this one's.
    sCurrent = nullptr;
    if (!gLiveScenes.empty()) {
        gLiveScenes.back()->MakeCurrent();
    } else {
        Time::Reset();
    }
}

void Scene::MakeCurrent() {
    // Loading mClock again for the scene already current would turn time back to its last switch.
    if (sCurrent == this) return;
    if (sCurrent) sCurrent->mClock = Time::Save();
    sCurrent = this;
    Time::Load(mClock);
}

GameObject* Scene::CreateGameObject(const std::string& name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(name, this));
    GameObject* raw = object.get();
    raw->mSceneIndex = mObjects.size();
    mObjects.push_back(std::move(object));
    raw->mTransform = raw->AddComponent<Transform>();
    if (parent) {
        raw->mTransform->mParent = parent;
        parent->mChildren.push_back(raw->mTransform);
        // Set directly, without SetActiveInHierarchy: only the transform exists yet, so there is
        // nothing to enable. Components added later read this flag.
        raw->mActiveInHierarchy = parent->gameObject()->activeInHierarchy();
        // An object made under a parent already marked for destruction is marked at once, as it
        // will go with that parent.
        UpdatePendingMark(raw);
    } else {
        mRoots.push_back(raw);
    }
    return raw;
}

GameObject* Scene::Instantiate(const std::string& templatePath, Transform* parent) {
    const TemplateBuilder* builder = TemplateRegistry::Find(templatePath);
    if (!builder) {
        Debug::LogError("no template registered at \"" + templatePath + "\"");
        return nullptr;
    }
    BeginBuild();
    GameObject* object = (*builder)(*this, parent);
    // If this closes the outermost build, Awake and OnEnable have run by the time the object is
    // returned; inside another build they are still to come.
    EndBuild();
    return object;
}

void Scene::RegisterComponent(Component* c) {
    c->mToken.SetPending(c->gameObject()->mToken.Pending());
    // Transforms have no frame hooks: keeping them out of the list halves the per-frame passes.
    if (!IsTransform(c)) mComponents.push_back(c);
    if (mBuildDepth > 0) {
        mPendingAwake.push_back(c);
    } else {
        AwakeAndEnable(c);
    }
}

void Scene::AwakeAndEnable(Component* c) {
    // A component on an inactive object is simply dropped here; SetActiveInHierarchy calls again
    // when the object becomes active.
    if (c->mDestroyed || !c->gameObject()->activeInHierarchy()) return;
    if (!c->mAwoken) {
        c->mAwoken = true;
        c->Awake();
    }
    // Everything is tested again because Awake may have disabled the component, deactivated its
    // object or already caused OnEnable.
    if (c->mEnabled && !c->mEnabledCalled && c->gameObject()->activeInHierarchy() && !c->mDestroyed) DeliverEnable(c);
}

void Scene::DeliverEnable(Component* c) {
    // Set before the call, so a nested activation from OnEnable cannot deliver it twice.
    c->mEnabledCalled = true;
    c->OnEnable();
    // A component enabled, disabled and enabled again before its Start is queued twice;
    // RunPendingStarts skips the second entry by mStarted.
    if (!c->mStarted) mPendingStart.push_back(c);
}

void Scene::DeliverDisable(Component* c) {
    if (!c->mEnabledCalled || c->mDestroyed) return;
    c->mEnabledCalled = false;
    c->OnDisable();
}

void Scene::EndBuild() {
    assert(mBuildDepth > 0);
    if (--mBuildDepth > 0) return;
    // Awake may build more objects: take the list and loop until no more arrive.
    while (!mPendingAwake.empty()) {
        std::vector<Component*> pending = TakeBatch(mPendingAwake, mSpareAwake);
        for (Component* c : pending) AwakeAndEnable(c);
        ReturnBatch(std::move(pending), mSpareAwake);
    }
}

void Scene::RefreshActive(GameObject* object) {
    const Transform* parent = object->transform()->parent();
    const bool parentActive = parent ? parent->gameObject()->activeInHierarchy() : true;
    SetActiveInHierarchy(object, parentActive && object->activeSelf());
}

// Works from the parent down. A child is active only if its parent is and its own activeSelf is
// set, so a child switched off by itself stays inactive when the parent comes back. Components get
// callbacks only where the flag really changes.
void Scene::SetActiveInHierarchy(GameObject* object, bool active) {
    if (object->mActiveInHierarchy != active) {
        object->mActiveInHierarchy = active;
        if (active) {
            if (mBuildDepth == 0) {
                // By index, since Awake or OnEnable may add components to this object.
                for (std::size_t i = 0; i < object->mComponents.size(); ++i)
                    AwakeAndEnable(object->mComponents[i].get());
            }
        } else {
            mRoutines.StopAllOf(object);
            for (std::size_t i = 0; i < object->mComponents.size(); ++i) DeliverDisable(object->mComponents[i].get());
        }
    }
    for (Transform* child : object->transform()->children()) {
        GameObject* go = child->gameObject();
        SetActiveInHierarchy(go, active && go->activeSelf());
    }
}

void Scene::OnParentChanged(GameObject* object) {
    const bool isRoot = object->transform()->parent() == nullptr;
    auto it = std::find(mRoots.begin(), mRoots.end(), object);
    if (isRoot && it == mRoots.end()) mRoots.push_back(object);
    if (!isRoot && it != mRoots.end()) mRoots.erase(it);
    UpdatePendingMark(object);
}

void Scene::UpdatePendingMark(GameObject* object) {
    const Transform* parent = object->transform()->parent();
    // The mark comes from the object's own flag or the parent's mark, so clearing the flag of an
    // object below a marked parent leaves it marked.
    const bool pending = object->mDestroyPending || (parent && parent->gameObject()->mToken.Pending());
    if (object->mToken.Pending() == pending) return;
    object->mToken.SetPending(pending);
    for (auto& c : object->mComponents) c->mToken.SetPending(pending || c->mDestroyPending);
    for (Transform* child : object->transform()->children()) UpdatePendingMark(child->gameObject());
}

// For an object that is not a root this gives the number of roots, one past the last valid index.
int Scene::RootSiblingIndex(const GameObject* object) const {
    auto it = std::find(mRoots.begin(), mRoots.end(), object);
    return static_cast<int>(it - mRoots.begin());
}

void Scene::SetRootSiblingIndex(GameObject* object, int index) {
    // Removed before clamping, so index counts among the other roots: with A, B, C, moving A to 1
    // gives B, A, C, and moving it to 9 is clamped to 2 and gives B, C, A.
    std::erase(mRoots, object);
    index = std::clamp(index, 0, static_cast<int>(mRoots.size()));
    mRoots.insert(mRoots.begin() + index, object);
}

// For "Canvas/Home/Title" the head is "Canvas" and the rest is searched below that root. Roots may
// share a name: when the path fails under one, the next is tried.
GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* root : mRoots) {
        if (root->name() != head || root->mDestroyPending) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->mDestroyPending) return;
    object->mDestroyPending = true;
    mPendingDestroy.push_back(object);
    UpdatePendingMark(object);
}

void Scene::Recycle(GameObject* object, Transform* keeper) {
    // An object already given to Destroy stays destined for freeing; a later Recycle does not
    // rescue it.
    if (!object || object->mDestroyPending) return;
    Destroy(object);
    object->mKeeper = keeper ? keeper->gameObject() : nullptr;
}

void Scene::LeavePlay(GameObject* object) {
    // As the destroy pass takes an object apart, children first, but nothing is freed.
    for (Transform* child : object->transform()->children()) LeavePlay(child->gameObject());
    TakeOutOfPlay(object, &Component::OnRecycle);
    // Renewed only after OnRecycle, so a watch on the token still reads alive during the farewell.
    object->mToken.Renew();
    for (auto& c : object->mComponents) {
        c->mToken.Renew();
        // Dropped from the queue, since Reuse clears mStarted and enabling queues Start afresh.
        std::erase(mPendingStart, c.get());
    }
    object->mActiveInHierarchy = false;
}

// The order matters. The pending mark is cleared before LeavePlay because Renew leaves it alone,
// and a Ref taken in the next life would otherwise read null. mActiveSelf is cleared before the
// move, so the object stays inactive even under an active keeper.
void Scene::KeepNow(GameObject* object, Transform* keeper) {
    std::erase(mPendingDestroy, object);
    object->mKeeper = nullptr;
    object->mDestroyPending = false;
    UpdatePendingMark(object);
    LeavePlay(object);
    object->mActiveSelf = false;
    object->transform()->SetParent(keeper, false);
}

void Scene::Reuse(GameObject* object) {
    assert(object && !object->mActiveSelf && !object->mDestroyPending);
    Transform* root = object->transform();
    root->SetParent(nullptr, false);
    // Components are listed in the order they were made; those of the object move to the end as
    // a group, keeping that order (the list has room: it does not allocate in steady play).
    const std::size_t n = mComponents.size();
    // Stops at the old size, so moved entries are not met again. With X1 and X2 belonging to the
    // object, A, X1, B, X2 becomes A, null, B, null, X1, X2.
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = mComponents[i];
        if (!c || !c->transform()->IsChildOf(root)) continue;
        mComponents[i] = nullptr;
        mHasNullComponents = true;
        mComponents.push_back(c);
        // mAwoken stays set, so the new life brings OnEnable and Start but no second Awake.
        c->mStarted = false;
    }
    // OnReuse runs while the object is still inactive, so components can reset themselves before
    // SetActive brings OnEnable.
    for (std::size_t i = n; i < mComponents.size(); ++i) {
        if (!mComponents[i]->mDestroyed) mComponents[i]->OnReuse();
    }
    object->SetActive(true);
}

void Scene::Destroy(Component* component) {
    if (!component || component->mDestroyed || component->mDestroyPending) return;
    if (dynamic_cast<Transform*>(component)) {
        Debug::LogError("a Transform cannot be destroyed on its own; destroy its object");
        return;
    }
    component->mDestroyPending = true;
    component->mToken.SetPending(true);
    mPendingComponentDestroy.push_back(component);
}

// Unregister comes last because it sets mDestroyed, after which DeliverDisable would do nothing.
// OnDestroy goes only to a component that had its Awake.
void Scene::DestroyComponentNow(Component* c) {
    if (c->mDestroyed) return;
    mRoutines.StopAllStartedBy(c);
    DeliverDisable(c);
    if (c->mAwoken) c->OnDestroy();
    Unregister(c);
}

// The component stays in its object's own list, so loops over that list must test mDestroyed.
void Scene::Unregister(Component* c) {
    c->mDestroyed = true;
    c->mToken.Kill();
    std::erase_if(c->gameObject()->mRenderParts, [c](const GameObject::RenderPart& p) { return p.component == c; });
    if (!IsTransform(c)) {
        auto it = std::find(mComponents.begin(), mComponents.end(), c);
        // Nulled rather than erased: a pass may be walking this list by index, and shifting the
        // entries would make it skip one.
        if (it != mComponents.end()) *it = nullptr;
        mHasNullComponents = true;
    }
    std::erase(mPendingStart, c);
    std::erase(mPendingAwake, c);
    // A component marked during this pass may go with its object before its own turn comes.
    std::erase(mPendingComponentDestroy, c);
}

bool Scene::IsTransform(const Component* c) { return dynamic_cast<const Transform*>(c) != nullptr; }

void Scene::TakeOutOfPlay(GameObject* object, void (Component::*farewell)()) {
    mRoutines.StopAllOf(object);
    // All components are disabled before the first farewell, so none is still enabled when
    // another's OnDestroy or OnRecycle begins.
    for (auto& c : object->mComponents) DeliverDisable(c.get());
    for (auto it = object->mComponents.rbegin(); it != object->mComponents.rend(); ++it) {
        Component* c = it->get();
        if (!c->mDestroyed && c->mAwoken) (c->*farewell)();
    }
    for (auto& s : mSystems) s->OnObjectDestroyed(object);
}

void Scene::DestroyNow(GameObject* object) {
    // Children first, so a parent's OnDestroy can still count on nothing below it running.
    while (!object->transform()->children().empty()) {
        // Each call unlinks the child from this transform, which is what ends the loop.
        DestroyNow(object->transform()->children().back()->gameObject());
    }
    TakeOutOfPlay(object, &Component::OnDestroy);
    // Killed after the callbacks, so a token watch reads alive during OnDestroy and dead before
    // the memory goes.
    object->mToken.Kill();
    for (auto& c : object->mComponents) Unregister(c.get());
    // A child may have been queued by its own Destroy call; left there, FlushDestroyed would reach
    // a freed object.
    std::erase(mPendingDestroy, object);
    Transform* t = object->transform();
    if (t->mParent) {
        std::erase(t->mParent->mChildren, t);
        t->mParent = nullptr;
    } else {
        std::erase(mRoots, object);
    }
    // Swap-remove from the owning list.
    const std::size_t index = object->mSceneIndex;
    assert(index < mObjects.size() && mObjects[index].get() == object);
    // The last object takes the freed slot and its index: removing index 1 of 5 moves object 4 to
    // slot 1, and pop_back then frees the removed one.
    if (index != mObjects.size() - 1) {
        std::swap(mObjects[index], mObjects.back());
        mObjects[index]->mSceneIndex = index;
    }
    mObjects.pop_back();
}

// Both loops run until their list is empty, so objects that an OnDestroy adds go in the same pass.
// Components queued during the second loop wait for the next flush.
void Scene::FlushDestroyed() {
    while (!mPendingComponentDestroy.empty()) {
        Component* c = mPendingComponentDestroy.back();
        mPendingComponentDestroy.pop_back();
        DestroyComponentNow(c);
    }
    // KeepNow and DestroyNow both take the object off this list, so front moves on each round.
    while (!mPendingDestroy.empty()) {
        GameObject* object = mPendingDestroy.front();
        GameObject* keeper = object->mKeeper.Get();
        // A keeper inside the object's own subtree cannot hold it, as the object would become its
        // own ancestor, so it is destroyed instead.
        if (keeper && !keeper->transform()->IsChildOf(object->transform())) {
            KeepNow(object, keeper->transform());
        } else {
            DestroyNow(object);
        }
    }
}

// Called only between passes, as it shifts the indices that running loops rely on.
void Scene::CompactComponents() {
    if (!mHasNullComponents) return;
    std::erase(mComponents, nullptr);
    mHasNullComponents = false;
}

// Repeats until the queue stays empty, so components created and enabled by a Start get their own
// Start in the same call.
void Scene::RunPendingStarts() {
    while (!mPendingStart.empty()) {
        std::vector<Component*> pending = TakeBatch(mPendingStart, mSpareStart);
        for (Component* c : pending) {
            if (c->mDestroyed || c->mStarted) continue;
            if (!c->isActiveAndEnabled()) continue;  // started when it is next enabled
            // Set before the call, so that being disabled and enabled within Start does not queue
            // it again.
            c->mStarted = true;
            c->Start();
        }
        ReturnBatch(std::move(pending), mSpareStart);
    }
}

template <class Fn>
void Scene::ForEachLive(Fn fn) {
    // Index loop: components added during the pass are appended and first called next frame.
    const std::size_t n = mComponents.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = mComponents[i];
        // Tested at each component's turn, so one disabled or destroyed by an earlier callback of
        // the same pass is skipped.
        if (!c || !c->mStarted || !c->mEnabled || !c->mGameObject->mActiveInHierarchy || c->mDestroyed) continue;
        fn(c);
    }
}

void Scene::Frame(float dt) {
    MakeCurrent();

    Time::unscaledDeltaTime = std::min(std::max(dt, 0.0f), Time::kMaximumDeltaTime);
    Time::deltaTime = Time::unscaledDeltaTime * Time::timeScale;
    Time::unscaledTime += Time::unscaledDeltaTime;
    ++Time::frameCount;

    ForEachSystem([](EngineSystem& s) { s.BeginFrame(); });
    // Before the first tick, so components waiting since the last frame get FixedUpdate in this
    // one.
    RunPendingStarts();

    mAccumulator += Time::deltaTime;
    int ticks = 0;
    const double step = Time::fixedDeltaTime;
    // Whole steps are taken and the rest carries over: at a step of 0.02, 0.05 gathered gives two
    // ticks and leaves 0.01. The small tolerance keeps rounding from delaying a tick that is due.
    while (mAccumulator >= step - 1e-9 && ticks < maxFixedTicksPerFrame) {
        mAccumulator -= step;
        ++ticks;
        ++Time::fixedTickCount;
        Time::fixedTime += step;
        Time::inFixedTimeStep = true;
        const float frameDelta = Time::deltaTime;
        // Code run in a tick reads the fixed step as deltaTime; the frame's own value is put back
        // afterwards.
        Time::deltaTime = Time::fixedDeltaTime;
        ForEachLive([](Component* c) { c->FixedUpdate(); });
        ForEachSystem([](EngineSystem& s) { s.FixedStep(Time::fixedDeltaTime); });
        mRoutines.ResumeFixedTick();
        Time::deltaTime = frameDelta;
        Time::inFixedTimeStep = false;
        RunPendingStarts();
    }
    // At the limit, time beyond one step is dropped: with 0.3 gathered, a step of 0.02 and eight
    // ticks, 0.14 is left and cut to 0.02.
    if (ticks == maxFixedTicksPerFrame) mAccumulator = std::min(mAccumulator, step);

    // Advanced after the ticks, so FixedUpdate still sees the previous frame's time.
    Time::time += Time::deltaTime;
    ForEachLive([](Component* c) { c->Update(); });
    RunPendingStarts();
    mRoutines.ResumeFrame();
    RunPendingStarts();
    ForEachSystem([](EngineSystem& s) { s.AfterUpdate(Time::deltaTime); });
    ForEachLive([](Component* c) { c->LateUpdate(); });
    RunPendingStarts();

    // Before Render, so what was destroyed this frame is not drawn; the second flush takes what
    // the end-of-frame routines destroyed.
    FlushDestroyed();
    CompactComponents();
    ForEachSystem([](EngineSystem& s) { s.Render(); });
    mRoutines.ResumeEndOfFrame();
    FlushDestroyed();
    CompactComponents();
    ForEachSystem([](EngineSystem& s) { s.EndFrame(); });
}

void Scene::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Frame(dt);
}

void Scene::SendApplicationPause(bool paused) {
    const std::size_t n = mComponents.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = mComponents[i];
        // Unlike the frame passes this does not ask for mStarted, so an enabled component hears of
        // a pause even before its Start.
        if (c && c->mAwoken && !c->mDestroyed && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    }
}

}  // namespace engine

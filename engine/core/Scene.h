// The scene: owns every object and the engine systems, and runs one frame in the engine's order:
// input; fixed ticks (FixedUpdate, physics step and contacts, fixed-tick routines); Update and the
// frame's routines; tweens; LateUpdate; the destroy pass; rendering; end-of-frame routines.
// `Step(frames, dt)` advances a fixed game time per frame so tests can speak of exact seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene that engine-wide calls (Instantiate, Destroy, tweens) act on and whose clock Time
    // shows: the one that ran a frame or was created last; when it goes, the newest scene that still
    // lives. Never a destroyed scene.
    static Scene* Current() { return sCurrent; }
    // A number no other scene of this run has had (tests make many scenes, often at one address).
    std::uint64_t id() const { return mId; }

    GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
    GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Takes the object (with its children) out of play at the end of the frame as Destroy does, and
    // from the same moment (a Ref reads null, Destroy does nothing more), but keeps it: disabled,
    // its tweens and routines stopped, every Ref and watch to it dead and each component told
    // OnRecycle, it waits inactive under keeper (freed instead when keeper has gone by then).
    void Recycle(GameObject* object, Transform* keeper);
    // Takes a kept object back into play as Instantiate would make it anew: a root object after the
    // others, its components after every other in the update order (in their own order), each told
    // OnReuse and then enabled, their Start to come.
    void Reuse(GameObject* object);
    // Root object by name, or a path from a root ("Canvas/Home/Title"). Inactive objects are found too.
    GameObject* Find(std::string_view path) const;
    const std::vector<GameObject*>& RootObjects() const { return mRoots; }
    std::size_t ObjectCount() const { return mObjects.size(); }

    // While a build is open (template instantiation, scene set-up), Awake and OnEnable of new
    // components wait until the outermost build closes, so builders can set fields first.
    void BeginBuild() { ++mBuildDepth; }
    void EndBuild();

    template <class T, class... Args>
    T* AddSystem(Args&&... args);
    template <class T>
    T* GetSystem() const;
    // The scene's T, added with its default set-up on first use.
    template <class T>
    T& GetOrAddSystem();

    RoutineScheduler& Routines() { return mRoutines; }
    // The scene's managers, each found by its kind (see common/Singleton.h).
    ServiceRegistry& Services() { return mServices; }

    void Frame(float dt);
    void Step(int frames, float dt);
    void SendApplicationPause(bool paused);

    // Limit on fixed ticks per frame, so a slow frame cannot spiral.
    int maxFixedTicksPerFrame = 8;

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;

    void RegisterComponent(Component* c);
    void AwakeAndEnable(Component* c);
    void RefreshActive(GameObject* object);
    void SetActiveInHierarchy(GameObject* object, bool active);
    // Takes a moved object off the roots or onto them, and brings its subtree's marks up to date.
    void OnParentChanged(GameObject* object);
    // Brings the mark every Ref reads up to date for the object, its components and what lies below
    // it, after Destroy, a keep or a move: an object is marked while Destroy was called on it or on a
    // parent, a component also when it was called on itself. Below an object whose mark is already
    // right nothing is visited.
    void UpdatePendingMark(GameObject* object);
    int RootSiblingIndex(const GameObject* object) const;
    void SetRootSiblingIndex(GameObject* object, int index);
    void RunPendingStarts();
    void FlushDestroyed();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* c);
    // Stops the object's routines, disables its components, says farewell to each (OnDestroy or
    // OnRecycle, last made first) and tells the systems it leaves.
    void TakeOutOfPlay(GameObject* object, void (Component::*farewell)());
    void KeepNow(GameObject* object, Transform* keeper);
    void LeavePlay(GameObject* object);
    // OnEnable (queueing Start the first time) and a matching OnDisable, each delivered once.
    void DeliverEnable(Component* c);
    void DeliverDisable(Component* c);
    // Marks a component destroyed and takes it off every list of the scene.
    void Unregister(Component* c);
    // Makes this the current scene, keeping the clock of the one it replaces.
    void MakeCurrent();
    static bool IsTransform(const Component* c);
    void CompactComponents();
    template <class Fn>
    void ForEachLive(Fn fn);
    // Gives every system its turn in order. A system added during the turns (a first use from a
    // callback) joins this phase when it sorts after the one running, else the next phase.
    template <class Fn>
    void ForEachSystem(Fn fn);

    static inline Scene* sCurrent = nullptr;
    // Before the objects, so a manager that goes with the last of them still finds its slot.
    ServiceRegistry mServices;
    std::vector<std::unique_ptr<GameObject>> mObjects;
    std::vector<GameObject*> mRoots;
    std::vector<Component*> mComponents;  // creation order, transforms left out; null slots are compacted away
    std::vector<Component*> mPendingAwake;
    std::vector<Component*> mPendingStart;
    // The lists last taken from the two pending lists, kept empty with their room so that taking
    // a batch does not allocate.
    std::vector<Component*> mSpareAwake;
    std::vector<Component*> mSpareStart;
    std::vector<GameObject*> mPendingDestroy;
    std::vector<Component*> mPendingComponentDestroy;
    std::vector<std::unique_ptr<EngineSystem>> mSystems;
    static constexpr std::size_t kNoSystemTurn = static_cast<std::size_t>(-1);
    std::size_t mSystemTurn = kNoSystemTurn;  // index of the system taking its turn now
    RoutineScheduler mRoutines;
    double mAccumulator = 0;
    int mBuildDepth = 0;
    bool mHasNullComponents = false;
    Time::Clock mClock;  // this scene's time while another scene is current
    std::uint64_t mId;
};

template <class T, class... Args>
T* Scene::AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = system.get();
    auto it = mSystems.begin();
    while (it != mSystems.end() && (*it)->Order() <= raw->Order()) ++it;
    const auto index = static_cast<std::size_t>(it - mSystems.begin());
    mSystems.insert(it, std::move(system));
    if (mSystemTurn != kNoSystemTurn && index <= mSystemTurn) ++mSystemTurn;
    return raw;
}

template <class Fn>
void Scene::ForEachSystem(Fn fn) {
    for (mSystemTurn = 0; mSystemTurn < mSystems.size(); ++mSystemTurn) fn(*mSystems[mSystemTurn]);
    mSystemTurn = kNoSystemTurn;
}

template <class T>
T* Scene::GetSystem() const {
    for (const auto& s : mSystems) {
        if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
}

template <class T>
T& Scene::GetOrAddSystem() {
    if (T* system = GetSystem<T>()) return *system;
    return *AddSystem<T>();
}

}  // namespace engine

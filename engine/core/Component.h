// The base of every behaviour attached to a GameObject. The scene calls the lifecycle hooks in the
// engine's documented order (Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable,
// OnDestroy) plus the physics callbacks and the application-pause notification. Include
// engine/core/GameObject.h to use it: the component look-ups are defined there.
#pragma once

#include <string>

#include "engine/core/LifeToken.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
struct Collision2D;
class Collider2D;
class Drawable;
class AlphaGroup;
class Clipper;

class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return mGameObject; }
    Transform* transform() const;
    Scene* scene() const;
    const std::string& name() const;

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Runs the routine now up to its first wait; it then advances with the frame loop until it ends,
    // is stopped, or this component's object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Invokes a member later (game time), the engine's Invoke.
    void Invoke(std::function<void()> fn, float delaySeconds);

    const LifeToken& Token() const { return mToken; }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A kept object (see Scene::Recycle) leaves play: let go of what OnDestroy would let go of.
    virtual void OnRecycle() {}
    // A kept object is taken back into play, before it is enabled again: set up what Awake set up,
    // and put back every field that play changed, so that it is what a new one would be.
    virtual void OnReuse() {}
    // Physics callbacks, delivered after the physics step.
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    // The app goes to the background (true) or comes back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

    // What the renderer makes of it, asked once when it joins its object (GameObject::renderParts): a
    // picture it draws, a fade of its object's subtree, a clip of that subtree; none by default.
    virtual Drawable* AsDrawable() { return nullptr; }
    virtual const AlphaGroup* AsAlphaGroup() const { return nullptr; }
    virtual const Clipper* AsClipper() const { return nullptr; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Scene;
    GameObject* mGameObject = nullptr;
    LifeToken mToken;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mEnabledCalled = false;   // OnEnable delivered and not yet matched by OnDisable
    bool mDestroyPending = false;  // Destroy was called; it goes in the next destroy pass
    bool mDestroyed = false;
};

}  // namespace engine

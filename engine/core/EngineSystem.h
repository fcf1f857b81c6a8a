// A part of the engine that takes its turn in the frame loop: input at the start of a frame, physics
// in the fixed tick, tweens after Update, drawing after LateUpdate. Systems are owned by the scene
// and called in ascending Order().
#pragma once

namespace engine {

class GameObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int Order() const { return 0; }
    virtual void BeginFrame() {}                               // before anything else in a frame (input)
    virtual void FixedStep(float /*dt*/) {}                    // after FixedUpdate (physics step and contacts)
    virtual void AfterUpdate(float /*dt*/) {}                  // after Update and the frame's routines (tweens)
    virtual void Render() {}                                   // after LateUpdate and the destroy pass
    virtual void EndFrame() {}                                 // after end-of-frame routines
    virtual void OnObjectDestroyed(GameObject* /*object*/) {}  // just before the object is deleted
};

}  // namespace engine

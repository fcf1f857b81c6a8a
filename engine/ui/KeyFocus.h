// The keyboard's and gamepad's focus on the menus: one of the buttons and switches a press could
// reach (on the top screen, or on the pop-up over it, since its backdrop covers the rest) carries a
// highlight; the directions move it to the nearest one that way, Tab and Shift+Tab in reading order,
// and Press clicks it as the pointer would. The focus appears with the first of these controls (on
// the screen's largest button, without acting on it) and stays on as screens change (on the new
// screen's largest, chosen again over the half second its show animation takes) until a mouse
// press or a touch hides it, so a mouse player never sees it. While the keys play the game (a game on
// top with nothing over it) it hides and takes no key. The controls it acts on are consumed for the
// frame, so a press that closes a pop-up does not also fire the volley beneath.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"

namespace engine {

class EventSystem;
class Scene;
class Selectable;

class KeyFocus final : public EngineSystem {
public:
    explicit KeyFocus(Scene& scene);

    int Order() const override { return -45; }  // after the event system has routed the pointer
    void BeginFrame() override;

    // Makes the highlight over a focused object as a child of it (the scene's UI kit draws it); none
    // given, nothing is drawn.
    std::function<GameObject*(GameObject* focused)> makeHighlight;
    // True while the keys play the game rather than the menus.
    std::function<bool()> keysPlay;

    // The object carrying the highlight, or none while the focus is hidden.
    GameObject* focused() const { return mShown ? mFocus.Get() : nullptr; }

private:
    void Collect(EventSystem& events);
    void Show(GameObject* target);
    void ShowFirst();  // on the largest candidate
    void Hide();

    Scene& mScene;
    bool mKeyMode = false;  // the player is on the keys: the focus shows where it can
    bool mShown = false;
    Ref<GameObject> mFocus;
    Ref<GameObject> mHighlight;
    int mSettling = 0;                     // frames left in which a focus the player did not choose is chosen again
    std::vector<Selectable*> mFound;       // scratch of Collect
    std::vector<GameObject*> mCandidates;  // this frame's reachable buttons and switches
    std::vector<Rect> mRects;              // theirs on the screen
};

}  // namespace engine

// The base of every screen: a full-screen dialog that stays in the scene and is shown and hidden.
// It promises one life cycle to all screens: show and close through a chain of authored animations
// played one by one, one-shot callbacks at fixed points, a parent/son relation between full dialogs,
// the list of pop-ups open over it, jumps that close it and open another screen, and the back key.
// Pop-ups (UIFloatDialog) derive from it and change what showing, closing and jumping mean for them.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "common/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/routine/Routine.h"

namespace engine {
class TweenAnimation;
class Transform;
}  // namespace engine

class UIFloatDialog;

class UIDialog : public engine::Component {
public:
    // Authored animations: played forward one by one on show, backwards in reverse order on close.
    // Empty entries are skipped.
    std::vector<engine::TweenAnimation*> anims;
    // The full dialog shown again when this one closes without a son.
    engine::Ref<UIDialog> parentDialog;
    // The full dialog shown when this one closes; cleared at every show.
    engine::Ref<UIDialog> sonDialog;
    // The pop-ups open over this dialog, in the order they opened.
    std::vector<UIFloatDialog*> floatSonDialog;
    // Run at the end of a close-to-jump: opens the jump target.
    Callback JumpToCallback;
    // One-shot hooks for other parts: each is cleared just before it runs, so it fires at most once.
    Callback beforeShowCallback;
    Callback afterShowCallback;
    Callback beforeCloseCallback;
    Callback afterCloseCallback;
    Callback afterJumpToCallback;
    // Set once the dialog has been fitted to the screen's safe area.
    bool isAdaptive = false;

    // How a dialog reads whether the back key went down this frame: the platform's back key (or
    // Escape) through the input system by default.
    static std::function<bool()> backKeyDown;

    virtual void SignInFloatSonDialog(UIFloatDialog* floatSon);
    virtual void SignOutFloatSonDialog(UIFloatDialog* floatSon);
    // Makes this dialog the current top dialog.
    virtual void MakeRelationship();
    // One-time set-up at start-up; leaves the dialog hidden.
    virtual void InitWidgets();
    // Fits the dialog's anchors to the safe area, on the first show only.
    virtual void AdaptiveScreen();
    virtual void Show(bool playAnim);
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    virtual void Close(bool playAnim);
    virtual void DoBeforeClose();
    // Finishes a close: shows the son (or else the parent), runs the after-close callback and hook,
    // hides this dialog.
    virtual void DoAfterClose();
    virtual void AfterClose() {}
    // The back key: takes the dialog's way back (OnBackKey) unless pop-ups are open over this dialog.
    virtual void DoClose();
    // The dialog's way back: closing with animation. A pop-up that ends a game takes one of its own
    // ways out instead, so the back key never uncovers a finished game.
    virtual void OnBackKey() { Close(true); }
    virtual void DoJumpTo(UIDialog* target);
    virtual void CloseToJump(bool playAnim);
    // Finishes a close-to-jump: opens the target, runs the after-jump and after-close callbacks and
    // the after-close hook, hides this dialog. No son or parent is shown.
    virtual void DoCloseToJump();
    // Restarts an authored animation from its start and runs afterPlay once its full duration has
    // passed (at once when there is no animation).
    virtual void PlayAnimation(engine::TweenAnimation* clip, Callback afterPlay);

    bool GetDialogActiveSelf() const;
    bool IsShow() const;
    void SetParentDialog(UIDialog* parent);
    // Sets the son and makes this dialog the son's parent.
    void SetSonDialog(UIDialog* son);
    const std::vector<UIFloatDialog*>& GetFloatSonDialog() const { return floatSonDialog; }
    void ClearFloatSonDialog();
    void JumpTo(UIDialog* target);

    // Makes a dialog from the template "Prefabs/" + templateName (the type's own name when empty)
    // under parent, placed to fill it as its anchors say. Null, logged, when the template is missing
    // or holds no T.
    template <class T>
    static T* Create(engine::Transform* parent, const std::string& templateName);

    // Each frame a shown dialog reacts to the back key with DoClose. The engine updates components in
    // creation order and a dialog is always older than the pop-ups over it, so a parent sees its
    // pop-ups still open and only the top pop-up closes. A subclass that overrides Update replaces
    // this reaction unless it calls UIDialog::Update.
    void Update() override;

protected:
    // The timed steps of a transition; each runs synchronously up to its first wait.
    void StartBeforeShowSequence();
    void StartShowChain(int from);
    void StartAfterShowSequence();
    // The close chain from the last entry, ending in DoCloseToJump when toJump, else DoAfterClose.
    void StartCloseChain(bool toJump);
    void RewindAnims();
    // Runs and clears a one-shot callback; the callback may set a new one.
    static void RunOnce(Callback& callback);

private:
    engine::Routine BeforeShowSequence();
    engine::Routine ShowChain(int from);
    engine::Routine AfterShowSequence();
    engine::Routine CloseChain(int from, bool toJump);
    engine::Routine PlayAnimationRoutine(float seconds, Callback afterPlay);
    int NextEntryFrom(int from) const;
    int PreviousEntryFrom(int from) const;

    // The non-generic half of Create: instantiate and place, or drop an object without the dialog.
    static engine::GameObject* InstantiateTemplate(engine::Transform* parent, const std::string& name);
    static void Discard(engine::GameObject* object, const std::string& name);
    // A class's unqualified name ("UIPause"), the default template name.
    static std::string TypeName(const std::type_info& type);
};

template <class T>
T* UIDialog::Create(engine::Transform* parent, const std::string& templateName) {
    static_assert(std::is_base_of_v<UIDialog, T>);
    const std::string name = templateName.empty() ? TypeName(typeid(T)) : templateName;
    engine::GameObject* object = InstantiateTemplate(parent, name);
    if (!object) return nullptr;
    T* dialog = object->GetComponent<T>();
    if (!dialog) Discard(object, name);
    return dialog;
}

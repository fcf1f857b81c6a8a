// The interface shell's side of the start-up pop-ups: the message and consent dialogs made from
// their templates under the given canvas. It keeps no state, so one object serves every scene.
#pragma once

#include "ads/StartUpDialogs.h"

class ShellStartUpDialogs final : public StartUpDialogs {
public:
    static ShellStartUpDialogs& Get();
    void ShowMessage(engine::Transform* canvas, const std::string& title, const std::string& content, Callback confirm,
                     bool withCancel, Callback cancel) override;
    void ShowConsent(engine::Transform* canvas, Callback answered) override;
};

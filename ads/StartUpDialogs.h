// The two pop-ups the start-up of the services opens, as the interface shell provides them: the
// generic message dialog (with or without a cancel button) and the consent dialog. The ad layer sits
// below the dialog framework, so it asks for them through this, and the shell hands in its
// implementation when the scene starts.
#pragma once

#include <string>

#include "common/Callback.h"

namespace engine {
class Transform;
}

class StartUpDialogs {
public:
    virtual ~StartUpDialogs() = default;
    // A message dialog under canvas; withCancel shows the cancel button, which runs cancel.
    virtual void ShowMessage(engine::Transform* canvas, const std::string& title, const std::string& content,
                             Callback confirm, bool withCancel, Callback cancel) = 0;
    // The consent dialog under canvas; answered runs once the player has agreed or declined.
    virtual void ShowConsent(engine::Transform* canvas, Callback answered) = 0;
};

// The loading screen: covers the start-up and shows a percentage that climbs one per physics tick,
// never past the root controller's start-up progress; at 100 it runs its completion callback once
// and hides itself a frame later.
#pragma once

#include "common/Callback.h"
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
}

class UILoadingScene : public engine::Component {
public:
    engine::Text* uiLoadingProgress = nullptr;
    int mProgress = 0;
    Callback mLoadingCompleteCallback;

    // Shows the screen and starts the climb.
    void Loading();

private:
    engine::Routine Progress();
};

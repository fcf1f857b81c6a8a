// The root of the UI: its rect transform spans the screen in canvas units and its scale maps canvas
// units to world units (0.01: one world unit is 100 canvas units). Graphics below it rasterise text
// at its pixel scale. Sizing it to the screen is the CanvasScaler's job.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr float kReferencePixelsPerUnit = 100;  // canvas units per world unit

    // Screen pixels per canvas unit now.
    float scaleFactor() const;
};

}  // namespace engine

// An orthographic camera looking down -z at the play field and the canvas. Its transform gives the
// point at the centre of the screen; orthographicSize is half the visible height in world units.
// Screen points are in pixels with the origin at the bottom-left, as the game's input expects.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 6.4f;
    Color backgroundColor = Color::FromRGBA(24, 26, 40);

    // The camera drawn to the screen (the first one enabled), or none.
    static Camera* main();

    // Pixels per world unit at the current screen size.
    float PixelsPerUnit() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;  // z: distance in front of the camera
    Vector3 WorldToScreenPoint(Vector3 world) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

/*
 * Keeps a list of the enabled cameras and converts points between screen pixels and world units.
 * OnEnable appends and OnDisable removes, so the longest enabled camera is main and the next takes
 * over when it goes. The two conversions share one scale and are inverses, z included.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() { return Cameras().empty() ? nullptr : Cameras().front(); }

void Camera::OnEnable() { Cameras().push_back(this); }
void Camera::OnDisable() { std::erase(Cameras(), this); }

// A screen 1280 pixels high with a size of 6.4 gives 1280 / 12.8 = 100 pixels per unit.
float Camera::PixelsPerUnit() const { return static_cast<float>(Screen::height) / (2.f * orthographicSize); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float ppu = PixelsPerUnit();
    const Vector3 c = transform()->position();
    return {c.x + (screen.x - Screen::width * 0.5f) / ppu, c.y + (screen.y - Screen::height * 0.5f) / ppu,
            c.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const float ppu = PixelsPerUnit();
    const Vector3 c = transform()->position();
    return {(world.x - c.x) * ppu + Screen::width * 0.5f, (world.y - c.y) * ppu + Screen::height * 0.5f, world.z - c.z};
}

}  // namespace engine

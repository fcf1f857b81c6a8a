/*
 * Drives a virtual SDL joystick, so button and stick changes made here are read back through SDL
 * like those of a real pad. The constructor attaches and opens the device, and the setters write
 * to it only while it is open. Taps pass through two lists that BeginFrame shifts once per frame
 * to time their release. Unplug and the destructor share one teardown.
 */
#include "engine/input/VirtualGamepad.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Clamping first keeps the product within Sint16: 0.5 gives 16384 after rounding, -1 gives -32767.
Sint16 AxisValue(float v) { return static_cast<Sint16>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f)); }

}  // namespace

VirtualGamepad::VirtualGamepad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = kGamepadAxisCount;
    desc.nbuttons = kGamepadButtonCount;
    desc.name = "Brickfall virtual gamepad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0 || !(mJoystick = SDL_JoystickOpen(index))) {
        Debug::LogError(std::string("cannot plug in the virtual gamepad: ") + SDL_GetError());
        mJoystick = nullptr;
        return;
    }
    mId = SDL_JoystickInstanceID(mJoystick);
    Debug::Log("the virtual gamepad is plugged in");
}

VirtualGamepad::~VirtualGamepad() { Unplug(); }

void VirtualGamepad::Unplug() {
    if (!mJoystick) return;
    SDL_JoystickClose(mJoystick);
    mJoystick = nullptr;
    // Device indexes shift as pads come and go, so the device is found again by its instance id.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == mId) {
            SDL_JoystickDetachVirtual(i);
            break;
        }
    }
    mTapped.clear();
    mHeld.clear();
}

void VirtualGamepad::BeginFrame() {
    // A tap made before this call in frame 10 moves to mHeld now and is released in frame 11.
    for (GamepadButton button : mHeld) SetButton(button, false);
    mHeld.clear();
    std::swap(mHeld, mTapped);
}

void VirtualGamepad::SetButton(GamepadButton button, bool down) {
    if (mJoystick) SDL_JoystickSetVirtualButton(mJoystick, static_cast<int>(button), down ? 1 : 0);
}

void VirtualGamepad::Tap(GamepadButton button) {
    SetButton(button, true);
    if (mJoystick) mTapped.push_back(button);
}

void VirtualGamepad::SetStick(Vector2 stick) {
    if (!mJoystick) return;
    SDL_JoystickSetVirtualAxis(mJoystick, static_cast<int>(GamepadAxis::LeftX), AxisValue(stick.x));
    SDL_JoystickSetVirtualAxis(mJoystick, static_cast<int>(GamepadAxis::LeftY), AxisValue(stick.y));
}

}  // namespace engine

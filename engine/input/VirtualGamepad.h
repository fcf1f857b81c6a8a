// A gamepad that exists only in software (SDL's virtual joystick, laid out as a standard game
// controller): plugged in, it arrives as any pad does (a device-added event, opened by the input
// system), and its buttons and left stick go down through SDL's own game controller events. For
// testing the pad path without a pad. A tap holds its button for this frame and lets it go at the
// start of the next (SDL reads the state once a frame, so a press and release together would never be
// seen).
#pragma once

#include <SDL2/SDL_joystick.h>

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector.h"
#include "engine/input/Gamepad.h"

namespace engine {

class VirtualGamepad final : public EngineSystem {
public:
    // Plugs the pad in (SDL's joystick subsystem must be running); logs when it cannot.
    VirtualGamepad();
    ~VirtualGamepad() override;  // pulls it out
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    bool pluggedIn() const { return mJoystick != nullptr; }

    // After the input script player, before the event pump reads the platform.
    int Order() const override { return -105; }
    void BeginFrame() override;

    void SetButton(GamepadButton button, bool down);
    void Tap(GamepadButton button);
    // The left stick, -1 to 1 each way (y down).
    void SetStick(Vector2 stick);
    // Pulls the pad out now (as a cable pulled mid-game).
    void Unplug();

private:
    SDL_Joystick* mJoystick = nullptr;
    SDL_JoystickID mId = -1;
    std::vector<GamepadButton> mTapped;  // since the last frame began: held through this one
    std::vector<GamepadButton> mHeld;    // tapped for the frame before: let go as this one begins
};

}  // namespace engine

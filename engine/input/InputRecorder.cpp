/*
 * Writes what Input shows in each frame as lines of text, a frame number followed by a command,
 * with the key and button names of InputScript. BeginFrame has to run after Input's own, since it
 * reads that frame's finished edges. Presses, moves and other changes are written as they happen,
 * so a frame without news leaves no line.
 */
#include "engine/input/InputRecorder.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/ApplicationPause.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/Screen.h"

namespace engine {

InputRecorder::InputRecorder(const std::string& path, std::uint32_t seed, const ApplicationPause* pause)
    : mOut(path), mSeed(seed), mPause(pause) {
    // A failed stream makes BeginFrame return at once, so the game goes on without a record.
    if (!mOut) Debug::LogError("cannot write the input record " + path);
}

InputRecorder::~InputRecorder() {
    if (mOut) mOut.flush();
}

Vector2 InputRecorder::WindowPixels() const {
    const Vector3 p = Input::mousePosition();
    // Undoes Input's flip to a bottom-left origin: at height 1080 a y of 980 is written as 100.
    return {std::round(p.x), std::round(static_cast<float>(Screen::height) - p.y)};
}

void InputRecorder::Write(const char* command, Vector2 position) {
    mOut << mFrame << ' ' << command << ' ' << position.x << ' ' << position.y << '\n';
    mLast = position;
}

void InputRecorder::WriteKeysAndPad() {
    for (const InputScript::KeyName& key : InputScript::KeyNames()) {
        // Back is skipped because BeginFrame writes it as "key back".
        if (key.keys.size() != 1 || key.keys[0] == KeyCode::Back) continue;  // chords are their keys
        if (Input::GetKeyDown(key.keys[0])) mOut << mFrame << " keydown " << key.name << '\n';
        if (Input::GetKeyUp(key.keys[0])) mOut << mFrame << " keyup " << key.name << '\n';
    }
    for (const InputScript::ButtonName& button : InputScript::ButtonNames()) {
        if (Input::GetButtonDown(button.button)) mOut << mFrame << " paddown " << button.name << '\n';
        if (Input::GetButtonUp(button.button)) mOut << mFrame << " padup " << button.name << '\n';
    }
    const Vector2 stick{Input::GetAxis(GamepadAxis::LeftX), Input::GetAxis(GamepadAxis::LeftY)};
    if (stick != mStick) {
        mOut << mFrame << " stick " << stick.x << ' ' << stick.y << '\n';
        mStick = stick;
    }
}

void InputRecorder::BeginFrame() {
    if (!mOut) return;
    if (++mFrame == 1) {
        mOut << "# recorded by brickfall --record-input\nseed " << mSeed << "\nscreen " << Screen::width << ' '
             << Screen::height << '\n';
    }
    const Vector2 at = WindowPixels();
    // Moves count only while the button is held and the pixel differs from the last one written.
    if (Input::GetMouseButtonDown(0)) {
        Write("down", at);
    } else if (Input::GetMouseButton(0) && (at.x != mLast.x || at.y != mLast.y)) {
        Write("move", at);
    }
    if (Input::GetMouseButtonUp(0)) Write("up", at);
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Back)) mOut << mFrame << " key back\n";
    WriteKeysAndPad();
    if (mPause && mPause->InBackground() != mInBackground) {
        mInBackground = mPause->InBackground();
        mOut << mFrame << (mInBackground ? " window minimise\n" : " window restore\n");
    }
}

}  // namespace engine

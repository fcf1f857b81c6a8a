#include "engine/input/InputRecorder.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/ApplicationPause.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace engine {

InputRecorder::InputRecorder(const std::string& path, std::uint32_t seed, const ApplicationPause* pause)
    : mOut(path), mSeed(seed), mPause(pause) {
    if (!mOut) Debug::LogError("cannot write the input record " + path);
}

InputRecorder::~InputRecorder() {
    if (mOut) mOut.flush();
}

Vector2 InputRecorder::WindowPixels() const {
    const Vector3 p = Input::mousePosition();
    return {std::round(p.x), std::round(static_cast<float>(Screen::height) - p.y)};
}

void InputRecorder::Write(const char* command, Vector2 position) {
    mOut << mFrame << ' ' << command << ' ' << position.x << ' ' << position.y << '\n';
    mLast = position;
}

void InputRecorder::BeginFrame() {
    if (!mOut) return;
    if (++mFrame == 1) {
        mOut << "# recorded by brickfall --record-input\nseed " << mSeed << "\nscreen " << Screen::width << ' '
             << Screen::height << '\n';
    }
    const Vector2 at = WindowPixels();
    if (Input::GetMouseButtonDown(0)) {
        Write("down", at);
    } else if (Input::GetMouseButton(0) && (at.x != mLast.x || at.y != mLast.y)) {
        Write("move", at);
    }
    if (Input::GetMouseButtonUp(0)) Write("up", at);
    if (Input::GetBackKeyDown()) mOut << mFrame << " key back\n";
    if (mPause && mPause->InBackground() != mInBackground) {
        mInBackground = mPause->InBackground();
        mOut << mFrame << (mInBackground ? " window minimise\n" : " window restore\n");
    }
}

}  // namespace engine

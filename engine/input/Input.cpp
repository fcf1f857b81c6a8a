/*
 * Turns a stream of raw events into one steady picture of the input per frame. OnEvent queues
 * buttons, keys, touches and axes as they arrive; BeginFrame clears the last frame's edges, joins
 * deferred, queued and scripted events into mWork and feeds them to Apply until one has to wait.
 * The static getters then read the result through gActive, and give false, zero or an empty touch
 * when there is no instance. Held bits last until a release, while down and up bits live for one
 * frame.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL_hints.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>

#include "engine/input/EventPump.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {
// The instance the static getters read. The newest one built takes the place, and a destructor
// clears it only while it is still current, so destroying an older instance leaves the newer one
// working.
Input* gActive = nullptr;

// SDL numbers left 1, middle 2 and right 3, which become 0, 2 and 1. Other buttons keep their
// number, so a side button 4 stays 4; above 31 the answer is -1, since each button is one bit of a
// 32-bit mask.
int MouseButtonIndex(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return sdlButton <= 31 ? sdlButton : -1;
    }
}

// SDL counts window rows from the top; the game counts from the bottom.
Vector2 FromWindow(int x, int y) { return {static_cast<float>(x), static_cast<float>(Screen::height - y)}; }
// Fingers come as fractions of the window with y pointing down: on a 1080 by 1920 screen (0.5,
// 0.25) becomes (540, 1440).
Vector2 FromNormalised(float x, float y) { return {x * Screen::width, (1.0f - y) * Screen::height}; }
}  // namespace

bool Input::simulateMouseWithTouches = true;

Input::Input(EventPump* pump) {
    gActive = this;
    ScriptedInput::Clear();
    // On a phone the back key must reach the game instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The listener captures this, and EventPump offers no way to take a listener off, so the Input
    // has to live as long as the pump hands out events.
    if (pump) pump->AddListener([this](const SDL_Event& e) { OnEvent(e); });
}

Input::~Input() {
    if (gActive == this) gActive = nullptr;
}

Input* Input::Active() { return gActive; }

void Input::OnEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;  // the touch itself comes as a finger event
            const int button = MouseButtonIndex(e.button.button);
            if (button < 0) return;
            mQueued.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Raw::MouseDown : Raw::MouseUp, button,
                               FromWindow(e.button.x, e.button.y)});
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            mQueued.push_back({Raw::MouseMove, 0, FromWindow(e.motion.x, e.motion.y)});
            return;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            // Wheel turns are summed outside the queue, so a deferred event does not hold them
            // back. A flipped wheel is negated to give both settings the same sign.
            mScrollQueued += Vector2{e.wheel.preciseX, e.wheel.preciseY} * flip;
            return;
        }
        case SDL_FINGERDOWN:
            mQueued.push_back({Raw::FingerDown, e.tfinger.fingerId, FromNormalised(e.tfinger.x, e.tfinger.y)});
            return;
        case SDL_FINGERMOTION:
            mQueued.push_back({Raw::FingerMove, e.tfinger.fingerId, FromNormalised(e.tfinger.x, e.tfinger.y)});
            return;
        case SDL_FINGERUP:
            mQueued.push_back({Raw::FingerUp, e.tfinger.fingerId, FromNormalised(e.tfinger.x, e.tfinger.y)});
            return;
        case SDL_KEYDOWN:
            if (e.key.repeat) return;
            mQueued.push_back({Raw::KeyDown, e.key.keysym.scancode, {}});
            return;
        case SDL_KEYUP:
            mQueued.push_back({Raw::KeyUp, e.key.keysym.scancode, {}});
            return;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: {
            bool removed = false;
            mGamepads.OnDeviceEvent(e, removed);
            // A pad pulled out mid-game lets go of what it held, as a lost focus does.
            if (removed) mQueued.push_back({Raw::PadLost, 0, {}});
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.button >= kGamepadButtonCount) return;
            mQueued.push_back({e.type == SDL_CONTROLLERBUTTONDOWN ? Raw::PadDown : Raw::PadUp, e.cbutton.button, {}});
            return;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis >= kGamepadAxisCount) return;
            // SDL's range is -32768 to 32767, so the lowest value divides to slightly less than -1
            // and the clamp brings it back.
            mQueued.push_back({Raw::PadAxis, e.caxis.axis, {std::clamp(e.caxis.value / 32767.f, -1.f, 1.f), 0}});
            return;
        case SDL_WINDOWEVENT:
            // The size is taken at once, not queued, so positions converted after this event
            // already use the new height.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(e.window.data1, e.window.data2);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) mQueued.push_back({Raw::FocusLost, 0, {}});
            return;
        default:
            return;
    }
}

// The order matters: edges and touch phases are reset before any event is applied, and the touch
// deltas are worked out after the last one. The held masks are left alone, because a hold ends
// only with a release.
void Input::BeginFrame() {
    mDown = mUp = 0;
    mPadDown = mPadUp = 0;
    mControlsConsumed = false;
    // Copied before this frame's events move the axes, so a reader can see a threshold being
    // crossed: 0.4 before and 0.7 now means 0.5 was passed in this frame.
    std::copy(std::begin(mAxes), std::end(mAxes), std::begin(mAxesBefore));
    mScrollDelta = mScrollQueued;
    mScrollQueued = {};
    mKeyDown.reset();
    mKeyUp.reset();
    // Last frame's ended touches are gone; the others stand still until an event moves them.
    std::erase_if(mFingers, [](const Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    for (Finger& f : mFingers) {
        f.touch.phase = TouchPhase::Stationary;
        f.frameStart = f.touch.position;
    }
    if (mMouseTouchActive) {
        if (mMouseTouch.phase == TouchPhase::Ended || mMouseTouch.phase == TouchPhase::Canceled) {
            mMouseTouchActive = false;
        } else {
            mMouseTouch.phase = TouchPhase::Stationary;
            mMouseTouchFrameStart = mMouseTouch.position;
        }
    }

    // Events in arrival order: what was left over, then the platform's, then the script's.
    mWork.clear();
    mWork.swap(mDeferred);
    mWork.insert(mWork.end(), mQueued.begin(), mQueued.end());
    mQueued.clear();
    ScriptedInput::TakeFrame(mScripted);
    for (const ScriptedInput::Action& a : mScripted) {
        switch (a.kind) {
            case ScriptedInput::Action::Kind::Press:
                // The move goes first, so the pointer is already at the press position even if the
                // MouseDown has to wait a frame.
                mWork.push_back({Raw::MouseMove, 0, a.position});
                mWork.push_back({Raw::MouseDown, 0, a.position});
                break;
            case ScriptedInput::Action::Kind::Move:
                mWork.push_back({Raw::MouseMove, 0, a.position});
                break;
            case ScriptedInput::Action::Kind::Release:
                // A scripted release brings no position; hasPosition false makes Apply use the
                // place where the pointer already is instead of the origin.
                mWork.push_back({Raw::MouseUp, 0, {}, false});
                break;
            case ScriptedInput::Action::Kind::FingerDown:
                mWork.push_back({Raw::FingerDown, a.id, a.position});
                break;
            case ScriptedInput::Action::Kind::FingerMove:
                mWork.push_back({Raw::FingerMove, a.id, a.position});
                break;
            case ScriptedInput::Action::Kind::FingerUp:
                mWork.push_back({Raw::FingerUp, a.id, {}, false});
                break;
            case ScriptedInput::Action::Kind::KeyDown:
                mWork.push_back({Raw::KeyDown, a.id, {}});
                break;
            case ScriptedInput::Action::Kind::KeyUp:
                mWork.push_back({Raw::KeyUp, a.id, {}});
                break;
            case ScriptedInput::Action::Kind::PadDown:
                mWork.push_back({Raw::PadDown, a.id, {}});
                break;
            case ScriptedInput::Action::Kind::PadUp:
                mWork.push_back({Raw::PadUp, a.id, {}});
                break;
            case ScriptedInput::Action::Kind::PadAxis:
                mWork.push_back({Raw::PadAxis, a.id, a.position});
                break;
        }
    }
    std::size_t i = 0;
    // For a quick click the list may be down, move, up. Apply takes the first two and refuses the
    // up, so i stops at 2 and the up alone is deferred. It then heads the next frame's list, ahead
    // of newer events.
    for (; i < mWork.size(); ++i) {
        if (!Apply(mWork[i])) break;
    }
    // A press and a release in one frame: the release waits for the next frame, and so does
    // everything after it, so the order of events is kept.
    mDeferred.assign(mWork.begin() + static_cast<std::ptrdiff_t>(i), mWork.end());

    // The delta is the net way since the frame began: from x 100 to 130 and back to 120 reads 20.
    // Only a Stationary touch turns into Moved, so one that began or ended in this frame keeps
    // that phase even if it also moved.
    for (Finger& f : mFingers) {
        f.touch.deltaPosition = f.touch.position - f.frameStart;
        if (f.touch.phase == TouchPhase::Stationary && f.touch.deltaPosition != Vector2{})
            f.touch.phase = TouchPhase::Moved;
    }
    if (mMouseTouchActive) {
        mMouseTouch.deltaPosition = mMouseTouch.position - mMouseTouchFrameStart;
        if (mMouseTouch.phase == TouchPhase::Stationary && mMouseTouch.deltaPosition != Vector2{})
            mMouseTouch.phase = TouchPhase::Moved;
    }
}

void Input::PressMouse(int button, Vector2 position) {
    mHeld |= 1u << button;
    mDown |= 1u << button;
    mMousePosition = position;
}

// Held buttons become up edges, so readers see an ordinary release. The pads share one mask, so
// this covers the buttons of every pad.
void Input::ReleasePad() {
    mPadUp |= mPadHeld;
    mPadHeld = 0;
    std::fill(std::begin(mAxes), std::end(mAxes), 0.f);
}

void Input::ReleaseMouse(int button, Vector2 position) {
    mHeld &= ~(1u << button);
    mUp |= 1u << button;
    mMousePosition = position;
}

// Gives the smallest free number from 0: with 0 and 2 in use the next finger gets 1. A touch that
// ended this frame is still in the list and keeps its id until BeginFrame drops it. The mouse
// touch has -1, outside this range.
int Input::FreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool used =
            std::any_of(mFingers.begin(), mFingers.end(), [id](const Finger& f) { return f.touch.fingerId == id; });
        if (!used) return id;
    }
}

Input::Finger* Input::FindFinger(std::int64_t sdlId) {
    for (Finger& f : mFingers) {
        if (f.sdlId == sdlId && f.touch.phase != TouchPhase::Ended && f.touch.phase != TouchPhase::Canceled) return &f;
    }
    return nullptr;
}

// Returns false when the event clashes with an edge already shown this frame, which makes
// BeginFrame stop and defer it. An event with nothing to change, such as an up for a button that
// is not held, returns true so that it is used up and does not block those behind it.
bool Input::Apply(const Raw& raw) {
    switch (raw.kind) {
        case Raw::MouseDown: {
            const int b = static_cast<int>(raw.id);
            // In a fast double click the second down can follow an up in the same frame; it waits,
            // so that each edge gets its own frame.
            if ((mUp | mDown) & (1u << b)) return false;
            if (mHeld & (1u << b)) return true;
            PressMouse(b, raw.position);
            if (b == 0) {
                if (mMouseTouchActive) return false;  // the last touch's end is still showing
                mMouseTouchActive = true;
                mMouseTouch = Touch{-1, raw.position, {}, TouchPhase::Began};
                mMouseTouchFrameStart = raw.position;
            }
            return true;
        }
        case Raw::MouseUp: {
            const int b = static_cast<int>(raw.id);
            if ((mDown | mUp) & (1u << b)) return false;
            if (!(mHeld & (1u << b))) return true;
            const Vector2 at = raw.hasPosition ? raw.position : mMousePosition;
            ReleaseMouse(b, at);
            if (b == 0 && mMouseTouchActive) {
                mMouseTouch.position = at;
                mMouseTouch.phase = TouchPhase::Ended;
            }
            return true;
        }
        case Raw::MouseMove:
            mMousePosition = raw.position;
            // The pointer moves on after a release, but the ended touch stays at its release
            // point.
            if (mMouseTouchActive && mMouseTouch.phase != TouchPhase::Ended) mMouseTouch.position = raw.position;
            return true;
        case Raw::FingerDown: {
            for (const Finger& f : mFingers) {
                if (f.sdlId != raw.id) continue;
                if (f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled)
                    return false;  // its end shows first
                return true;       // already down
            }
            // Only one finger drives mouse button 0, and only if the button is free when it lands.
            // Other fingers are plain touches and are not promoted when the first one lifts.
            const bool drivesMouse =
                simulateMouseWithTouches && !(mHeld & 1u) &&
                std::none_of(mFingers.begin(), mFingers.end(), [](const Finger& f) { return f.drivesMouse; });
            // Button 0 went up this frame, so the whole finger waits and its touch and mouse press
            // begin together.
            if (drivesMouse && (mUp & 1u)) return false;
            Finger f{raw.id, Touch{FreeFingerId(), raw.position, {}, TouchPhase::Began}, raw.position, drivesMouse};
            mFingers.push_back(f);
            if (drivesMouse) PressMouse(0, raw.position);
            return true;
        }
        case Raw::FingerMove: {
            Finger* f = FindFinger(raw.id);
            if (!f) return true;
            f->touch.position = raw.position;
            if (f->drivesMouse) mMousePosition = raw.position;
            return true;
        }
        case Raw::FingerUp: {
            Finger* f = FindFinger(raw.id);
            if (!f) return true;
            // Began has to be visible for a frame, so a tap that starts and ends within one frame
            // ends in the next.
            if (f->touch.phase == TouchPhase::Began) return false;
            if (raw.hasPosition) f->touch.position = raw.position;
            f->touch.phase = TouchPhase::Ended;
            if (f->drivesMouse) ReleaseMouse(0, f->touch.position);
            return true;
        }
        case Raw::KeyDown: {
            // SDL's scancodes lie below 512, so the modulo changes only larger ids, which a script
            // could bring.
            const std::size_t k = static_cast<std::size_t>(raw.id) % 512;
            if (mKeyUp[k]) return false;
            if (mKeyHeld[k]) return true;
            mKeyHeld[k] = true;
            mKeyDown[k] = true;
            return true;
        }
        case Raw::KeyUp: {
            const std::size_t k = static_cast<std::size_t>(raw.id) % 512;
            if (mKeyDown[k]) return false;
            if (!mKeyHeld[k]) return true;
            mKeyHeld[k] = false;
            mKeyUp[k] = true;
            return true;
        }
        case Raw::PadDown: {
            const std::uint32_t bit = 1u << (raw.id % 32);
            if (mPadUp & bit) return false;
            // With one mask for all pads, a second pad pressing a button that is already held
            // gives no new down edge.
            if (mPadHeld & bit) return true;
            mPadHeld |= bit;
            mPadDown |= bit;
            return true;
        }
        case Raw::PadUp: {
            const std::uint32_t bit = 1u << (raw.id % 32);
            if (mPadDown & bit) return false;
            if (!(mPadHeld & bit)) return true;
            mPadHeld &= ~bit;
            mPadUp |= bit;
            return true;
        }
        case Raw::PadAxis:
            mAxes[raw.id % kGamepadAxisCount] = std::clamp(raw.position.x, -1.f, 1.f);
            return true;
        case Raw::PadLost:
            ReleasePad();
            return true;
        case Raw::FocusLost:
            // Whatever was held is let go; touches are cancelled, not ended.
            for (Finger& f : mFingers) {
                if (f.touch.phase != TouchPhase::Ended) f.touch.phase = TouchPhase::Canceled;
                f.drivesMouse = false;
            }
            if (mMouseTouchActive) mMouseTouch.phase = TouchPhase::Canceled;
            // These forced releases do not wait as ordinary ones do, so a button or key pressed in
            // this same frame shows both its down and its up edge.
            for (int b = 0; b < 32; ++b) {
                if (mHeld & (1u << b)) ReleaseMouse(b, mMousePosition);
            }
            for (std::size_t k = 0; k < mKeyHeld.size(); ++k) {
                if (mKeyHeld[k]) mKeyUp[k] = true;
            }
            mKeyHeld.reset();
            ReleasePad();
            return true;
    }
    return true;
}

// The range is checked before the shift, because shifting a 32-bit value by a negative amount or
// by 32 and more is undefined.
bool Input::GetMouseButtonDown(int button) {
    const Input* in = Active();
    return in && button >= 0 && button < 32 && (in->mDown >> button) & 1u;
}

bool Input::GetMouseButton(int button) {
    const Input* in = Active();
    return in && button >= 0 && button < 32 && (in->mHeld >> button) & 1u;
}

bool Input::GetMouseButtonUp(int button) {
    const Input* in = Active();
    return in && button >= 0 && button < 32 && (in->mUp >> button) & 1u;
}

Vector3 Input::mousePosition() {
    const Input* in = Active();
    return in ? Vector3(in->mMousePosition) : Vector3{};
}

Vector2 Input::mouseScrollDelta() {
    const Input* in = Active();
    return in ? in->mScrollDelta : Vector2{};
}

// Touches that ended or were cancelled this frame still count, so callers can read their last
// phase and position.
int Input::touchCount() {
    const Input* in = Active();
    if (!in) return 0;
    return static_cast<int>(in->mFingers.size()) + (in->mMouseTouchActive ? 1 : 0);
}

// An active mouse touch takes index 0 and moves the fingers up by one, so index 1 is then
// mFingers[0]. Indexes shift as ended touches are erased; follow a touch across frames by its
// fingerId. An index out of range gives a default Touch.
Touch Input::GetTouch(int index) {
    const Input* in = Active();
    if (!in || index < 0 || index >= touchCount()) return Touch{};
    if (in->mMouseTouchActive) {
        if (index == 0) return in->mMouseTouch;
        --index;
    }
    return in->mFingers[static_cast<std::size_t>(index)].touch;
}

bool Input::GetKeyDown(KeyCode key) {
    const Input* in = Active();
    return in && in->mKeyDown[static_cast<std::size_t>(key) % 512];
}

bool Input::GetKey(KeyCode key) {
    const Input* in = Active();
    return in && in->mKeyHeld[static_cast<std::size_t>(key) % 512];
}

bool Input::GetKeyUp(KeyCode key) {
    const Input* in = Active();
    return in && in->mKeyUp[static_cast<std::size_t>(key) % 512];
}

bool Input::GetBackKeyDown() {
    const Input* in = Active();
    return in &&
           (in->mKeyDown[SDL_SCANCODE_ESCAPE] || in->mKeyDown[SDL_SCANCODE_AC_BACK] || GetButtonDown(GamepadButton::B));
}

bool Input::GetButtonDown(GamepadButton button) {
    const Input* in = Active();
    return in && (in->mPadDown >> static_cast<int>(button)) & 1u;
}

bool Input::GetButton(GamepadButton button) {
    const Input* in = Active();
    return in && (in->mPadHeld >> static_cast<int>(button)) & 1u;
}

bool Input::GetButtonUp(GamepadButton button) {
    const Input* in = Active();
    return in && (in->mPadUp >> static_cast<int>(button)) & 1u;
}

float Input::GetAxis(GamepadAxis axis) {
    const Input* in = Active();
    return in ? in->mAxes[static_cast<int>(axis) % kGamepadAxisCount] : 0.f;
}

float Input::GetAxisBefore(GamepadAxis axis) {
    const Input* in = Active();
    return in ? in->mAxesBefore[static_cast<int>(axis) % kGamepadAxisCount] : 0.f;
}

int Input::gamepadCount() {
    const Input* in = Active();
    return in ? in->mGamepads.count() : 0;
}

// Only sets a flag: the getters here still report the presses, and callers have to ask
// ControlsConsumed themselves. BeginFrame clears it, so whoever consumes must run before those who
// check in the same frame.
void Input::ConsumeControls() {
    if (Input* in = Active()) in->mControlsConsumed = true;
}

bool Input::ControlsConsumed() {
    const Input* in = Active();
    return in && in->mControlsConsumed;
}

}  // namespace engine

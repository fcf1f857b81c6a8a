// Scales the canvas with the screen. Reference 720 x 1280 canvas units; scale = (W / 720)^(1 - m) *
// (H / 1280)^m with m the match factor (0 matches width, 1 height). By default m follows the screen's
// shape: width / height <= 0.5625 (9:16 or taller) matches width, wider screens match height. The
// canvas's rect becomes screen / scale canvas units at local scale 0.01, centred on the main camera,
// and the camera's orthographicSize is set so the camera sees the whole screen (H * 0.01 / scale / 2).
// With letterbox set the canvas keeps the reference size instead: the portrait area stays whole and
// centred, with bands above and below it on a taller screen and beside it on a wider one.
// The screen it fits is the window less the strips Screen::reservedTop and reservedBottom hold: the
// canvas is scaled and centred in the rest, while the camera still sees the whole window, so taps
// turned into world points by the camera land where things are drawn. A scaler that leaves the
// camera alone (a canvas drawn over the game's) instead scales its canvas to the camera the game's
// scaler set, covering the whole window.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {

class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0;
    bool matchByAspect = true;            // choose matchWidthOrHeight from the screen's aspect at every apply
    bool letterbox = false;               // keep the canvas at the reference size, centred on the screen
    bool fitsBesideReservedEdges = true;  // leave the window's reserved strips free
    bool drivesCamera = true;             // set the camera's size and place it on this canvas

    // 0 (match width) when width / height <= 0.5625, else 1 (match height).
    static float MatchFactorFor(float width, float height);
    static float ScaleFor(float width, float height, Vector2 reference, float match);

    // Sizes the canvas and the camera for the current screen. Called on enable, each Update, and by
    // code that needs the layout before the next frame.
    void Apply();
    // Screen pixels per canvas unit after the last Apply.
    float scaleFactor() const { return mScale; }
    // The canvas's size in canvas units.
    Vector2 canvasSize() const;
    // Screen::safeArea in canvas units, origin at the canvas's bottom-left corner.
    Rect SafeAreaInCanvas() const;
    // The safe area as normalised anchors of the canvas (min, max), for fitting a panel to it; the
    // part of it on the canvas when the canvas is letterboxed.
    void SafeAreaAnchors(Vector2& min, Vector2& max) const;

    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }

private:
    // Where the canvas's bottom-left corner lies on the screen, in pixels.
    Vector2 CanvasOriginOnScreen() const;

    float mScale = 1;
    float mTop = 0;  // the reserved strips left free at the last Apply, in pixels
    float mBottom = 0;
};

}  // namespace engine

// The base of the UI's drawn elements (Image, Text): a colour, whether the pointer can hit it
// (raycastTarget), and a state tint that buttons multiply in while pressed or disabled. A graphic
// draws into its rect transform's rect.
#pragma once

#include "engine/render/Drawable.h"

namespace engine {

class Canvas;

class Graphic : public Drawable {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Set by selectables (pressed, disabled); multiplies the colour.
    void SetStateTint(Color tint) { mStateTint = tint; }
    Color stateTint() const { return mStateTint; }
    Color drawColor() const {
        return {color.r * mStateTint.r, color.g * mStateTint.g, color.b * mStateTint.b, color.a * mStateTint.a};
    }
    // The canvas above this graphic, or none.
    Canvas* canvas() const;
    // Whether a world point lies in this graphic's rect.
    bool ContainsWorldPoint(Vector2 world) const;

    void Awake() override;

private:
    Color mStateTint = Color::White();
};

}  // namespace engine

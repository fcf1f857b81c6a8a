// A picture the game draws: pixels kept on the CPU (the renderer bakes scaled and tinted textures from
// them), pixels per unit, a pivot and 9-slice borders. Sprites are loaded by resource path
// ("Textures/brick_square" finds assets/Textures/brick_square.png), cached for the whole run and never
// null: a missing file is logged once and gives a placeholder that draws as a plain rectangle.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector.h"

struct SDL_Surface;

namespace engine {

// 9-slice insets in sprite pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
public:
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    // The sprite at a resource path, loaded at the first call. Borders come from Textures/index.json.
    static Sprite* Load(const std::string& path);
    // Every sprite in a resource folder ("Textures/Skin"), ordered by file name.
    static std::vector<Sprite*> LoadAll(const std::string& folder);
    // Takes ownership of a surface made at run time (downloaded pictures, tests).
    static Sprite* Create(SDL_Surface* surface, const std::string& name, float pixelsPerUnit = 100);

    const std::string& name() const { return mName; }
    int id() const { return mId; }
    bool missing() const { return mSurface == nullptr; }
    // Pixels, 32-bit ARGB, straight alpha; null when missing.
    SDL_Surface* surface() const { return mSurface; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    Vector2 pixelSize() const { return {static_cast<float>(mWidth), static_cast<float>(mHeight)}; }

    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};  // normalised, (0, 0) bottom-left
    SpriteBorder border;

    // Size in local units when drawn natively (pixels / pixelsPerUnit).
    Vector2 bounds() const { return pixelSize() / pixelsPerUnit; }

    // Whether the picture looks the same at any turn (a plain round ball): turned by 30, 45 and 90
    // degrees it differs from itself by little on average (soft shading is allowed, a pattern or a
    // face is not). Worked out at the first call. A missing sprite does not.
    bool LooksTheSameTurned() const;
    static constexpr float kTurnTolerance = 24;  // mean channel difference, 0..255

private:
    Sprite(std::string name, SDL_Surface* surface);
    std::string mName;
    SDL_Surface* mSurface = nullptr;
    int mWidth = 100;
    int mHeight = 100;
    int mId = 0;
    mutable int mLooksTheSameTurned = -1;  // unknown until asked
};

}  // namespace engine

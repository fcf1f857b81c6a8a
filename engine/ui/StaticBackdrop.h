// Draws pictures that never change (a screen's background and the panels laid on it) once into one
// opaque texture the size of the screen, and copies that texture each frame without blending: one
// plain copy instead of a full-screen picture and large translucent panels blended every frame. The
// graphics given to it are no longer drawn on their own; it draws them again only when the screen
// or one of them changes on screen (place, size, colour, sprite, shown or not). It belongs on the
// first object drawn, since it covers everything below it with the camera's background colour.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/render/Drawable.h"

struct SDL_Texture;

namespace engine {

class Graphic;

class StaticBackdrop : public Drawable {
public:
    // Adds a graphic, drawn after those added before it; it stops drawing on its own.
    void Add(Graphic* graphic);
    // How many times the backdrop was drawn into its texture.
    int bakeCount() const { return mBakeCount; }

    void Draw(RenderContext& context, const Affine2& localToWorld) override;
    bool CoversScreen(const RenderContext& context) const override;
    std::uint64_t Look() const override;
    void OnDestroy() override;

private:
    // What a graphic looks like on screen, compared frame to frame.
    using Shown = std::array<float, 16>;
    struct Member {
        Ref<Graphic> graphic;
        Shown look{};
    };
    static Shown LookOf(const Graphic* graphic);
    bool Changed(const RenderContext& context);
    void Bake(RenderContext& context);
    void Release();

    std::vector<Member> mMembers;
    SDL_Texture* mTexture = nullptr;
    std::uint64_t mContextSerial = 0;
    int mWidth = 0, mHeight = 0;
    float mPixelsPerUnit = 0;
    Vector2 mCameraCentre;
    std::uint32_t mClearColour = 0;
    int mBakeCount = 0;
};

}  // namespace engine

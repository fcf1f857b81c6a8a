/*
 * Keeps a list of graphics painted together into one render-target texture and copies that texture
 * to the screen. Each Draw first asks Changed whether the screen, the camera or a member's look
 * differs from what was recorded, bakes again if so, and then copies. Changed records the members'
 * looks while Bake records the screen's values, so together they hold the state the next frame is
 * compared with.
 */
#include "engine/ui/StaticBackdrop.h"

#include <SDL2/SDL.h>

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

std::uint32_t ClearColour() {
    const Camera* camera = Camera::main();
    const Color c = camera ? camera->backgroundColor : Color::Black();
    return (static_cast<std::uint32_t>(Color::ToByte(c.r)) << 16) |
           (static_cast<std::uint32_t>(Color::ToByte(c.g)) << 8) | Color::ToByte(c.b);
}

}  // namespace

void StaticBackdrop::Add(Graphic* graphic) {
    if (!graphic) return;
    // Disabling it ends its own drawing, which is why Bake tests only whether its object is active
    // and not whether the graphic is enabled.
    graphic->SetEnabled(false);
    mMembers.push_back({graphic, {}});
    Release();  // drawn again with it at the next frame
}

// The leading 1 marks a graphic that is shown. One that is gone or inactive gives all zeros, so
// hiding and showing it each count as a change even if nothing else about it moved.
StaticBackdrop::Shown StaticBackdrop::LookOf(const Graphic* graphic) {
    Shown look{};
    if (!graphic || !graphic->gameObject()->activeInHierarchy()) return look;
    const Affine2 m = graphic->transform()->LocalToWorld();
    const Rect r = graphic->transform()->rect();
    const Color c = graphic->drawColor();
    const auto* image = dynamic_cast<const Image*>(graphic);
    look = {1,   m.a,     m.b,      m.c,
            m.d, m.tx,    m.ty,     r.x,
            r.y, r.width, r.height, c.r,
            c.g, c.b,     c.a,      image && image->sprite ? static_cast<float>(image->sprite->id()) : 0.f};
    return look;
}

bool StaticBackdrop::Changed(const RenderContext& context) {
    const Vector2 centre = context.WorldToPixel({0, 0});
    bool changed = !mTexture || mContextSerial != context.serial() || mWidth != context.screenWidth() ||
                   mHeight != context.screenHeight() || mPixelsPerUnit != context.PixelsPerUnit() ||
                   mCameraCentre.x != centre.x || mCameraCentre.y != centre.y || mClearColour != ClearColour();
    // The loop runs to the end even once a change is known: every look must be stored now, or a
    // leftover difference would cause another bake next frame.
    for (Member& member : mMembers) {
        const Shown look = LookOf(member.graphic.Get());
        if (look != member.look) {
            member.look = look;
            changed = true;
        }
    }
    return changed;
}

void StaticBackdrop::Bake(RenderContext& context) {
    const int w = context.screenWidth(), h = context.screenHeight();
    if (w <= 0 || h <= 0) return;
    // A change of camera, scale or member paints into the existing texture; only a new renderer or
    // screen size needs a new one. Release must come before the serial is updated, since it checks
    // the renderer that made the old texture.
    if (!mTexture || mContextSerial != context.serial() || w != mWidth || h != mHeight) {
        Release();
        mTexture = SDL_CreateTexture(context.sdl(), context.screenFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
        // The texture is still null here, so Changed reports a change next frame and creation is
        // tried again.
        if (!mTexture) return;
        mContextSerial = context.serial();
        mWidth = w;
        mHeight = h;
    }
    mPixelsPerUnit = context.PixelsPerUnit();
    mCameraCentre = context.WorldToPixel({0, 0});
    mClearColour = ClearColour();
    context.DrawInto(mTexture, Color::FromHex(mClearColour), [this, &context] {
        for (const Member& member : mMembers) {
            Graphic* graphic = member.graphic.Get();
            if (graphic && graphic->gameObject()->activeInHierarchy())
                graphic->Draw(context, graphic->transform()->LocalToWorld());
        }
    });
    ++mBakeCount;
}

void StaticBackdrop::Draw(RenderContext& context, const Affine2& /*localToWorld*/) {
    if (Changed(context)) Bake(context);
    context.DrawScreenTexture(mTexture, 1);
}

std::uint64_t StaticBackdrop::Look() const {
    // The screen's part (its size, scale, camera) is the renderer's.
    LookHash h;
    h.Add(std::uint64_t{ClearColour()});
    // Looks are computed afresh and not stored, so calling this between draws cannot hide a change
    // from Changed.
    for (const Member& member : mMembers) {
        for (float f : LookOf(member.graphic.Get())) h.Add(f);
    }
    return h.value();
}

bool StaticBackdrop::CoversScreen(const RenderContext& context) const {
    // Its texture, cleared opaque, spans the screen; one made for another screen is made again first.
    return mTexture != nullptr && mContextSerial == context.serial() && mWidth == context.screenWidth() &&
           mHeight == context.screenHeight();
}

void StaticBackdrop::Release() {
    // SDL destroys a renderer's textures along with the renderer, so the texture is destroyed here
    // only while its renderer lives.
    if (mTexture && RenderContext::IsAlive(mContextSerial)) SDL_DestroyTexture(mTexture);
    mTexture = nullptr;
}

void StaticBackdrop::OnDestroy() { Release(); }

}  // namespace engine

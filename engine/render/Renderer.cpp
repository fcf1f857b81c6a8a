/*
 * Turns the scene into one picture per frame, either in a window or in an offscreen surface. Visit
 * walks the hierarchy and flattens it into a list of items with their world transform, clip and
 * alpha; DrawScene sorts that list and draws it from back to front. The leading items that stay
 * the same are not drawn anew: SumUpLooks hashes how each would look, the still layer decides from
 * the hashes whether to make, mend, copy or skip its kept texture, and DrawItems draws the rest on
 * top. Items, clips and areas are lists shared between these steps and addressed by index, so they
 * stay valid for one DrawScene only. BeginFrame settles the size and must come before the drawing
 * that relies on it.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/render/AlphaGroup.h"
#include "engine/render/Camera.h"
#include "engine/render/Clipper.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Writes the surface as a PNG and fills error on failure. With ShotFile::Any the path is written
// directly, replacing what is there; otherwise the file must not exist yet, and a taken name comes
// back as EEXIST from the open itself, so there is no gap between a check and the creation.
bool WritePng(SDL_Surface* surface, const std::string& path, Renderer::ShotFile target, std::string& error) {
    if (target == Renderer::ShotFile::Any) {
        if (IMG_SavePNG(surface, path.c_str()) == 0) return true;
        error = SDL_GetError();
        return false;
    }
    DataFile file = DataFile::Open(path, DataFile::Mode::CreateNew);
    if (!file.IsOpen()) {
        error = file.Error() == EEXIST ? "the name is taken, and a script's screenshot is only ever a new file"
                                       : file.Problem();
        return false;
    }
    // Ownership moves along with each step: the descriptor goes to the stream, and SDL_TRUE passes
    // the stream to the SDL_RWops, which closes it when the save closes the SDL_RWops (the last
    // argument, 1). If the SDL_RWops cannot be made, the stream is still ours and is closed by
    // hand below.
    std::FILE* stream = ::fdopen(file.Descriptor(), "wb");
    SDL_RWops* out = stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
    if (stream) file.Release();  // the stream owns it now
    bool ok = false;
    if (!out) {
        error = stream ? SDL_GetError() : std::strerror(errno);
        if (stream) std::fclose(stream);
    } else {
        ok = IMG_SavePNG_RW(surface, out, 1) == 0;
        if (!ok) error = SDL_GetError();
    }
    // Reached only once the exclusive open has succeeded, so a file that was there before is not
    // removed.
    if (!ok) ::unlink(path.c_str());  // the file this call made, half written
    return ok;
}

}  // namespace

// A failure here leaves no context behind; DrawScene checks for that and returns without drawing.
// Sizes of zero or less in the options mean the default. Only the offscreen case sets the Screen
// size here, which BeginFrame later compares with its own.
Renderer::Renderer(Scene& scene, const RendererOptions& options) : mScene(scene) {
    if (options.offscreen) {
        if (!MakeOffscreen(options.width > 0 ? options.width : kOffscreenWidth,
                           options.height > 0 ? options.height : kOffscreenHeight)) {
            return;
        }
        Screen::SetSize(mWidth, mHeight);
    } else {
        mWindow = std::make_unique<Window>(options.title, options.width > 0 ? options.width : Window::kDefaultWidth,
                                           options.height > 0 ? options.height : Window::kDefaultHeight, options.choice,
                                           options.fullscreen);
        if (!mWindow->IsOpen()) return;
        mRenderer = mWindow->sdlRenderer();
        mWindow->UpdateSize(mWidth, mHeight);
        mContext = std::make_unique<RenderContext>(mRenderer);
    }
}

// Also used to resize: whatever exists is torn down first, context before renderer before surface,
// because each one uses the next. The new context has a new serial, which goes into the screen
// hash in SumUpLooks, so a picture kept for the old context does not match.
bool Renderer::MakeOffscreen(int width, int height) {
    mContext.reset();
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mSurface) SDL_FreeSurface(mSurface);
    mRenderer = nullptr;
    mWidth = width;
    mHeight = height;
    mSurface = SDL_CreateRGBSurfaceWithFormat(0, mWidth, mHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!mSurface) {
        Debug::LogError(std::string("cannot make the offscreen surface: ") + SDL_GetError());
        return false;
    }
    mRenderer = SDL_CreateSoftwareRenderer(mSurface);
    if (!mRenderer) {
        Debug::LogError(std::string("cannot make the software renderer: ") + SDL_GetError());
        return false;
    }
    mContext = std::make_unique<RenderContext>(mRenderer);
    return true;
}

// The surface tells who owns the renderer. With one, MakeOffscreen made the renderer and it is
// destroyed here, before the surface it draws into; without one, it was borrowed from the window.
// The context goes first in both cases, as it holds a pointer to the renderer.
Renderer::~Renderer() {
    mContext.reset();
    if (mSurface) {
        if (mRenderer) SDL_DestroyRenderer(mRenderer);
        SDL_FreeSurface(mSurface);
    }
    mWindow.reset();
}

void Renderer::BeginFrame() {
    if (mWindow && mWindow->IsOpen()) {
        mWindow->UpdateSize(mWidth, mHeight);
    } else if (mSurface && Screen::width > 0 && Screen::height > 0 &&
               (Screen::width != mWidth || Screen::height != mHeight)) {
        // Offscreen the screen is whatever the device profile says: follow it.
        MakeOffscreen(Screen::width, Screen::height);
    }
}

// Collects the drawables of an object and then its children, parents first. An inactive or
// destroyed object hides its whole subtree. Clip and alpha are passed by value, so a change
// reaches the descendants but not the siblings: a group at 0.5 inside another at 0.5 draws at
// 0.25. Groups and clippers are handled in a loop of their own before the drawables, so they
// affect every drawable on the same object, whatever the component order.
void Renderer::Visit(Transform* t, const Affine2& parent, int clip, float alpha) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf() || go->IsDestroyed()) return;
    const Vector3 lp = t->localPosition();
    const Vector3 ls = t->localScale();
    const Affine2 world = parent * Affine2::TRS({lp.x, lp.y}, t->localRotation(), {ls.x, ls.y});
    const auto& parts = go->renderParts();
    for (const GameObject::RenderPart& part : parts) {
        if (!part.component->enabled()) continue;
        if (part.group) alpha *= part.group->GroupAlpha();
        if (!part.clipper) continue;
        Rect worldClip;
        if (!part.clipper->GetWorldClipRect(worldClip)) continue;
        SDL_Rect px = mContext->WorldRectToPixels(worldClip);
        // Nested clips narrow each other. When they do not meet, an empty rectangle is stored
        // rather than index -1, since -1 means unclipped and would show everything.
        if (clip >= 0) {
            SDL_Rect both;
            if (!SDL_IntersectRect(&px, &mClips[static_cast<std::size_t>(clip)], &both)) both = {0, 0, 0, 0};
            px = both;
        }
        mClips.push_back(px);
        clip = static_cast<int>(mClips.size()) - 1;
    }
    for (const GameObject::RenderPart& part : parts) {
        Drawable* d = part.drawable;
        // An alpha of 0.002 is about half a step of an 8-bit channel (0.002 x 255 = 0.51), so
        // fainter drawables are left out. The list's size before the push serves as the sequence
        // number that breaks ties in the sort.
        if (d && d->enabled() && alpha > 0.002f)
            mItems.push_back({d, world, clip, alpha, d->sortingOrder, static_cast<int>(mItems.size())});
    }
    for (Transform* child : t->children()) Visit(child, world, clip, alpha);
}

// Returns a hash of what affects the whole screen and fills mLooks with one hash per item, in the
// order of mItems. A change in the returned value concerns every item, a change in one look only
// that item.
std::uint64_t Renderer::SumUpLooks(Color background, int outW, int outH) {
    LookHash screen;
    const Vector2 origin = mContext->WorldToPixel({0, 0});
    screen.Add(static_cast<std::int64_t>(mContext->serial()))
        .Add(mWidth)
        .Add(mHeight)
        .Add(outW)
        .Add(outH)
        .Add(mContext->PixelsPerUnit())
        .Add(origin)
        .Add(background);
    mLooks.clear();
    for (const Item& item : mItems) {
        const std::uint64_t look = item.drawable->Look();
        // Stops instead of skipping, because only an unbroken run from the back can be kept and
        // the indices must match mItems. With five items of which the third is unknown, mLooks
        // ends up with two entries.
        if (look == LookHash::kUnknown) break;
        LookHash h;
        h.Add(look).Add(item.world).Add(item.alpha);
        // The clip's pixels are hashed, not its index: the index shifts when a clipper elsewhere
        // appears or goes, though the picture stays the same.
        if (item.clip >= 0) {
            const SDL_Rect& c = mClips[static_cast<std::size_t>(item.clip)];
            h.Add(c.x).Add(c.y).Add(c.w).Add(c.h);
        } else {
            h.Add(-1);
        }
        mLooks.push_back({item.drawable, h.value()});
    }
    return screen.value();
}

// Draws the items in [from, to). With a rectangle given, each item's clip is cut down to it and
// items whose clip misses it are skipped; areas are not measured then. Otherwise, if asked, each
// draw is measured into mAreas, which must already have an entry per item. Clip and group alpha
// are reset at the end so they do not leak into later drawing.
void Renderer::DrawItems(std::size_t from, std::size_t to, const SDL_Rect* within, bool measure) {
    // Neither a clip index nor the -1 of an unclipped item, so the first item always sets its
    // clip; after that the clip is set only when it changes.
    int clip = -2;
    mContext->SetClip(nullptr);
    for (std::size_t i = from; i < to; ++i) {
        const Item& item = mItems[i];
        if (within) {
            SDL_Rect c = *within;
            if (item.clip >= 0 && !SDL_IntersectRect(&mClips[static_cast<std::size_t>(item.clip)], within, &c))
                continue;
            mContext->SetClip(&c);
        } else if (item.clip != clip) {
            clip = item.clip;
            mContext->SetClip(clip >= 0 ? &mClips[static_cast<std::size_t>(clip)] : nullptr);
        }
        mContext->SetGroupAlpha(item.alpha);
        if (within || !measure) {
            item.drawable->Draw(*mContext, item.world);
            continue;
        }
        mContext->BeginMeasure(false);
        item.drawable->Draw(*mContext, item.world);
        mAreas[i] = mContext->EndMeasure();
    }
    mContext->SetClip(nullptr);
    mContext->SetGroupAlpha(1);
}

namespace {

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// An empty rectangle is ignored, position and all: {0,0,0,0} joined with {100,100,10,10} gives the
// latter, not an area reaching back to the origin.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Shared edges count as inside, so a rectangle is inside itself. Mend's growing loop relies on
// this to end.
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

// Updates the kept texture by redrawing only the parts around the changed drawables. Returns
// false, with the texture still untouched, when there is none or when too much would be redrawn;
// DrawScene then drops the layer and draws everything directly.
bool Renderer::Mend(std::size_t kept, Color background) {
    SDL_Texture* texture = mStill.texture();
    const std::vector<std::size_t>& changed = mStill.changed();
    if (!texture) return false;
    // Where each changed drawable draws now (measured, not drawn), and the part of the texture to
    // draw again for it: where it drew and where it draws.
    mMended.clear();
    mMendRects.clear();
    for (std::size_t i : changed) {
        const Item& item = mItems[i];
        mContext->SetClip(item.clip >= 0 ? &mClips[static_cast<std::size_t>(item.clip)] : nullptr);
        mContext->SetGroupAlpha(item.alpha);
        mContext->BeginMeasure(true);
        item.drawable->Draw(*mContext, item.world);
        // There is an entry for each changed index, even an empty one, because areaOf finds it by
        // position. mMendRects leaves out empty ones, so the two lists need not line up.
        mMended.push_back(mContext->EndMeasure());
        const SDL_Rect r = Union(mStill.keptArea(i).rect, mMended.back().rect);
        if (!Empty(r)) mMendRects.push_back(r);
    }
    mContext->SetClip(nullptr);
    mContext->SetGroupAlpha(1);
    auto areaOf = [&](std::size_t j) -> const DrawnArea& {
        const auto at = std::find(changed.begin(), changed.end(), j);
        return at == changed.end() ? mStill.keptArea(j) : mMended[static_cast<std::size_t>(at - changed.begin())];
    };
    // No part may cut through a draw that SDL draws differently when clipped: such a draw is taken in whole.
    double mended = 0;
    for (SDL_Rect& r : mMendRects) {
        // Growing to take in one draw may reach another that was already passed, so the scan
        // repeats until nothing changes. A part spanning x 0 to 100 that meets such a draw at 90
        // to 150 grows to 150, and may now touch one at 140 to 200. Each growth puts a draw wholly
        // inside, so the loop ends.
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t j = 0; j < kept; ++j) {
                const DrawnArea& a = areaOf(j);
                if (a.exactUnderClip || Empty(a.rect) || !SDL_HasIntersection(&a.rect, &r) || Inside(a.rect, r))
                    continue;
                r = Union(r, a.rect);
                grew = true;
            }
        }
        // Overlapping parts are each counted in full, since each is also cleared and drawn in
        // full.
        mended += static_cast<double>(r.w) * static_cast<double>(r.h);
    }
    if (mended > StillLayer::kMostMended * static_cast<double>(mWidth) * static_cast<double>(mHeight)) return false;
    // Two captures: a std::function holds them without allocating.
    mMendKept = kept;
    // Clearing a part wipes the unchanged draws there too, so the whole kept run is drawn again
    // within it. Where parts overlap, the later one starts from a fresh clear, so translucent
    // draws do not add up.
    for (const SDL_Rect& r : mMendRects) {
        mContext->DrawInto(
            texture, background, [this, &r] { DrawItems(0, mMendKept, &r); }, &r);
    }
    mStill.Mended(mMended);
    return true;
}

// Draws one frame without presenting it, so SaveScreenshot can read the pixels first. Without a
// camera the output is only cleared to black, and neither the context's frame nor the frame count
// advances.
void Renderer::DrawScene() {
    if (!mRenderer || !mContext) return;
    Camera* camera = Camera::main();
    const Color bg = camera ? camera->backgroundColor : Color::Black();
    SDL_RenderSetClipRect(mRenderer, nullptr);
    mItems.clear();
    mClips.clear();
    mKeptLastFrame = 0;
    if (camera) {
        const Vector3 c = camera->transform()->position();
        mContext->BeginFrame({c.x, c.y}, camera->orthographicSize, mWidth, mHeight);
        for (GameObject* root : mScene.RootObjects()) Visit(root->transform(), Affine2{}, -1, 1.f);
        // By sorting order, then hierarchy order (the visit sequence): std::sort needs no scratch buffer.
        std::sort(mItems.begin(), mItems.end(), [](const Item& a, const Item& b) {
            return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
        });
    }
    int outW = 0, outH = 0;
    if (!mSurface) SDL_GetRendererOutputSize(mRenderer, &outW, &outH);
    const bool fillsOutput = mSurface || (outW == mWidth && outH == mHeight);
    // Sized before any drawing because DrawItems writes by index.
    mAreas.assign(mItems.size(), DrawnArea{});
    // The still first part of the frame comes from its kept texture, drawn or mended now if need be.
    SDL_Texture* kept = nullptr;
    if (camera) {
        const std::uint64_t screen = SumUpLooks(bg, outW, outH);
        const StillLayer::Plan plan = mStill.Next(screen, mLooks, mItems.size(), mWidth * mHeight);
        switch (plan.action) {
            case StillLayer::Action::Make:
                if (SDL_Texture* target = mStill.Target(*mContext)) {
                    mContext->DrawInto(target, bg, [this, &plan] { DrawItems(0, plan.kept); });
                    mStill.Made(plan.kept, mAreas);
                    kept = target;
                }
                break;
            case StillLayer::Action::Mend:
                if (Mend(plan.kept, bg)) {
                    kept = mStill.texture();
                } else {
                    mStill.Drop();
                }
                break;
            case StillLayer::Action::Copy:
                kept = mStill.texture();
                break;
            case StillLayer::Action::Draw:
                break;
        }
        if (kept) {
            mKeptLastFrame = plan.kept;
            // These items are not drawn one by one this frame, so their areas are carried over to
            // give the still layer a full list in Drawn.
            for (std::size_t i = 0; i < plan.kept; ++i) mAreas[i] = mStill.keptArea(i);
        }
    }
    // What is drawn first may cover the whole screen with opaque pixels (the kept texture, a baked
    // backdrop): then the clear would be painted over at once. A window with bars beside its portrait
    // area clears them.
    const bool covered =
        fillsOutput && (kept || (!mItems.empty() && mItems.front().clip < 0 && mItems.front().alpha >= 1.f &&
                                 mItems.front().drawable->CoversScreen(*mContext)));
    if (!covered) {
        SDL_SetRenderDrawColor(mRenderer, Color::ToByte(bg.r), Color::ToByte(bg.g), Color::ToByte(bg.b), 255);
        SDL_RenderClear(mRenderer);
    }
    if (!camera) return;
    if (kept) mContext->DrawScreenTexture(kept, 1);
    // Goes on where the kept texture ends: with 40 items of which 30 are kept, one copy and 10
    // draws make the frame.
    DrawItems(mKeptLastFrame, mItems.size(), nullptr, mStill.Measuring());
    mStill.Drawn(mAreas);
    mContext->EndFrame();
    ++mFramesDrawn;
}

// Only a window needs presenting; offscreen, the finished frame simply stays in mSurface, where
// SaveScreenshot finds it.
void Renderer::Render() {
    if (!mRenderer) return;
    DrawScene();
    if (mWindow) SDL_RenderPresent(mRenderer);
}

// Offscreen, the surface is written as it stands, without drawing again. With a window the scene
// is redrawn in its current state, which counts as another drawn frame when there is a camera.
bool Renderer::SaveScreenshot(const std::string& path, ShotFile file) {
    if (!mRenderer) {
        Debug::LogError("no frame to write to " + path + ": nothing was drawn");
        return false;
    }
    std::string error;
    bool ok = false;
    if (mSurface) {
        ok = WritePng(mSurface, path, file, error);
    } else {
        // The back buffer after a present is undefined, so draw the last frame again and read it.
        DrawScene();
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, mWidth, mHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!shot) {
            error = SDL_GetError();
        } else {
            const SDL_Rect area{0, 0, mWidth, mHeight};
            if (SDL_RenderReadPixels(mRenderer, &area, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
                error = SDL_GetError();
            } else {
                ok = WritePng(shot, path, file, error);
            }
            SDL_FreeSurface(shot);
        }
        // Runs even when the read failed, and only after it, since presenting would make the back
        // buffer undefined again.
        SDL_RenderPresent(mRenderer);
    }
    if (ok) {
        Debug::Log("screenshot written to " + path);
    } else {
        Debug::LogError("cannot write the screenshot " + path + ": " + error);
    }
    return ok;
}

}  // namespace engine

/*
 * Draws a polyline either as evenly spaced dots or as a band of triangles. Both ways place width
 * and colour by the distance walked along the points in their own space, divided by the total
 * length, and only then map positions to world space. Everything is handed to the context in world
 * coordinates.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

std::uint64_t LineRenderer::Look() const {
    LookHash h;
    h.Add(useWorldSpace).Add(startWidth).Add(endWidth).Add(startColor).Add(endColor);
    h.Add(static_cast<const void*>(dotSprite)).Add(dotSpacing);
    if (dotSprite) h.Add(dotSprite->id());
    h.Add(static_cast<int>(mPoints.size()));
    // z is left out because Draw uses only x and y.
    for (const Vector3& p : mPoints) h.Add(p.x).Add(p.y);
    return h.value();
}

void LineRenderer::Draw(RenderContext& context, const Affine2& localToWorld) {
    if (mPoints.size() < 2) return;
    const Affine2 toWorld = useWorldSpace ? Affine2{} : localToWorld;
    // Widths are in the points' space; measure that space's scale along x.
    const float spaceScale = useWorldSpace ? 1.f : toWorld.ApplyVector({1, 0}).Magnitude();
    float total = 0;
    for (std::size_t i = 1; i < mPoints.size(); ++i) total += (mPoints[i].xy() - mPoints[i - 1].xy()).Magnitude();
    // Points that all coincide have no length, and the fractions below divide by it.
    if (total <= 0) return;
    auto at = [&](float t) {
        return std::pair{startWidth + (endWidth - startWidth) * t, Color::Lerp(startColor, endColor, t)};
    };
    if (dotSprite && dotSpacing > 0) {
        SpriteDraw d;
        d.sprite = dotSprite;
        float walked = 0;
        for (std::size_t i = 1; i < mPoints.size(); ++i) {
            const Vector2 a = mPoints[i - 1].xy(), b = mPoints[i].xy();
            const float len = (b - a).Magnitude();
            // The spacing carries on across corners: s starts at the distance left to the next
            // multiple of dotSpacing. With spacing 0.3 and 1.0 walked, 0.1 is already used, so the
            // first dot is 0.2 into this segment. The outer fmod turns a full spacing into 0.
            for (float s = std::fmod(dotSpacing - std::fmod(walked, dotSpacing), dotSpacing); s <= len;
                 s += dotSpacing) {
                const auto [w, c] = at((walked + s) / total);
                const Vector2 p = toWorld.Apply(a + (b - a) * (s / len));
                const float ws = w * spaceScale;
                d.color = c;
                context.DrawSprite(Affine2{}, {p.x - ws * 0.5f, p.y - ws * 0.5f, ws, ws}, d);
            }
            walked += len;
        }
        return;
    }
    mVertices.clear();
    float walked = 0;
    for (std::size_t i = 1; i < mPoints.size(); ++i) {
        const Vector2 a = toWorld.Apply(mPoints[i - 1].xy()), b = toWorld.Apply(mPoints[i].xy());
        // Length is taken before the transform, to match total.
        const float len = (mPoints[i].xy() - mPoints[i - 1].xy()).Magnitude();
        const auto [wa, ca] = at(walked / total);
        walked += len;
        const auto [wb, cb] = at(walked / total);
        const Vector2 dir = (b - a).Normalized();
        const Vector2 n{-dir.y, dir.x};
        const Vector2 na = n * (wa * spaceScale * 0.5f), nb = n * (wb * spaceScale * 0.5f);
        // Two triangles make the segment's quad, offset half a width to each side along its
        // normal.
        mVertices.insert(mVertices.end(),
                         {{a + na, ca}, {a - na, ca}, {b - nb, cb}, {a + na, ca}, {b - nb, cb}, {b + nb, cb}});
    }
    context.DrawTriangles(mVertices);
}

}  // namespace engine

// Draws a polyline through points in world space or in the object's local space (the aiming line).
// Width and colour run from the start to the end of the line. With a dot sprite the line is drawn
// as dots of its width, dotSpacing apart, instead of a solid band.
#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

class Sprite;

class LineRenderer : public Drawable {
public:
    bool useWorldSpace = true;
    float startWidth = 0.1f;  // in the points' space
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    Sprite* dotSprite = nullptr;
    float dotSpacing = 0.3f;

    void SetWidth(float w) { startWidth = endWidth = w; }
    void SetColor(Color c) { startColor = endColor = c; }
    int positionCount() const { return static_cast<int>(mPoints.size()); }
    void SetPositionCount(int n) { mPoints.resize(static_cast<std::size_t>(n < 0 ? 0 : n)); }
    void SetPosition(int index, Vector3 p) { mPoints.at(static_cast<std::size_t>(index)) = p; }
    Vector3 GetPosition(int index) const { return mPoints.at(static_cast<std::size_t>(index)); }
    void SetPositions(const std::vector<Vector3>& points) { mPoints = points; }

    void Draw(RenderContext& context, const Affine2& localToWorld) override;
    std::uint64_t Look() const override;

private:
    std::vector<Vector3> mPoints;
    std::vector<ColorVertex> mVertices;
};

}  // namespace engine

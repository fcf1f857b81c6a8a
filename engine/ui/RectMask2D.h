// Clips its object and everything below it to its rect transform's rect (a scroll view's viewport):
// nothing is drawn outside it and the pointer hits nothing outside it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Clipper.h"

namespace engine {

class RectMask2D : public Component, public Clipper {
public:
    bool GetWorldClipRect(Rect& world) const override;
};

}  // namespace engine

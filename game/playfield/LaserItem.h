// What the row, column and cross lasers share: their beams rest collapsed to a line (a row beam of no
// height, a column beam of no width) and flash open when a ball passes. A row beam spans the whole row
// whichever column the laser stands in; a column beam runs along the rows standing above the dead
// line. Every brick in a beam's reach takes one hit.
#pragma once

#include <string>
#include <vector>

#include "game/playfield/VolleyItem.h"

namespace engine {
class TweenAnimation;
}
class NewBrick;

class LaserItem : public VolleyItem {
protected:
    // A new Laser from its item template, its beams collapsed (see CreateFromTemplate).
    template <class Laser>
    static Laser* CreateCollapsed(const std::string& templatePath, int type);
    // Sizes a beam to the laser's cell (call once it stands in its cell).
    void FitRowBeam(engine::TweenAnimation* beam) const;
    void FitColumnBeam(engine::TweenAnimation* beam) const;
    static void CollapseRowBeam(engine::TweenAnimation* beam);
    static void CollapseColumnBeam(engine::TweenAnimation* beam);
    static void FlashRowBeam(engine::TweenAnimation* beam);
    void FlashColumnBeam(engine::TweenAnimation* beam) const;
    static void HitBricks(const std::vector<NewBrick*>& bricks);
};

template <class Laser>
Laser* LaserItem::CreateCollapsed(const std::string& templatePath, int type) {
    Laser* laser = CreateFromTemplate<Laser>(templatePath, type, "item");
    if (laser) laser->HideLaser();
    return laser;
}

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
    static Laser* CreateCollapsed(std::string_view templatePath, int type, engine::TemplatePool* pool);
    // A beam of a laser taken again from a pool: back where and as large as the template has it.
    static void ResetBeam(engine::TweenAnimation* beam);
    // Sizes a beam to the laser's cell (call once it stands in its cell).
    void FitRowBeam(engine::TweenAnimation* beam) const;
    void FitColumnBeam(engine::TweenAnimation* beam) const;
    static void CollapseRowBeam(engine::TweenAnimation* beam);
    static void CollapseColumnBeam(engine::TweenAnimation* beam);
    static void FlashRowBeam(engine::TweenAnimation* beam);
    void FlashColumnBeam(engine::TweenAnimation* beam) const;
    static void HitBricks(const std::vector<NewBrick*>& bricks);

    // The bricks of the laser's last hit, kept so that a hit reuses the list.
    std::vector<NewBrick*> mHitBricks;
};

template <class Laser>
Laser* LaserItem::CreateCollapsed(std::string_view templatePath, int type, engine::TemplatePool* pool) {
    Laser* laser = CreateFromTemplate<Laser>(templatePath, type, "item", pool);
    if (laser) laser->HideLaser();
    return laser;
}

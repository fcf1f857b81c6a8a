// The optional aiming guide of a launcher: while the player aims, a dotted line from the launcher to
// the first wall or brick a ball fired at the aimed angle would meet (a ray cast against the field's
// walls and bricks). It shows only while the setting is on; the drag line is drawn as ever beside it.
#pragma once

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"

namespace engine {
class LineRenderer;
class Physics2D;
}  // namespace engine
class Player;

class AimGuide : public engine::Component {
public:
    // Scene links, set by the screen's builder: the launcher on this object and the line under it.
    Player* mPlayer = nullptr;
    engine::GameObject* mLine = nullptr;
    engine::LineRenderer* mLineRenderer = nullptr;

    // Further than any field reaches, in world units.
    static constexpr float kReach = 20;
    // The line starts this far from the launcher's centre, past its ball and its arrow (world units).
    static constexpr float kStartGap = 0.7f;

    // Where a ball fired from `from` at `degrees` (counter-clockwise from +x) first meets a wall or
    // a brick, in world units; none when nothing is within reach.
    static std::optional<engine::Vector2> FirstHit(const engine::Physics2D& physics, engine::Vector2 from,
                                                   float degrees);

    void LateUpdate() override;

private:
    void Hide();
};

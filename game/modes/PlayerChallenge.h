// The launcher of a daily game: the one-shot launcher (its smaller balls, its longer input block),
// except that the last ball of a volley back brings the level's next floor, as in the endless game.
#pragma once

#include "game/modes/PlayerOneShot.h"

class PlayerChallenge : public PlayerOneShot {
protected:
    void VolleyOver() override { Player::VolleyOver(); }
    bool LevelFinished() const override;
};

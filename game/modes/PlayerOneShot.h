// The launcher of a one-shot level: the endless launcher firing one volley of slightly smaller balls
// (scale 0.9). It takes no aim while the volley is out, until the display ball has slid to the first
// ball back, and once the game is over; when the last ball is in, the game's result comes up instead
// of a new floor. Its speed-up works as the endless one (speed 15, balls in flight 1.8 times faster).
#pragma once

#include "game/playfield/Player.h"

class PlayerOneShot : public Player {
public:
    static constexpr float BALL_SCALE = 0.9f;

protected:
    void VolleyOver() override;
    bool InputBlocked() const override;
    float BallScale() const override { return BALL_SCALE; }
    // The level's game is won and over: no more aiming.
    virtual bool LevelFinished() const;
};

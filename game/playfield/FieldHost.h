// The root controller as the play field sees it. It hands out the board, launcher and screen of the
// mode being played (deciding by the game mode in one place, ScreenOf), keeps the launch speed and
// the ball skins, and shows the field's effects. The field reaches it through Current(), which the
// root controller sets while it lives; the play field includes nothing of the modes or the interface.
#pragma once

#include <vector>

#include "common/Define.h"
#include "engine/core/Vector.h"

namespace engine {
class Sprite;
}
class BoardScreen;
class FieldBoard;
class FieldScreen;
class Player;

class FieldHost {
public:
    static constexpr int DEFAULT_BALL_SPEED = 8;
    static constexpr int MAX_BALL_SPEED = 15;

    virtual ~FieldHost();

    // The host of the field, or none.
    static FieldHost* Current() { return sCurrent; }

    // The screen of a mode; none for a mode whose screen is not there.
    virtual FieldScreen* ScreenOf(GameMode mode) const = 0;
    // The mode being played.
    virtual GameMode ActiveMode() const = 0;
    // The endless screen, which the endless board reports to.
    virtual BoardScreen* EndlessScreen() const = 0;

    // The screen, board and launcher of the mode being played; a mode without its screen is logged.
    FieldScreen* ActiveScreen() const;
    FieldBoard* ActiveBoard() const;
    Player* ActivePlayer() const;

    virtual int BallSpeed() const = 0;
    virtual void SetBallSpeed(int speed) = 0;
    virtual const std::vector<engine::Sprite*>& Skins() const = 0;

    // The effects the cell objects show (a brick's burst is its screen's: FieldScreen::ShowBrickBreak).
    virtual void ShowAddBallBreakEffect(engine::Vector3 position) = 0;
    virtual void ShowAddCoinBreakEffect(engine::Vector3 position) = 0;
    virtual void ShowBomb(engine::Vector3 position) = 0;
    virtual void ShowRowLaserEffect(engine::Vector3 position) = 0;
    virtual void ShowColumnEffect(engine::Vector3 position) = 0;
    virtual void ShowCrossLaserEffert(engine::Vector3 position) = 0;

protected:
    // The host signs in when it is made and out when it goes.
    static void SignIn(FieldHost* host) { sCurrent = host; }
    static void SignOut(const FieldHost* host);

private:
    static inline FieldHost* sCurrent = nullptr;
};

// The host's active screen, board and launcher, or none when there is no host.
FieldScreen* ActiveFieldScreen();
FieldBoard* ActiveFieldBoard();
Player* ActiveFieldPlayer();

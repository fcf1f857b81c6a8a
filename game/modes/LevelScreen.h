// The game screen of a level board, as the board sees it: the score and remaining rows to show,
// whether a pop-up floats over it, and whether its game is already won and over.
#pragma once

class LevelScreen {
public:
    virtual ~LevelScreen() = default;

    // Shows the remaining rows and the score, rolling up to it when runProgress is set.
    virtual void UpdateState(int currentScore, int remainRow, bool runProgress) = 0;
    // A pop-up floats over the screen.
    virtual bool GetPauseState() const = 0;
    virtual bool IsGameFinished() const = 0;
};

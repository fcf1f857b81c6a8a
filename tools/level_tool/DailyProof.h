// A daily level played to its end headless on the real game scene by the bot at its strongest: before
// every volley it tries each candidate aim on a copy of the running game (a forked process, so the
// copy is the board exactly as it stands, down to the random state), keeps the aim whose volley
// leaves the board best (a win first, never a loss, then the least brick strength left with no brick
// near the dead line) and shoots it on the game itself. The copies play exactly what the game would,
// so the game then does what its best copy did. A game is reproducible: it depends on the level alone.
#pragma once

#include <string>

#include "tools/level_tool/HeadlessGame.h"

class UIGameChallenge;

struct DailyOutcome {
    bool won = false;
    int volleys = 0;
    // The closest the bricks came to the dead line: the fewest moves of the board the lowest brick
    // still had before reaching it, over the whole game (0: a brick reached it).
    int margin = 0;
};

class DailyProof {
public:
    // A brick this many floors below the newest floor stands on the dead line.
    static constexpr int kDeadLineDepth = 10;
    // A level not won after this many volleys counts as lost.
    static constexpr int kMaxVolleys = 80;

    explicit DailyProof(const std::string& storeFolder);

    DailyOutcome Play(int levelId, const std::string& types, const std::string& values);

private:
    // Runs the volley just fired until its balls are back and the board has come down (or the game
    // is won or lost).
    void FinishVolley();
    void Shoot(float angle);
    // How good the board is for the bot now; higher is better.
    double Value() const;
    // The value the board would have after a volley at angle, played on a forked copy.
    double TryAim(float angle);
    float BestAim();
    // Floors between the newest floor and the lowest live brick.
    int LowestDepth() const;
    bool Lost() const;
    bool Won() const;
    UIGameChallenge& Game() const;

    HeadlessGame mGame;
};

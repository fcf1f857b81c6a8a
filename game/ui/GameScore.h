// The endless game's score as the screens around play show it: how a lost game ended (its score,
// the best score of all games with this one counted, and whether this game set that best), and the
// best score's line.
#pragma once

#include <string>

struct FinalScore {
    int score = 0;
    int best = 0;
    bool newBest = false;
};

// A game sets the best when it ends above the best that stood before it began.
inline FinalScore MakeFinalScore(int score, int bestBeforeGame, int bestNow) {
    return {score, bestNow, score > bestBeforeGame};
}

// "Best :  12", as the game's head-up display and home show it.
inline std::string BestScoreText(int best) { return "Best :  " + std::to_string(best); }

#include "game/data/GameSaveData.h"

void GameSaveData::ReportUnusable(const std::string& key, const std::string& text, const Problems& problems,
                                  bool usable, std::string* error) {
    std::string what;
    for (const std::string& problem : problems) what += (what.empty() ? "" : "; ") + problem;
    if (error) *error = what;
    // The text is kept whole, in the log and beside the store, so nothing the player had is lost with
    // the fall-back: the record is written back fitted soon after.
    std::string kept;
    if (engine::PlayerPrefs::IsOpen()) {
        const auto path = engine::PlayerPrefs::Store().KeepBeside(key, text);
        if (!path.empty()) kept = " (kept in " + path.string() + ")";
    }
    if (usable) {
        engine::Debug::LogWarning("stored \"" + key + "\" has values the game cannot use (" + what +
                                  "); kept what reads well. It held: " + text + kept);
    } else {
        engine::Debug::LogWarning("stored \"" + key + "\" cannot be read (" + what +
                                  "); using defaults. It held: " + text + kept);
    }
}

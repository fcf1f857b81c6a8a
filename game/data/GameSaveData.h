// The one gateway between the game and the preferences store: every record is saved as JSON text
// under its key and the store is flushed at once. Text that cannot be read is logged and reads as
// absent, so every record falls back to its defaults and the game goes on.
#pragma once

#include <optional>
#include <string>

#include "common/Singleton.h"
#include "engine/core/Log.h"
#include "engine/store/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"

class GameSaveData : public Singleton<GameSaveData> {
public:
    template <class T>
    void Save(const std::string& key, const T& value) {
        engine::PlayerPrefs::SetString(key, engine::JsonRecord::ToText(value));
        engine::PlayerPrefs::Save();
    }

    // The parsed value; none when the key is absent (no parsing then) or its text cannot be read.
    // With error given, a failure is reported there instead of logged.
    template <class T>
    std::optional<T> Load(const std::string& key, std::string* error = nullptr) {
        const std::string text = GetData(key);
        if (text.empty()) return std::nullopt;
        T value{};
        std::string problem;
        if (engine::JsonRecord::FromText(text, value, &problem)) return value;
        if (error) {
            *error = problem;
            engine::Debug::LogWarning("stored \"" + key + "\" held: " + text);
        } else {
            // The text goes to the log whole, so nothing the player had is lost with the fall-back.
            engine::Debug::LogWarning("stored \"" + key + "\" cannot be read (" + problem +
                                      "); using defaults. It held: " + text);
        }
        return std::nullopt;
    }

    std::string GetData(const std::string& key) { return engine::PlayerPrefs::GetString(key); }
    bool Exist(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }
};

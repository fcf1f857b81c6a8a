// The one gateway between the game and the preferences store: every record is saved as JSON text
// under its key and handed to the store's writer at once. Stored text is never trusted: it is
// salvaged (what reads well is kept), fitted into the record's limits (StoredLimits), and whenever
// something was wrong with it the text is logged and kept in a file beside the store before anything
// can write over it. Text that cannot be used at all reads as absent, so the record falls back to its
// defaults and the game goes on.
#pragma once

#include <optional>
#include <string>

#include "common/Singleton.h"
#include "engine/core/Log.h"
#include "engine/store/JsonRecord.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SaveWork.h"

class GameSaveData : public Singleton<GameSaveData> {
public:
    using Problems = engine::JsonRecord::Problems;
    // The fit of a value that has no limits.
    struct NoFit {
        template <class T>
        void operator()(T&, Problems&) const {}
    };

    // The operations keep no state of their own, so they are static: the fuzz targets call them
    // without a scene.
    template <class T>
    static void Save(const std::string& key, const T& value) {
        Set(key, value);
        Flush();
    }
    // Set several keys, then Flush once: they reach the disk together or not at all.
    template <class T>
    static void Set(const std::string& key, const T& value) {
        const engine::save_work::Scope saving;
        engine::PlayerPrefs::SetString(key, engine::JsonRecord::ToText(value));
    }
    static void Flush() {
        const engine::save_work::Scope saving;
        engine::PlayerPrefs::Save();
    }

    // The stored value, salvaged and fitted by fit(value, problems); none when the key is absent (no
    // parsing then) or its text cannot be used at all. With error given, what was wrong is reported
    // there too (empty when nothing was).
    template <class T, class Fit = NoFit>
    static std::optional<T> Load(const std::string& key, Fit fit = {}, std::string* error = nullptr) {
        const std::string text = GetData(key);
        if (text.empty()) return std::nullopt;
        T value{};
        Problems problems;
        const bool usable = engine::JsonRecord::SalvageText(text, value, problems);
        if (usable) fit(value, problems);
        if (!problems.empty()) ReportUnusable(key, text, problems, usable, error);
        if (!usable) return std::nullopt;
        return value;
    }
    template <class T>
    static std::optional<T> Load(const std::string& key, std::string* error) {
        return Load<T>(key, NoFit{}, error);
    }

    static std::string GetData(const std::string& key) { return engine::PlayerPrefs::GetString(key); }
    static bool Exist(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }

private:
    static void ReportUnusable(const std::string& key, const std::string& text, const Problems& problems, bool usable,
                               std::string* error);
};

// The game's preferences: a static facade, named as engine users know it, over the one open
// PrefsStore of the data folder. Open it once at start-up; using it while closed is a programming error.
// Save returns at once (the store's writer thread does the disk work); Close waits for the last write.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/PrefsStore.h"

namespace engine {

class PlayerPrefs {
public:
    // Binds the facade to the store of a folder; a store already open is saved and closed first.
    static void Open(const std::filesystem::path& folder, PrefsStore::Access access = PrefsStore::Access::Exclusive);
    // Saves what is pending and unbinds. Safe to call when nothing is open.
    static void Close();
    static bool IsOpen();
    static PrefsStore& Store();

    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Hands the store to its writer; false when this run cannot save (PrefsStore::CanSave).
    static bool Save();
};

}  // namespace engine

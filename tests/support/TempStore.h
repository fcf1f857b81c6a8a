// A preferences store in a fresh temporary folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <string>

#include "engine/store/PlayerPrefs.h"

class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bf-test-XXXXXX").string();
        mFolder = mkdtemp(pattern.data());
        engine::PlayerPrefs::Open(mFolder);
    }
    ~TempStore() {
        engine::PlayerPrefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(mFolder, ec);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    const std::filesystem::path& folder() const { return mFolder; }
    // Closes and reopens the store from disk, as a new run of the game would.
    void Reopen() {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(mFolder);
    }

private:
    std::filesystem::path mFolder;
};

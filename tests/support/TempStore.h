// A preferences store in a fresh temporary folder for one test, removed afterwards.
#pragma once

#include <filesystem>

#include "engine/store/PlayerPrefs.h"
#include "support/TempFolder.h"

class TempStore {
public:
    TempStore() { engine::PlayerPrefs::Open(mFolder.Path()); }
    ~TempStore() { engine::PlayerPrefs::Close(); }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    const std::filesystem::path& folder() const { return mFolder.Path(); }
    // Closes and reopens the store from disk, as a new run of the game would.
    void Reopen() {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(mFolder.Path());
    }

private:
    testsupport::TempFolder mFolder;
};

/*
 * Forwards static preference calls to one process-wide PrefsStore, which exists only between Open
 * and Close. Calls that need a store fetch it through Bound, or through Store for direct access.
 * Setting and deleting change only the store in memory; Save, or Close for pending changes, hands
 * them over for writing.
 */
#include "engine/store/PlayerPrefs.h"

#include <cassert>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A null pointer is the closed state. The static is built on first use, so callers don't depend on
// initialisation order across source files.
std::unique_ptr<PrefsStore>& Current() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

// A call while closed is a bug in the caller; release builds log it and answer as an empty store
// rather than crash the game.
PrefsStore* Bound(const char* operation) {
    PrefsStore* store = Current().get();
    assert(store && "PlayerPrefs used before PlayerPrefs::Open");
    if (!store) Debug::LogError(std::string("PlayerPrefs::") + operation + " called while no store is open");
    return store;
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& folder, PrefsStore::Access access) {
    // The old store must be gone before the new one is constructed, or reopening the same folder
    // would meet this process's own lock.
    Close();
    Current() = std::make_unique<PrefsStore>(folder, access);
}

void PlayerPrefs::Close() {
    auto& store = Current();
    if (store && store->IsDirty() && store->CanSave()) store->Commit();
    store.reset();  // waits for the last write
}

bool PlayerPrefs::IsOpen() { return Current() != nullptr; }

PrefsStore& PlayerPrefs::Store() {
    PrefsStore* store = Current().get();
    assert(store && "PlayerPrefs::Store before PlayerPrefs::Open");
    return *store;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    PrefsStore* store = Bound("GetString");
    return store ? store->GetString(key, fallback) : std::string(fallback);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (PrefsStore* store = Bound("SetString")) store->SetString(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    PrefsStore* store = Bound("HasKey");
    return store && store->HasKey(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    if (PrefsStore* store = Bound("DeleteKey")) store->DeleteKey(key);
}

void PlayerPrefs::DeleteAll() {
    if (PrefsStore* store = Bound("DeleteAll")) store->DeleteAll();
}

bool PlayerPrefs::Save() {
    PrefsStore* store = Bound("Save");
    if (!store || !store->CanSave()) return false;
    store->Commit();
    return true;
}

}  // namespace engine

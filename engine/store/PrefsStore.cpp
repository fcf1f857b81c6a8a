/*
 * Holds the preferences in a sorted in-memory map and mirrors them to one JSON file. Construction
 * first settles whether this run may save, by taking the folder lock and probing for write access,
 * and only then loads, since the handling of an unusable file depends on that lock. Edits touch
 * the map and mark it dirty; Commit hands the writer a snapshot, and Flush also waits for the
 * outcome. A non-empty mNoSaving turns saving off, and nothing clears it for the life of the
 * store.
 */
#include "engine/store/PrefsStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/core/MoveAside.h"
#include "engine/store/AtomicFile.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The shift turns bytes into whole megabytes: 16u << 20 is 16777216 bytes, printed as 16.
std::string BiggerThanCap() {
    return "bigger than the " + std::to_string(PrefsStore::kMaxFileBytes >> 20) + " MB a store may hold; not read";
}

}  // namespace

// The writer is built from mFolder because the parameter has been moved from by then; this needs
// mFolder to stay declared before mWriter in the class.
PrefsStore::PrefsStore(fs::path folder, Access access)
    : mFolder(std::move(folder)), mAccess(access), mWriter(mFolder, std::string(kFileName), kMaxFileBytes) {
    // mLock stays empty here, which MoveAside later reads as "not the owner".
    if (mAccess == Access::ReadOnly) {
        mNoSaving = "opened read only";
    } else {
        std::error_code ec;
        fs::create_directories(mFolder, ec);
        // Not fatal by itself: the lock and the write probe below decide whether this run saves.
        if (ec) Debug::LogWarning("PrefsStore: cannot create folder " + mFolder.string() + ": " + ec.message());
        mLock.emplace(mFolder);
        const bool held = mLock->Held();
        // errno is read only right after a failed access call. Zero therefore means either
        // writable or not held, which is why the last failure branch tests held as well.
        const int writeError = held && ::access(mFolder.c_str(), W_OK) != 0 ? errno : 0;
        if (mLock->state() == FolderLock::State::InUse) {
            mNoSaving = "the folder " + mFolder.string() + " is " + mLock->Problem();
            Debug::LogWarning("PrefsStore: " + mNoSaving + "; this store reads it but does not save");
        } else if (mLock->Refused()) {
            mNoSaving = mLock->Problem();
            Debug::LogError("PrefsStore: " + mNoSaving + "; this run does not save. To fix it, remove '" +
                            (mFolder / FolderLock::kFileName).string() + "', which is not a lock file this game made");
        } else if (!held || writeError != 0) {
            mNoSaving =
                held ? "cannot write into " + mFolder.string() + ": " + std::strerror(writeError) : mLock->Problem();
            Debug::LogError("PrefsStore: " + mNoSaving +
                            "; this run does not save. To fix it, give your user write access to the folder again (a "
                            "run under sudo may have left it owned by root), e.g. chown -R $(id -un) '" +
                            mFolder.string() + "' && chmod u+rwx '" + mFolder.string() + "'");
        } else {
            // Holding the lock, no other writer is alive: every temp file left is from a dead run.
            AtomicFile::RemoveStaleTemps(mFolder, kFileName);
        }
    }
    // Runs even when saving is off, so the values can still be read; it may also set mNoSaving
    // itself.
    Load();
}

// Every early return leaves the map empty. Loading does not set mDirty, even when values were
// salvaged, so their new form reaches the file only with a later commit.
void PrefsStore::Load() {
    const fs::path path = FilePath();
    // Not through a link, and a FIFO in the file's place cannot hang the start.
    DataFile::Text file = DataFile::Read(path, kMaxFileBytes);
    switch (file.status) {
        case DataFile::Text::Status::Missing:
            return;
        case DataFile::Text::Status::Refused:
            // The content was not seen and may be good, so the file stays in place and saving is
            // turned off instead.
            return KeepUnreadable(file.problem);
        case DataFile::Text::Status::TooBig:
            return MoveAside(BiggerThanCap());
        case DataFile::Text::Status::Read:
            break;
    }
    const std::string text = std::move(file.text);

    StoreText::Parsed parsed = StoreText::Parse(text);
    if (!parsed.readable) return MoveAside(parsed.problem);
    for (const std::string& key : parsed.salvaged) {
        Debug::LogWarning("PrefsStore: the value of \"" + key + "\" in " + path.string() +
                          " is not a string; kept as its JSON text");
    }
    mValues = StoreText::Share(std::move(parsed.values));
}

void PrefsStore::KeepUnreadable(const std::string& reason) {
    const std::string path = FilePath().string();
    mNoSaving = "cannot read " + path + ": " + reason;
    const std::string kept = ". The file is kept as it is and this run does not save, so nothing in it is lost. ";
    // Asked again only to choose the advice: a refused path needs a regular file put there,
    // anything else is treated as a matter of permissions.
    if (!DataFile::Refusal(path).empty()) {
        Debug::LogError("PrefsStore: " + mNoSaving + kept + "To fix it, put the store itself in its place: '" + path +
                        "' must be a regular file of the folder");
        return;
    }
    Debug::LogError("PrefsStore: " + mNoSaving + kept +
                    "To fix it, give your user read and write access to it again (a run under sudo may have left it "
                    "owned by root), e.g. chown $(id -un) '" +
                    path + "' && chmod u+rw '" + path + "'");
}

void PrefsStore::MoveAside(const std::string& reason) {
    const fs::path path = FilePath();
    // In each of these cases the constructor has already set mNoSaving, so no save of this store
    // replaces the file left behind.
    if (!mLock || !mLock->Held()) {
        // Not this store's file to move: its owner deals with it.
        Debug::LogWarning("PrefsStore: " + path.string() + " is unusable (" + reason + "); reading it as empty");
        return;
    }
    const fs::path aside = AsideName(path, "corrupt");
    std::error_code ec;
    // When the rename works, mNoSaving is left alone, so a store that could save writes a fresh
    // file at the old path.
    fs::rename(path, aside, ec);
    if (ec) {
        // The bytes cannot be kept aside, so the next save must not replace them.
        mNoSaving = path.string() + " is unusable (" + reason + ") and could not be moved aside: " + ec.message();
        Debug::LogError("PrefsStore: " + mNoSaving + "; this run does not save");
        return;
    }
    Debug::LogWarning("PrefsStore: " + path.string() + " is unusable (" + reason + "); moved to " + aside.string() +
                      ", starting with an empty store");
}

std::string PrefsStore::GetString(std::string_view key, std::string_view fallback) const {
    auto it = mValues.find(key);
    return it != mValues.end() ? *it->second : std::string(fallback);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    // A new text each time: a snapshot handed to the writer still holds the old one.
    auto text = std::make_shared<const std::string>(value);
    auto it = mValues.find(key);
    if (it == mValues.end()) {
        mValues.emplace(std::string(key), std::move(text));
    } else {
        it->second = std::move(text);
    }
    // Set even when the new value equals the old one; the texts are not compared.
    mDirty = true;
}

StoreText::Values PrefsStore::Values() const {
    StoreText::Values values;
    for (const auto& [key, value] : mValues) values.emplace(key, *value);
    return values;
}

bool PrefsStore::HasKey(std::string_view key) const { return mValues.find(key) != mValues.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = mValues.find(key);
    // Deleting an absent key is no change and leaves mDirty as it was.
    if (it == mValues.end()) return;
    mValues.erase(it);
    mDirty = true;
}

void PrefsStore::DeleteAll() {
    if (mValues.empty()) return;
    mValues.clear();
    mDirty = true;
}

// The snapshot copies the keys and the shared pointers, not the value texts. A cleared mDirty
// means handed over, not yet written. There is no check for changes, so a commit on an unchanged
// store still submits.
void PrefsStore::Commit() {
    if (!CanSave()) return;
    mLastTicket = mWriter.Submit(mValues);
    ++mCommits;
    mDirty = false;
}

bool PrefsStore::Flush() {
    if (!CanSave()) {
        Debug::LogWarning("PrefsStore: not saving " + FilePath().string() + ": " + mNoSaving);
        return false;
    }
    Commit();
    // The wait ends once a write covering this ticket is done, and its result is that of the
    // newest finished write.
    if (mWriter.WaitFor(mLastTicket)) return true;
    mDirty = true;  // still to be saved
    return false;
}

void PrefsStore::WaitForWrites() { mWriter.WaitForAll(); }

fs::path PrefsStore::KeepBeside(const std::string& label, std::string_view text) {
    // Only the access mode is tested, not CanSave: an exclusive store that cannot save its own
    // file still tries to keep the copy.
    if (mAccess == Access::ReadOnly) return {};
    fs::path kept = AtomicFile::WriteNew(mFolder, label + ".unreadable-" + AsideTimestamp(), text);
    if (kept.empty()) Debug::LogError("PrefsStore: cannot keep a copy of an unusable text in " + mFolder.string());
    return kept;
}

}  // namespace engine

// The preferences store: a flat map of string keys to string values kept in one file, prefs.json, in
// a folder that one running game owns (FolderLock). Saving hands a snapshot to a writer thread that
// replaces the file atomically, so a crash leaves the old or the new store, never a torn one. Bad
// files and I/O failures are logged, never thrown, and never cost the player a file that could not be
// read: only a file that was read and does not parse is moved aside.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/FolderLock.h"
#include "engine/store/StoreText.h"
#include "engine/store/StoreWriter.h"

namespace engine {

class PrefsStore {
public:
    static constexpr std::string_view kFileName = "prefs.json";
    // A store is a few kilobytes of records; a bigger file is not the game's and is set aside unread.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    enum class Access {
        Exclusive,  // owns the folder while it lives; a folder in use by another game is read only
        ReadOnly,   // reads the folder as it is and never writes anything into it
    };

    // Opens the store of a folder, creating the folder if it is missing. A missing file is an empty
    // store. A file that was read and is not a JSON object (or is bigger than kMaxFileBytes) is moved
    // aside as "prefs.json.corrupt-YYYYMMDD-HHMMSS" and the store starts empty; values that are not
    // strings are kept as their JSON text. A file that cannot be read (permissions, I/O) is left
    // where it is, the log says how to fix it, and this store does not save.
    explicit PrefsStore(std::filesystem::path folder, Access access = Access::Exclusive);

    // Waits for the snapshots already handed to the writer; what was never handed over is dropped,
    // as after a crash.
    ~PrefsStore() = default;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // An absent key reads as the empty string (or as fallback).
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Hands a snapshot of every value to the writer and returns at once: the frame thread's save.
    // All keys set before one commit reach the disk together or not at all.
    void Commit();
    // Commits and waits for the write. On failure logs (see SaveFailureReport) and returns false; the
    // in-memory values are kept and the file on disk is left as it was.
    bool Flush();
    // Blocks until every committed snapshot has been written (or has failed).
    void WaitForWrites();

    // False when this run cannot save: the folder is in use, read only, or its store unreadable.
    bool CanSave() const { return mNoSaving.empty(); }
    const std::string& WhyNotSaving() const { return mNoSaving; }
    // True when another running game holds the folder; FolderHolder says which ("process 1234").
    bool FolderInUse() const { return mLock && mLock->state() == FolderLock::State::InUse; }
    std::string FolderHolder() const { return FolderInUse() ? mLock->Holder() : std::string(); }
    // Snapshots handed to the writer so far.
    std::uint64_t CommitCount() const { return mCommits; }

    // Keeps a text the game could not use in a new file beside the store, "<label>.unreadable-<time>",
    // so that nothing the player had is lost when it is replaced. Returns the file's path, or empty.
    std::filesystem::path KeepBeside(const std::string& label, std::string_view text);

    // True when something changed since the last commit (or since opening).
    bool IsDirty() const { return mDirty; }
    const std::filesystem::path& Folder() const { return mFolder; }
    std::filesystem::path FilePath() const { return mFolder / kFileName; }
    // A copy of every key and value.
    StoreText::Values Values() const;

    // The file's text for the current values: one JSON object, one key per line, keys sorted.
    std::string ToText() const { return StoreText::Write(mValues); }

private:
    void Load();
    void MoveAside(const std::string& reason);
    void KeepUnreadable(const std::string& reason);

    std::filesystem::path mFolder;
    Access mAccess;
    std::optional<FolderLock> mLock;  // outlives the writer: its last write is still the owner's
    StoreText::Shared mValues;        // sorted keys: a stable, diffable file
    std::string mNoSaving;            // why this store does not save; empty when it does
    bool mDirty = false;
    std::uint64_t mCommits = 0;
    std::uint64_t mLastTicket = 0;
    StoreWriter mWriter;
};

}  // namespace engine

// The preferences store: a flat map of string keys to string values kept in one file, prefs.json, in
// a folder. Flush replaces the file atomically (temp file, fsync, rename, fsync folder), so a crash
// leaves the old or the new store, never a torn one. Bad files and I/O failures are logged, never thrown.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class PrefsStore {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    // Opens the store of a folder, creating the folder if it is missing. A missing file is an empty
    // store; a file that cannot be read, is not JSON, or is not an object of strings is moved aside
    // as "prefs.json.corrupt-YYYYMMDD-HHMMSS" (old bytes kept), logged, and the store starts empty.
    explicit PrefsStore(std::filesystem::path folder);

    // Does not write: what has not been flushed is dropped, as after a crash.
    ~PrefsStore() = default;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // An absent key reads as the empty string (or as fallback).
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the whole store to disk. On failure logs an error and returns false; the in-memory
    // values are kept and the file on disk is left as it was.
    bool Flush();

    // True when something changed since the last successful flush (or since opening).
    bool IsDirty() const { return mDirty; }
    const std::filesystem::path& Folder() const { return mFolder; }
    std::filesystem::path FilePath() const { return mFolder / kFileName; }
    const std::map<std::string, std::string, std::less<>>& Values() const { return mValues; }

    // The file's text for the current values: one JSON object, one key per line, keys sorted.
    std::string ToText() const;

private:
    void Load();
    void MoveAside(const std::string& reason);

    std::filesystem::path mFolder;
    std::map<std::string, std::string, std::less<>> mValues;  // sorted keys: a stable, diffable file
    bool mDirty = false;
};

}  // namespace engine

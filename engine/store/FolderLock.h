// An exclusive lock on a data folder for as long as the object lives, so that two games never write
// one store. It is a kernel lock (flock) on a lock file in the folder: the kernel drops it when the
// process ends, however it ends, so a crash or a kill never leaves the folder locked.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* kFileName = "prefs.lock";

    enum class State {
        Held,    // this process owns the folder
        InUse,   // another process holds the lock
        Failed,  // the lock file could not be opened or locked (see Problem)
    };

    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return mState; }
    bool Held() const { return mState == State::Held; }
    // Why the lock is not held: "in use by process 1234", or the system's error.
    const std::string& Problem() const { return mProblem; }
    // Who holds the folder when it is in use: "process 1234", or "another process".
    const std::string& Holder() const { return mHolder; }
    // Not held because the lock file's name is taken by something that is not a regular file (a link,
    // a FIFO, a folder): it is neither followed nor used, and removing it lets the next start lock.
    bool Refused() const { return mRefused; }

private:
    int mFd = -1;
    State mState = State::Failed;
    std::string mProblem;
    std::string mHolder;
    bool mRefused = false;
};

}  // namespace engine

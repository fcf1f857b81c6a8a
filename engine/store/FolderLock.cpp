#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/DataFile.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    // Never through a link or into a FIFO planted in its place: the lock file is truncated below.
    DataFile file = DataFile::Open(path, DataFile::Mode::ReadWrite);
    // A lock file left by another user (a run under sudo) still locks: flock needs no write access.
    if (!file.IsOpen() && file.Error() == EACCES) file = DataFile::Open(path, DataFile::Mode::Read);
    if (!file.IsOpen()) {
        mRefused = !DataFile::Refusal(path).empty();
        mProblem = "cannot open " + path.string() + ": " + file.Problem();
        return;
    }
    mFd = file.Release();
    int result = 0;
    do {
        result = ::flock(mFd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        mState = State::Held;
        // The holder's process id, for the message another start shows; the lock does not depend on it.
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(mFd, 0) == 0) (void)!::pwrite(mFd, pid.data(), pid.size(), 0);
        return;
    }
    const int error = errno;
    if (error == EWOULDBLOCK) {
        mState = State::InUse;
        char text[32] = {};
        const ssize_t n = ::pread(mFd, text, sizeof text - 1, 0);
        const std::string holder = n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
        const std::size_t end = holder.find_first_not_of("0123456789");
        const std::string pid = holder.substr(0, end);
        mHolder = pid.empty() ? "another process" : "process " + pid;
        mProblem = "in use by " + mHolder;
    } else {
        mProblem = "cannot lock " + path.string() + ": " + std::strerror(error);
    }
    ::close(mFd);
    mFd = -1;
}

FolderLock::~FolderLock() {
    if (mFd >= 0) ::close(mFd);  // closing the last descriptor releases the lock
}

}  // namespace engine

#include "engine/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / kFileName;
    mFd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file left by another user (a run under sudo) still locks: flock needs no write access.
    if (mFd < 0 && errno == EACCES) mFd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (mFd < 0) {
        mProblem = "cannot open " + path.string() + ": " + std::strerror(errno);
        return;
    }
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

/*
 * Opens files by descriptor and hands back either a usable regular file or an error number with a
 * readable reason. Every open goes through Open, which checks the kind of what it actually opened
 * before giving the descriptor to the object; Read and Append build on it, and ReadOrWarn builds
 * on Read. The object owns its descriptor and closes it on destruction unless Release or a move
 * has taken it away. Failures are returned as values, so a caller tests IsOpen or the status
 * before using the result.
 */
#include "engine/core/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// An empty result means a regular file, so callers can treat any text as a refusal. The symbolic
// link case can only come from lstat, since fstat describes what was opened.
std::string KindRefusal(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISLNK(mode)) return "a symbolic link (not followed)";
    if (S_ISDIR(mode)) return "a folder, not a regular file";
    if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
    return "not a regular file";
}

int OpenFlags(DataFile::Mode mode) {
    switch (mode) {
        case DataFile::Mode::Read:
            return O_RDONLY;
        case DataFile::Mode::Append:
            return O_WRONLY | O_APPEND | O_CREAT;
        case DataFile::Mode::ReadWrite:
            return O_RDWR | O_CREAT;
        case DataFile::Mode::CreateNew:
            return O_WRONLY | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

}  // namespace

DataFile DataFile::Open(const std::filesystem::path& path, Mode mode, Links links) {
    DataFile file;
    // Non-blocking only for the open itself: a FIFO would otherwise wait for a writer or a reader.
    int flags = OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK;
    if (links == Links::Refuse) flags |= O_NOFOLLOW;
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Saved before Refusal runs, because its lstat may overwrite errno.
        file.mError = errno;
        // ELOOP (a link), ENXIO (a FIFO nobody reads), EISDIR...: said by what is there.
        std::string refusal = file.mError == EEXIST ? std::string() : Refusal(path);
        // Refusal looks at the link itself, yet under Follow a link is allowed and the failure
        // lies beyond it. Dropping the text lets the system's error show instead, such as a
        // missing target.
        if (links == Links::Follow && refusal.starts_with("a symbolic link")) refusal.clear();
        file.mProblem = refusal.empty() ? std::strerror(file.mError) : std::move(refusal);
        return file;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        file.mError = errno;
        file.mProblem = std::strerror(file.mError);
        ::close(fd);
        return file;
    }
    // Checked on the open descriptor rather than the path, so the answer holds for this very file
    // even if the name is replaced meanwhile. EINVAL keeps Missing() false, so Read reports
    // Refused.
    if (!S_ISREG(info.st_mode)) {
        file.mError = EINVAL;
        file.mProblem = KindRefusal(info.st_mode);
        ::close(fd);
        return file;
    }
    // Clears only the non-blocking bit; the other status flags, such as O_APPEND, stay as opened.
    const int status = ::fcntl(fd, F_GETFL);
    if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    file.mFd = fd;
    file.mError = 0;
    file.mSize = static_cast<std::uint64_t>(info.st_size);
    return file;
}

DataFile::~DataFile() {
    if (mFd >= 0) ::close(mFd);
}

// Leaves -1 in the source, so only one of the two objects closes the descriptor.
DataFile::DataFile(DataFile&& other) noexcept
    : mFd(std::exchange(other.mFd, -1)),
      mError(other.mError),
      mProblem(std::move(other.mProblem)),
      mSize(other.mSize) {}

DataFile& DataFile::operator=(DataFile&& other) noexcept {
    if (this != &other) {
        if (mFd >= 0) ::close(mFd);
        mFd = std::exchange(other.mFd, -1);
        mError = other.mError;
        mProblem = std::move(other.mProblem);
        mSize = other.mSize;
    }
    return *this;
}

int DataFile::Release() { return std::exchange(mFd, -1); }

// One write may take fewer bytes than asked, so it goes on from where the last stopped. After a
// failure the bytes already written stay in the file; empty input succeeds without a system call.
bool DataFile::Write(std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(mFd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            mError = errno;
            mProblem = std::strerror(mError);
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

DataFile::Text DataFile::Read(const std::filesystem::path& path, std::size_t maxBytes, Links links) {
    Text result;
    const std::string tooBig = "bigger than the " + std::to_string(maxBytes) + " bytes it may hold";
    DataFile file = Open(path, Mode::Read, links);
    if (!file.IsOpen()) {
        result.status = file.Missing() ? Text::Status::Missing : Text::Status::Refused;
        result.problem = file.Problem();
        return result;
    }
    if (file.Size() > maxBytes) {
        result.status = Text::Status::TooBig;
        result.problem = tooBig;
        return result;
    }
    result.text.reserve(static_cast<std::size_t>(file.Size()));
    char buffer[64 * 1024];
    // The size seen at opening may be out of date, so the cap is tested again as data arrives.
    // With a cap of 100000 and full 65536-byte reads, the text grows to 65536, then 131072, and
    // the loop stops. A text of exactly maxBytes takes one more read to confirm the end.
    while (result.text.size() <= maxBytes) {
        const ssize_t n = ::read(file.mFd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = Text::Status::Refused;
            result.problem = std::strerror(errno);
            result.text.clear();
            return result;
        }
        if (n == 0) break;
        result.text.append(buffer, static_cast<std::size_t>(n));
    }
    if (result.text.size() > maxBytes) {
        result.status = Text::Status::TooBig;
        result.problem = tooBig;
        result.text.clear();
        return result;
    }
    result.status = Text::Status::Read;
    return result;
}

std::optional<std::string> DataFile::ReadOrWarn(const std::filesystem::path& path, std::size_t maxBytes,
                                                std::string_view who, Links links) {
    Text file = Read(path, maxBytes, links);
    if (file.Ok()) return std::move(file.text);
    if (file.status != Text::Status::Missing) {
        Debug::LogWarning(std::string(who) + ": " + path.string() + " is not read (" + file.problem + ")");
    }
    return std::nullopt;
}

bool DataFile::Append(const std::filesystem::path& path, std::string_view bytes, std::string& problem) {
    DataFile file = Open(path, Mode::Append);
    if (file.IsOpen() && file.Write(bytes)) return true;
    // Covers both failures: Open and Write each leave their reason in the same field.
    problem = file.Problem();
    return false;
}

// Uses lstat so that a link is reported as a link. Empty also when nothing can be examined there,
// in which case Open falls back to the system's error.
std::string DataFile::Refusal(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return {};
    return KindRefusal(info.st_mode);
}

}  // namespace engine

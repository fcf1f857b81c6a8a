// A file of the data folder (or of the program's own assets) opened so that nothing put in its place
// is followed or waited on: a symbolic link is not followed (the data folder's files are never links),
// a FIFO, socket, device or folder is refused without blocking on it, and reads stop at a cap the
// caller states. A refusal carries a reason for one log line; the caller goes on without the file.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFile {
public:
    enum class Mode {
        Read,       // an existing file, read only
        Append,     // written at its end, made when missing
        ReadWrite,  // read and written in place, made when missing (a lock file)
        CreateNew,  // made by this open; refused (EEXIST) when the name is taken, even by a link
    };
    // The assets may be links into another folder of the installation; the data folder's files never.
    enum class Links { Refuse, Follow };

    static DataFile Open(const std::filesystem::path& path, Mode mode, Links links = Links::Refuse);

    DataFile() = default;
    ~DataFile();
    DataFile(DataFile&& other) noexcept;
    DataFile& operator=(DataFile&& other) noexcept;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    bool IsOpen() const { return mFd >= 0; }
    // Not open because there is no such file (nothing refused).
    bool Missing() const { return mError == ENOENT; }
    int Error() const { return mError; }
    // Why it is not open: "a symbolic link (not followed)", "a FIFO, not a regular file", the system's error.
    const std::string& Problem() const { return mProblem; }
    int Descriptor() const { return mFd; }
    // Hands the descriptor over (to a FILE*, say); the object is closed afterwards.
    int Release();
    std::uint64_t Size() const { return mSize; }  // when it was opened

    bool Write(std::string_view bytes);

    struct Text {
        enum class Status { Read, Missing, Refused, TooBig };
        Status status = Status::Missing;
        std::string text;
        std::string problem;  // Refused and TooBig: why, for a log line
        bool Ok() const { return status == Status::Read; }
    };
    // The whole file, when it holds at most maxBytes. A file growing past the cap while it is read is
    // noticed without reading it all.
    static Text Read(const std::filesystem::path& path, std::size_t maxBytes, Links links = Links::Refuse);

    // Read, with one warning line "<who>: <path> is not read (<why>)" for a file that is there but
    // refused or too big; none when the file is missing.
    static std::optional<std::string> ReadOrWarn(const std::filesystem::path& path, std::size_t maxBytes,
                                                 std::string_view who, Links links = Links::Refuse);

    // Appends bytes to the file (made when missing); false with the reason in problem.
    static bool Append(const std::filesystem::path& path, std::string_view bytes, std::string& problem);

    // "a FIFO, not a regular file" for what is at path when it is not a regular file, empty otherwise.
    static std::string Refusal(const std::filesystem::path& path);

private:
    int mFd = -1;
    int mError = 0;
    std::string mProblem;
    std::uint64_t mSize = 0;
};

}  // namespace engine

// The debug log: plain text lines at levels, written to stderr and to a log file in the data folder.
// Tests attach a LogCapture to read back the lines the game wrote and assert on them.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Debug {
public:
    static void Log(std::string_view line);
    static void LogWarning(std::string_view line);
    static void LogError(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Opens (appends to) the log file; lines before this go to stderr only.
    static void OpenFile(const std::string& path);
    static void CloseFile();
    // Lines below this level are not printed to stderr (the file and captures still get them).
    static void SetStderrLevel(LogLevel level);
};

// Records every line written while it lives (nested captures each see every line).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Only while no other thread logs; Contains and Count may be called at any time.
    const std::vector<std::string>& Lines() const { return mLines; }
    bool Contains(std::string_view text) const;  // any line containing text
    int Count(std::string_view text) const;      // lines containing text
    void Clear() { mLines.clear(); }

private:
    friend class Debug;
    std::vector<std::string> mLines;
};

}  // namespace engine

/*
 * Sends each log line to the places that want it: stderr from a chosen level up, the log file
 * while one is open, and the living LogCapture objects. The level shortcuts all pass through
 * Write. One LogState behind one mutex holds the sinks, so lines from different threads never mix,
 * and captures add and remove themselves under the same lock.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/DataFile.h"
#include "engine/core/TerminalText.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    LogLevel stderrLevel = LogLevel::Info;
    std::vector<LogCapture*> captures;
    std::string printed;  // the line made safe for a terminal, reused from line to line
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

}  // namespace

void Debug::Log(std::string_view line) { Write(LogLevel::Info, line); }
void Debug::LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void Debug::LogError(std::string_view line) { Write(LogLevel::Error, line); }

void Debug::Write(LogLevel level, std::string_view line) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Lines carry outside text (addresses, replies, file names): the file is read on a terminal too.
    const bool printing = level >= s.stderrLevel || s.file;
    // When neither sink wants the line, printed keeps older text; the two prints below test the
    // same conditions, so it is not shown.
    if (printing) {
        s.printed.clear();
        TerminalText::Append(s.printed, line);
    }
    const int length = static_cast<int>(s.printed.size());
    if (level >= s.stderrLevel) std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), length, s.printed.data());
    if (s.file) {
        std::fprintf(s.file, "[%s] %.*s\n", LevelTag(level), length, s.printed.data());
        // Flushed line by line, so a crash loses nothing already logged.
        std::fflush(s.file);
    }
    // Captures get the line as it was passed in, at every level, not the terminal form.
    for (LogCapture* c : s.captures) c->mLines.emplace_back(line);
}

void Debug::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    DataFile file = DataFile::Open(path, DataFile::Mode::Append);
    if (file.IsOpen()) {
        s.file = ::fdopen(file.Descriptor(), "a");
        // From here the stream owns the descriptor and fclose closes it. If fdopen failed, file
        // stays open, which is how the message below tells the two causes apart.
        if (s.file) file.Release();
    }
    if (!s.file) {
        const std::string line = "[W] the log file " + path + " is not used (" +
                                 (file.IsOpen() ? std::string("cannot open it as a stream") : file.Problem()) +
                                 "); logging to the terminal only";
        // Printed directly: LogWarning would lock the mutex already held here and deadlock.
        std::fprintf(stderr, "%s\n", TerminalText::Safe(line).c_str());
    }
}

void Debug::CloseFile() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void Debug::SetStderrLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

LogCapture::LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase(s.captures, this);
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice counts once, and an empty text
// matches every line.
int LogCapture::Count(std::string_view text) const {
    // Worker threads (the store's writer) log too: read under the lock they write under.
    std::lock_guard lock(State().mutex);
    return static_cast<int>(std::count_if(mLines.begin(), mLines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

}  // namespace engine

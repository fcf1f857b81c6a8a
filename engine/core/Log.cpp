/*
 * Sends each line, under one lock, to stderr if its level is high enough, to the log file if one
 * is open, and to each live LogCapture. All of it shares the LogState behind State(), whose mutex
 * guards the file, the level, the list of captures and the lines Write adds to them. A capture
 * signs itself up when built and off when destroyed.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    LogLevel stderrLevel = LogLevel::Info;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    // Built on first use, so a line logged from another file's static initialiser finds it ready.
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
    if (level >= s.stderrLevel) {
        // A string_view need not end in a zero byte, so its length is passed along with the
        // pointer.
        std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(line.size()), line.data());
    }
    if (s.file) {
        std::fprintf(s.file, "[%s] %.*s\n", LevelTag(level), static_cast<int>(line.size()), line.data());
        // Flushed line by line, so what was logged before a crash has already left the process.
        std::fflush(s.file);
    }
    for (LogCapture* c : s.captures) c->mLines.emplace_back(line);
}

void Debug::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = std::fopen(path.c_str(), "a");
    // Printed directly because Write would lock the same mutex again, and std::mutex is not
    // recursive. The file stays null, so logging carries on without it.
    if (!s.file) std::fprintf(stderr, "[W] cannot open log file %s\n", path.c_str());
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

int LogCapture::Count(std::string_view text) const {
    // Worker threads (the store's writer) log too: read under the lock they write under.
    std::lock_guard lock(State().mutex);
    return static_cast<int>(std::count_if(mLines.begin(), mLines.end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

}  // namespace engine

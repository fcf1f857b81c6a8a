// The one-shot level tool: plays every aim from 8 to 172 degrees, one degree apart, at each one-shot
// level on the real board (a level that is its own mirror image is played on one side and mirrored),
// and from what each aim breaks sets the level's target so that about the best tenth of the aims reach
// 100 % and a middling aim does not. It prints a table per level (best, median and worst rate against
// that target) and writes the targets and each level's surest aim for the level generator:
//
//   brickfall_level_tool [--levels A-B] [--jobs N] [--write FILE] [--check]
//
// --write FILE  writes "level,target,aim" lines (tools/one_shot_tuning.txt, read by gen_levels.py)
// --check       plays against the targets the level configuration holds now, writes nothing
// The levels are shared out over N worker processes (default 6). It exits with 1 when a level has
// no aim that reaches 100 % of its target.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/LevelText.h"
#include "tools/level_tool/LevelSweep.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMinAngle = 8;
constexpr int kMaxAngle = 172;
constexpr int kLevels = 100;
// The share of aims that should reach 100 %.
constexpr double kBestShare = 0.1;
// The surest aim is the one whose worst neighbour within this many degrees breaks the most.
constexpr int kAimTolerance = 2;

struct Options {
    int first = 1, last = kLevels;
    int jobs = 6;
    std::string write;
    bool check = false;
};

std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return level_text::SplitLines(text.str());
}

// A level reads the same mirrored left to right: each floor reversed, triangles turned over.
bool IsSymmetric(const std::string& types, const std::string& values) {
    const level_text::Floors t = level_text::DecodeFloors(types).floors;
    const level_text::Floors v = level_text::DecodeFloors(values).floors;
    auto mirrored = [](int code) {
        switch (code) {
            case -1:
                return -2;
            case -2:
                return -1;
            case -3:
                return -4;
            case -4:
                return -3;
            default:
                return code;
        }
    };
    for (std::size_t f = 0; f < t.size(); ++f) {
        const std::size_t n = t[f].size();
        for (std::size_t c = 0; c < n; ++c) {
            if (t[f][c] != mirrored(t[f][n - 1 - c])) return false;
            if (f < v.size() && v[f].size() == n && v[f][c] != v[f][n - 1 - c]) return false;
        }
    }
    return true;
}

struct LevelResult {
    int level = 0;
    std::map<int, int> broken;  // aim -> bricks broken
    int target = 0;
    int aim = 90;
};

// The target that about the best tenth of the aims reach, and the surest aim.
void Tune(LevelResult& r) {
    std::vector<int> counts;
    for (const auto& [angle, n] : r.broken) counts.push_back(n);
    std::sort(counts.rbegin(), counts.rend());
    const std::size_t best = static_cast<std::size_t>(std::max(1.0, std::ceil(counts.size() * kBestShare)));
    r.target = counts[best - 1];
    int surest = -1;
    for (const auto& [angle, n] : r.broken) {
        int worst = n;
        for (int d = -kAimTolerance; d <= kAimTolerance; ++d) {
            auto it = r.broken.find(angle + d);
            if (it != r.broken.end()) worst = std::min(worst, it->second);
        }
        const int score = worst * 1000 + n;
        if (score > surest) surest = score, r.aim = angle;
    }
}

int RateOf(int broken, int target) { return target > 0 ? broken * 100 / target : 0; }

// Plays the given levels' aims and writes "level angle broken" lines to out.
void Work(const std::vector<int>& levels, const fs::path& out, const std::vector<std::string>& types,
          const std::vector<std::string>& values, const fs::path& store) {
    engine::Debug::SetStderrLevel(engine::LogLevel::Error);
    std::ofstream file(out);
    for (int level : levels) {
        // A fresh scene for every level: what a level's aims break depends on that level alone, not on
        // the levels a worker played before it.
        LevelSweep sweep(store.string());
        const int index = level - 1;
        const bool mirror = IsSymmetric(types[index], values[index]);
        for (int angle = kMinAngle; angle <= (mirror ? 90 : kMaxAngle); ++angle) {
            const int broken = sweep.Shoot(index, static_cast<float>(angle));
            if (std::getenv("LEVEL_TOOL_TRACE"))
                std::fprintf(stderr, "level %d aim %d: %d broken in %.1f s\n", level, angle, broken,
                             sweep.lastShotSeconds());
            file << level << ' ' << angle << ' ' << broken << '\n';
            if (mirror && angle != 90) file << level << ' ' << 180 - angle << ' ' << broken << '\n';
        }
        file.flush();
    }
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--levels" && hasValue) {
            if (std::sscanf(argv[++i], "%d-%d", &o.first, &o.last) != 2) return false;
        } else if (a == "--jobs" && hasValue) {
            o.jobs = std::atoi(argv[++i]);
        } else if (a == "--write" && hasValue) {
            o.write = argv[++i];
        } else if (a == "--check") {
            o.check = true;
        } else {
            return false;
        }
    }
    return o.first >= 1 && o.last <= kLevels && o.first <= o.last && o.jobs >= 1 && o.jobs <= 64;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: brickfall_level_tool [--levels A-B] [--jobs N] [--write FILE] [--check]\n";
        return 2;
    }
    const fs::path level = fs::path(BRICKFALL_SOURCE_ASSETS_DIR) / "Level";
    const std::vector<std::string> types = ReadLines(level / "LevelType_100.txt");
    const std::vector<std::string> values = ReadLines(level / "LevelValue_100.txt");
    const std::vector<std::string> configs = ReadLines(level / "LevelConfig_100.txt");
    if (types.size() != kLevels || values.size() != kLevels || configs.size() != kLevels) {
        std::cerr << "the one-shot level resources do not hold " << kLevels << " levels each\n";
        return 2;
    }

    const auto started = std::chrono::steady_clock::now();
    const fs::path work = fs::temp_directory_path() / ("brickfall_level_tool_" + std::to_string(getpid()));
    fs::create_directories(work);
    std::vector<pid_t> children;
    for (int job = 0; job < options.jobs; ++job) {
        std::vector<int> levels;
        for (int l = options.first + job; l <= options.last; l += options.jobs) levels.push_back(l);
        if (levels.empty()) continue;
        const pid_t pid = fork();
        if (pid == 0) {
            const fs::path store = work / ("store" + std::to_string(job));
            fs::create_directories(store);
            Work(levels, work / ("shots" + std::to_string(job)), types, values, store);
            std::_Exit(0);
        }
        children.push_back(pid);
    }
    bool workersOk = true;
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        workersOk = workersOk && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::map<int, LevelResult> results;
    for (int job = 0; job < options.jobs; ++job) {
        std::ifstream in(work / ("shots" + std::to_string(job)));
        int l = 0, angle = 0, broken = 0;
        while (in >> l >> angle >> broken) {
            results[l].level = l;
            results[l].broken[angle] = broken;
        }
    }
    fs::remove_all(work);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    bool allReachable = workersOk;
    std::ostringstream tuning;
    tuning << "# level,target,aim: each one-shot level's target brick count and surest aim in degrees,\n"
           << "# found by brickfall_level_tool; read by tools/gen_levels.py\n";
    std::printf("level  aims  best  median  worst  target  reach100  aim\n");
    for (int l = options.first; l <= options.last; ++l) {
        auto it = results.find(l);
        if (it == results.end() || it->second.broken.size() != kMaxAngle - kMinAngle + 1) {
            std::printf("%5d  missing shots\n", l);
            allReachable = false;
            continue;
        }
        LevelResult& r = it->second;
        Tune(r);
        const int committed = level_text::ConfigTarget(configs[static_cast<std::size_t>(l - 1)]);
        const int target = options.check ? committed : std::max(1, r.target);
        std::vector<int> rates;
        int reach = 0;
        for (const auto& [angle, n] : r.broken) {
            rates.push_back(RateOf(n, target));
            reach += n >= target;
        }
        std::sort(rates.begin(), rates.end());
        std::printf("%5d  %4zu  %3d%%  %5d%%  %4d%%  %6d  %8d  %3d\n", l, rates.size(), rates.back(),
                    rates[rates.size() / 2], rates.front(), target, reach, r.aim);
        if (reach == 0 || r.target == 0) {
            std::printf("       level %d: no aim reaches 100%%\n", l);
            allReachable = false;
        }
        tuning << l << ',' << std::max(1, r.target) << ',' << r.aim << '\n';
    }
    std::printf("played levels %d-%d on %d processes in %.0f s\n", options.first, options.last, options.jobs, seconds);
    if (!options.check && !options.write.empty()) {
        std::ofstream(options.write) << tuning.str();
        std::printf("wrote %s\n", options.write.c_str());
    }
    return allReachable ? 0 : 1;
}

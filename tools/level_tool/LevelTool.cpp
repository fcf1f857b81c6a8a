// The level tool proves the levels by play on the real board, headless.
//
// One-shot levels: plays every aim from 8 to 172 degrees, one degree apart, at each one-shot level (a
// level that is its own mirror image is played on one side and mirrored), and from what each aim
// breaks sets the level's target from its median aim: the target is the median aim's bricks over the
// rate the median aim should reach at that level (90 % at level 1, falling evenly to 60 % at level
// 100), never less than a third of the level's breakable bricks and never more than the best aim
// breaks. It prints a table per level (best, median and worst rate against that target, how many
// aims trap a ball) and writes the targets and each level's surest aim for the level generator. No
// ball is ever called down: a volley still flying after a fixed time has trapped a ball, and that
// aim fails.
//
// Daily levels (--daily): plays each daily level to its end with the bot at its strongest (an aim
// search before every volley, see DailyProof.h) and prints, per level, won or lost, the volleys used
// and the margin (how close the bricks came to the dead line), then the margins month by month.
//
//   brickfall_level_tool [--daily] [--levels A-B|a,b,...] [--jobs N] [--write FILE] [--check] [--bot-seeds N]
//
// --write FILE   one-shot: writes "level,target,aim" lines (tools/one_shot_tuning.txt, read by
//                gen_levels.py); daily: writes "id,won,volleys,margin" lines under the level text's
//                hash (tools/daily_proof.txt, checked by tools/check_daily_proof.py)
// --check        one-shot: plays against the targets the level configuration holds now, writes nothing
// --bot-seeds N  one-shot: plays each level as the game's bot does, at the level's committed aim give
//                or take its hand's noise, from N random states, each volley for up to 300 s, and
//                counts the volleys that never end
// The levels are shared out over N worker processes (default 6). It exits with 1 when a one-shot
// level has an aim that traps a ball, no aim that reaches 100 % of its target, a target below a third
// of its bricks or a median aim that breaks nothing, or a daily level is lost.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/LevelText.h"
#include "tools/level_tool/DailyProof.h"
#include "tools/level_tool/LevelSweep.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMinAngle = 8;
constexpr int kMaxAngle = 172;
constexpr int kLevels = 100;
constexpr int kDailyLevels = 360;
constexpr int kDaysPerPage = 30;
// The rate the median aim should reach against the target at the first and at the last level; the
// levels between fall evenly from one to the other.
constexpr double kMedianRateFirst = 0.9;
constexpr double kMedianRateLast = 0.6;
// A target is never below this share of the level's breakable bricks (a third).
constexpr int kTargetShareDivisor = 3;
// The surest aim is the one whose worst neighbour within this many degrees breaks the most.
constexpr int kAimTolerance = 2;
// The game's one-shot bot: degrees either side of the committed aim, and how long one of its
// volleys is watched for an end.
constexpr float kBotNoiseDegrees = 1.5f;
constexpr float kBotVolleySeconds = 300;

struct Options {
    bool daily = false;
    int first = 1, last = 0;  // 0: the last level of the kind
    std::vector<int> listed;  // --levels a,b,c: only these
    std::vector<int> levels;  // the levels to play, in order
    int jobs = 6;
    std::string write;
    bool check = false;
    int botSeeds = 0;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> ReadLines(const fs::path& path) { return level_text::SplitLines(ReadText(path)); }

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

// The breakable bricks a one-shot configuration line ("level,floors,bricks,target") names.
int ConfigBricks(const std::string& line) {
    int level = 0, floors = 0, bricks = 0;
    return std::sscanf(line.c_str(), "%d,%d,%d", &level, &floors, &bricks) == 3 ? bricks : 0;
}

struct LevelResult {
    int level = 0;
    int bricks = 0;
    std::map<int, int> broken;  // aim -> bricks broken
    std::set<int> trapped;      // aims whose volley never ended
    int median = 0, best = 0;
    int target = 0;
    int aim = 90;
};

// The median aim's rate the target is set for at a level (1 to kLevels).
double MedianRateAt(int level) {
    const double t = static_cast<double>(level - 1) / (kLevels - 1);
    return kMedianRateFirst + (kMedianRateLast - kMedianRateFirst) * t;
}

// The least target a level of `bricks` breakable bricks may have.
int LeastTarget(int bricks) { return (bricks + kTargetShareDivisor - 1) / kTargetShareDivisor; }

// The target from the median aim, and the surest aim (an aim that traps a ball counts as breaking none).
void Tune(LevelResult& r) {
    std::vector<int> counts;
    for (const auto& [angle, n] : r.broken) counts.push_back(r.trapped.contains(angle) ? 0 : n);
    std::sort(counts.begin(), counts.end());
    r.median = counts[counts.size() / 2];
    r.best = counts.back();
    const int fromMedian = static_cast<int>(std::lround(r.median / MedianRateAt(r.level)));
    r.target = std::min(std::max(fromMedian, LeastTarget(r.bricks)), r.best);
    int surest = -1;
    for (const auto& [angle, n] : r.broken) {
        int worst = r.trapped.contains(angle) ? 0 : n;
        for (int d = -kAimTolerance; d <= kAimTolerance; ++d) {
            auto it = r.broken.find(angle + d);
            if (it != r.broken.end()) worst = std::min(worst, r.trapped.contains(angle + d) ? 0 : it->second);
        }
        const int score = worst * 1000 + (r.trapped.contains(angle) ? 0 : n);
        if (score > surest) surest = score, r.aim = angle;
    }
}

int RateOf(int broken, int target) { return target > 0 ? broken * 100 / target : 0; }

// Plays the given levels' aims and writes "level angle broken ended" lines to out.
void Work(const std::vector<int>& levels, const fs::path& out, const std::vector<std::string>& types,
          const std::vector<std::string>& values, const fs::path& store) {
    std::ofstream file(out);
    for (int level : levels) {
        // A fresh scene for every level: what a level's aims break depends on that level alone, not on
        // the levels a worker played before it.
        LevelSweep sweep(store.string());
        const int index = level - 1;
        const bool mirror = IsSymmetric(types[index], values[index]);
        for (int angle = kMinAngle; angle <= (mirror ? 90 : kMaxAngle); ++angle) {
            const SweepShot shot = sweep.Shoot(index, static_cast<float>(angle));
            if (std::getenv("LEVEL_TOOL_TRACE"))
                std::fprintf(stderr, "level %d aim %d: %d broken in %.1f s%s\n", level, angle, shot.broken,
                             shot.seconds, shot.ended ? "" : ", never ended");
            file << level << ' ' << angle << ' ' << shot.broken << ' ' << shot.ended << '\n';
            if (mirror && angle != 90)
                file << level << ' ' << 180 - angle << ' ' << shot.broken << ' ' << shot.ended << '\n';
        }
        file.flush();
    }
}

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--daily") {
            o.daily = true;
        } else if (a == "--levels" && hasValue) {
            const std::string text = argv[++i];
            if (text.find(',') != std::string::npos || text.find('-') == std::string::npos) {
                std::istringstream list(text);
                for (std::string item; std::getline(list, item, ',');) o.listed.push_back(std::atoi(item.c_str()));
            } else if (std::sscanf(text.c_str(), "%d-%d", &o.first, &o.last) != 2) {
                return false;
            }
        } else if (a == "--jobs" && hasValue) {
            o.jobs = std::atoi(argv[++i]);
        } else if (a == "--write" && hasValue) {
            o.write = argv[++i];
        } else if (a == "--check") {
            o.check = true;
        } else if (a == "--bot-seeds" && hasValue) {
            o.botSeeds = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    const int levels = o.daily ? kDailyLevels : kLevels;
    if (o.last == 0) o.last = levels;
    if (!o.listed.empty()) {
        std::sort(o.listed.begin(), o.listed.end());
        o.listed.erase(std::unique(o.listed.begin(), o.listed.end()), o.listed.end());
        o.first = o.listed.front();
        o.last = o.listed.back();
        o.levels = o.listed;
    } else {
        for (int l = o.first; l <= o.last; ++l) o.levels.push_back(l);
    }
    return o.first >= 1 && o.last <= levels && o.first <= o.last && o.jobs >= 1 && o.jobs <= 64 &&
           !(o.daily && (o.check || o.botSeeds != 0)) && o.botSeeds >= 0 && o.botSeeds <= 1000;
}

// Plays the given levels of the level text (one level a line) and writes what it found to out.
using LevelWork =
    std::function<void(const std::vector<int>& levels, const fs::path& out, const std::vector<std::string>& types,
                       const std::vector<std::string>& values, const fs::path& store)>;

// Shares the levels first..last out over jobs worker processes, each with a store folder of its own,
// and runs work in each. What each worker wrote to its output file comes back; workersOk tells
// whether every worker ended well.
std::vector<std::string> RunWorkers(const Options& options, const LevelWork& work,
                                    const std::vector<std::string>& types, const std::vector<std::string>& values,
                                    bool& workersOk) {
    const fs::path folder = fs::temp_directory_path() / ("brickfall_level_tool_" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::vector<pid_t> children;
    std::vector<fs::path> outputs;
    for (int job = 0; job < options.jobs; ++job) {
        std::vector<int> levels;
        for (std::size_t k = static_cast<std::size_t>(job); k < options.levels.size();
             k += static_cast<std::size_t>(options.jobs))
            levels.push_back(options.levels[k]);
        if (levels.empty()) continue;
        const fs::path out = folder / ("shots" + std::to_string(job));
        outputs.push_back(out);
        const pid_t pid = fork();
        if (pid == 0) {
            engine::Debug::SetStderrLevel(engine::LogLevel::Error);
            const fs::path store = folder / ("store" + std::to_string(job));
            fs::create_directories(store);
            work(levels, out, types, values, store);
            std::_Exit(0);
        }
        children.push_back(pid);
    }
    workersOk = true;
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        workersOk = workersOk && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    std::vector<std::string> texts;
    for (const fs::path& out : outputs) {
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    fs::remove_all(folder);
    return texts;
}

struct OneShotLevels {
    std::vector<std::string> types, values, configs, aims;
};

bool ReadOneShotLevels(OneShotLevels& levels) {
    const fs::path folder = fs::path(BRICKFALL_SOURCE_ASSETS_DIR) / "Level";
    levels.types = ReadLines(folder / "LevelType_100.txt");
    levels.values = ReadLines(folder / "LevelValue_100.txt");
    levels.configs = ReadLines(folder / "LevelConfig_100.txt");
    levels.aims = ReadLines(folder / "LevelAim_100.txt");
    for (const auto* list : {&levels.types, &levels.values, &levels.configs, &levels.aims}) {
        if (list->size() != kLevels) {
            std::cerr << "the one-shot level resources do not hold " << kLevels << " levels each\n";
            return false;
        }
    }
    return true;
}

// Plays each level as the game's one-shot bot does, from the random states 1 to seeds, and prints
// how many of its volleys never ended.
int BotSeedsMain(const Options& options) {
    OneShotLevels levels;
    if (!ReadOneShotLevels(levels)) return 2;
    auto work = [&](const std::vector<int>& list, const fs::path& out, const std::vector<std::string>&,
                    const std::vector<std::string>&, const fs::path& store) {
        std::ofstream file(out);
        for (int level : list) {
            LevelSweep sweep(store.string());
            const auto index = static_cast<std::size_t>(level - 1);
            const float aim = static_cast<float>(level_text::ParseInt(levels.aims[index]).value_or(90));
            for (int seed = 1; seed <= options.botSeeds; ++seed) {
                std::mt19937 hand(static_cast<std::uint32_t>(seed));
                const float noise = std::uniform_real_distribution<float>(-kBotNoiseDegrees, kBotNoiseDegrees)(hand);
                const SweepShot shot = sweep.Shoot(static_cast<int>(index), std::clamp(aim + noise, 8.f, 172.f),
                                                   static_cast<std::uint32_t>(seed), kBotVolleySeconds);
                file << level << ' ' << seed << ' ' << shot.broken << ' ' << shot.ended << ' ' << shot.seconds << '\n';
            }
            file.flush();
        }
    };
    bool workersOk = false;
    const std::vector<std::string> outputs = RunWorkers(options, work, levels.types, levels.values, workersOk);
    struct Row {
        int played = 0, stalled = 0, brokenLeast = 1 << 30, brokenMost = 0;
        float longest = 0;
    };
    std::map<int, Row> rows;
    for (const std::string& text : outputs) {
        std::istringstream in(text);
        int level = 0, seed = 0, broken = 0, ended = 0;
        float seconds = 0;
        while (in >> level >> seed >> broken >> ended >> seconds) {
            Row& row = rows[level];
            ++row.played;
            row.stalled += ended == 0;
            row.brokenLeast = std::min(row.brokenLeast, broken);
            row.brokenMost = std::max(row.brokenMost, broken);
            row.longest = std::max(row.longest, seconds);
        }
    }
    bool ok = workersOk;
    std::printf("level  aim  volleys  never ended  longest s  broken least-most\n");
    for (int l : options.levels) {
        const Row& row = rows[l];
        std::printf("%5d  %3s  %7d  %11d  %9.1f  %6d-%d\n", l, levels.aims[static_cast<std::size_t>(l - 1)].c_str(),
                    row.played, row.stalled, row.longest, row.played ? row.brokenLeast : 0, row.brokenMost);
        ok = ok && row.played == options.botSeeds && row.stalled == 0;
    }
    return ok ? 0 : 1;
}

int OneShotMain(const Options& options) {
    if (options.botSeeds > 0) return BotSeedsMain(options);
    OneShotLevels levels;
    if (!ReadOneShotLevels(levels)) return 2;

    const auto started = std::chrono::steady_clock::now();
    bool workersOk = false;
    const std::vector<std::string> outputs = RunWorkers(options, Work, levels.types, levels.values, workersOk);

    std::map<int, LevelResult> results;
    for (const std::string& text : outputs) {
        std::istringstream in(text);
        int l = 0, angle = 0, broken = 0, ended = 0;
        while (in >> l >> angle >> broken >> ended) {
            results[l].level = l;
            results[l].broken[angle] = broken;
            if (!ended) results[l].trapped.insert(angle);
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    bool allSound = workersOk;
    std::map<int, std::vector<int>> medianRates;  // by ten levels: each level's median rate
    std::ostringstream tuning;
    tuning << "# level,target,aim: each one-shot level's target brick count and surest aim in degrees,\n"
           << "# found by brickfall_level_tool; read by tools/gen_levels.py\n";
    std::printf("level  aims  bricks  best  median  worst  target  reach100  traps  aim\n");
    for (int l : options.levels) {
        auto it = results.find(l);
        if (it == results.end() || it->second.broken.size() != kMaxAngle - kMinAngle + 1) {
            std::printf("%5d  missing shots\n", l);
            allSound = false;
            continue;
        }
        LevelResult& r = it->second;
        const std::string& config = levels.configs[static_cast<std::size_t>(l - 1)];
        r.bricks = ConfigBricks(config);
        Tune(r);
        const int target = options.check ? level_text::ConfigTarget(config) : std::max(1, r.target);
        std::vector<int> rates;
        int reach = 0;
        for (const auto& [angle, n] : r.broken) {
            const int counted = r.trapped.contains(angle) ? 0 : n;
            rates.push_back(RateOf(counted, target));
            reach += counted >= target;
        }
        std::sort(rates.begin(), rates.end());
        medianRates[(l - 1) / 10].push_back(rates[rates.size() / 2]);
        std::printf("%5d  %4zu  %6d  %3d%%  %5d%%  %4d%%  %6d  %8d  %5zu  %3d\n", l, rates.size(), r.bricks,
                    rates.back(), rates[rates.size() / 2], rates.front(), target, reach, r.trapped.size(), r.aim);
        auto fail = [&](const std::string& why) {
            std::printf("       level %d: %s\n", l, why.c_str());
            allSound = false;
        };
        if (!r.trapped.empty()) {
            std::string aims;
            for (int angle : r.trapped) aims += (aims.empty() ? "" : " ") + std::to_string(angle);
            fail("a ball is trapped for good at aims " + aims);
        }
        if (reach == 0 || r.target == 0) fail("no aim reaches 100%");
        if (target < LeastTarget(r.bricks))
            fail("the target " + std::to_string(target) + " is less than a third of " + std::to_string(r.bricks) +
                 " bricks");
        if (r.median == 0) fail("the median aim breaks nothing");
        tuning << l << ',' << std::max(1, r.target) << ',' << r.aim << '\n';
    }
    std::printf("levels   median rate (the median over the ten levels of each level's median aim)\n");
    for (auto& [decade, list] : medianRates) {
        std::sort(list.begin(), list.end());
        std::printf("%3d-%-3d  %3d%%  (least %d%%, most %d%%)\n", decade * 10 + 1, decade * 10 + 10,
                    list[list.size() / 2], list.front(), list.back());
    }
    std::printf("played levels %d-%d on %d processes in %.0f s\n", options.first, options.last, options.jobs, seconds);
    if (!options.check && !options.write.empty()) {
        std::ofstream(options.write) << tuning.str();
        std::printf("wrote %s\n", options.write.c_str());
    }
    return allSound ? 0 : 1;
}

// 64-bit FNV-1a: the daily proof names the level text it proved by this hash (as its checker does).
std::uint64_t TextHash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Plays the given daily levels to their end and writes "id won volleys margin" lines to out.
void DailyWork(const std::vector<int>& levels, const fs::path& out, const std::vector<std::string>& types,
               const std::vector<std::string>& values, const fs::path& store) {
    std::ofstream file(out);
    for (int id : levels) {
        // A fresh scene for every level, as for the one-shot levels.
        DailyProof proof(store.string());
        const auto index = static_cast<std::size_t>(id - 1);
        const DailyOutcome o = proof.Play(id, types[index], values[index]);
        file << id << ' ' << o.won << ' ' << o.volleys << ' ' << o.margin << '\n';
        file.flush();
    }
}

struct DailyRow {
    bool won = false;
    int volleys = 0, margin = 0;
};

void PrintMonths(const std::map<int, DailyRow>& rows) {
    std::map<int, std::vector<DailyRow>> months;
    for (const auto& [id, row] : rows) months[(id - 1) / kDaysPerPage + 1].push_back(row);
    std::printf("month  won    volleys  margin mean  min  max\n");
    for (const auto& [month, list] : months) {
        int won = 0, volleys = 0, margins = 0, low = DailyProof::kDeadLineDepth, high = 0;
        for (const DailyRow& r : list) {
            won += r.won;
            volleys += r.volleys;
            margins += r.margin;
            low = std::min(low, r.margin);
            high = std::max(high, r.margin);
        }
        const double n = static_cast<double>(list.size());
        std::printf("%5d  %2d/%-2zu  %7.1f  %11.2f  %3d  %3d\n", month, won, list.size(), volleys / n, margins / n, low,
                    high);
    }
}

int DailyMain(const Options& options) {
    const fs::path level = fs::path(BRICKFALL_SOURCE_ASSETS_DIR) / "Level";
    const std::string typeText = ReadText(level / "ReplaceReverseFuckYouLevelType.txt");
    const std::string valueText = ReadText(level / "ReplaceReverseFuckYouLevelValue.txt");
    const std::vector<std::string> types = level_text::SplitLines(typeText);
    const std::vector<std::string> values = level_text::SplitLines(valueText);
    if (types.size() != kDailyLevels || values.size() != kDailyLevels) {
        std::cerr << "the daily level resources do not hold " << kDailyLevels << " levels each\n";
        return 2;
    }

    const auto started = std::chrono::steady_clock::now();
    bool workersOk = false;
    const std::vector<std::string> outputs = RunWorkers(options, DailyWork, types, values, workersOk);
    std::map<int, DailyRow> rows;
    for (const std::string& text : outputs) {
        std::istringstream in(text);
        int id = 0, won = 0;
        DailyRow row;
        while (in >> id >> won >> row.volleys >> row.margin) {
            row.won = won != 0;
            rows[id] = row;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    bool allWon = workersOk;
    int won = 0;
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(TextHash(typeText + valueText)));
    std::ostringstream proof;
    proof << "# id,won,volleys,margin: each daily level played to its end by brickfall_level_tool --daily; the\n"
          << "# margin is the fewest moves of the board the lowest brick still had before the dead line\n"
          << "# levels " << hash << '\n';
    std::printf("   id  month  day  result  volleys  margin\n");
    for (int id : options.levels) {
        auto it = rows.find(id);
        if (it == rows.end()) {
            std::printf("%5d  not played\n", id);
            allWon = false;
            continue;
        }
        const DailyRow& r = it->second;
        std::printf("%5d  %5d  %3d  %6s  %7d  %6d\n", id, (id - 1) / kDaysPerPage + 1, (id - 1) % kDaysPerPage + 1,
                    r.won ? "won" : "LOST", r.volleys, r.margin);
        allWon = allWon && r.won;
        won += r.won;
        proof << id << ',' << r.won << ',' << r.volleys << ',' << r.margin << '\n';
    }
    PrintMonths(rows);
    std::printf("won %d of %zu daily levels (%d-%d) on %d processes in %.0f s\n", won, options.levels.size(),
                options.first, options.last, options.jobs, seconds);
    if (!options.write.empty()) {
        std::ofstream(options.write) << proof.str();
        std::printf("wrote %s\n", options.write.c_str());
    }
    return allWon ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: brickfall_level_tool [--daily] [--levels A-B|a,b,...] [--jobs N] [--write FILE] [--check] "
                     "[--bot-seeds N]\n";
        return 2;
    }
    return options.daily ? DailyMain(options) : OneShotMain(options);
}

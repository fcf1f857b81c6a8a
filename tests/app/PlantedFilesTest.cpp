// Whatever is put in the place of a file of the data folder (a link to a file elsewhere, a FIFO, a
// folder), the game starts, plays and ends in time, says which file it did not use, and touches
// nothing outside the folder: a link's target keeps its bytes and its time of change.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

enum class Planted { Link, Fifo, Folder };

// What the game's line says of each.
const char* Reason(Planted kind) {
    switch (kind) {
        case Planted::Link:
            return "a symbolic link (not followed)";
        case Planted::Fifo:
            return "a FIFO, not a regular file";
        case Planted::Folder:
            return "a folder, not a regular file";
    }
    return "";
}

void Plant(Planted kind, const fs::path& at, const fs::path& outsideTarget) {
    switch (kind) {
        case Planted::Link:
            fs::create_symlink(outsideTarget, at);
            break;
        case Planted::Fifo:
            ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
            break;
        case Planted::Folder:
            fs::create_directory(at);
            break;
    }
}

TEST(PlantedFiles, NoFileOfTheDataFolderIsFollowedOrWaitedOnAndTheGameGoesOn) {
    // The collector and the services make the game read the outbox and the kept settings; nothing
    // answers at those addresses.
    const std::string addresses = R"({"collector": "http://127.0.0.1:1/c", "services": "http://127.0.0.1:1/s"})";
    const struct {
        const char* file;
        const char* said;  // the start of the line that names the file and why; empty: the game replaces it
    } files[] = {
        {"brickfall.log", "the log file "},
        {"prefs.json", "PrefsStore: cannot read "},
        {"prefs.lock", "PrefsStore: cannot open "},
        {"analytics.log", "analytics: cannot write "},
        {"analytics-outbox.jsonl", "analytics: the outbox "},
        {"device.json", "device settings: "},
        {"notifications.json", "local notifications: "},
        {"remote-settings.json", "remote settings: "},
        {"levels.db", "the database "},
        {"levels.db.partial", ""},
    };
    for (const Planted kind : {Planted::Link, Planted::Fifo, Planted::Folder}) {
        for (const auto& c : files) {
            SCOPED_TRACE(std::string(c.file) + " as " + Reason(kind));
            testsupport::TempFolder data, outside;
            const fs::path target = outside.Path() / "target", said = outside.Path() / "said.txt";
            testsupport::WriteBytes(target, "the player's own file\n");
            const auto written = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
            fs::last_write_time(target, written);
            if (std::string(c.file) != "device.json") testsupport::WriteBytes(data.Path() / "device.json", addresses);
            Plant(kind, data.Path() / c.file, target);

            // A run that waited on a FIFO would be stopped by the time limit (exit status 124).
            const std::string command = std::string("timeout 60 '") + BRICKFALL_PROGRAM +
                                        "' --headless --verbose --frames 60 --data-dir '" + data.Path().string() +
                                        "' >'" + said.string() + "' 2>&1";
            const int status = std::system(command.c_str());
            ASSERT_TRUE(WIFEXITED(status)) << status;
            EXPECT_EQ(WEXITSTATUS(status), 0) << testsupport::ReadBytes(said);

            EXPECT_EQ(testsupport::ReadBytes(target), "the player's own file\n");
            EXPECT_EQ(fs::last_write_time(target), written);
            const std::string output = testsupport::ReadBytes(said);
            if (*c.said) {
                const std::string line = std::string(c.said) + (data.Path() / c.file).string();
                const std::size_t at = output.find(line);
                ASSERT_NE(at, std::string::npos) << output;
                EXPECT_NE(output.substr(at, output.find('\n', at) - at).find(Reason(kind)), std::string::npos)
                    << output;
            }
            EXPECT_NE(output.find("ran 60 frames"), std::string::npos) << output;
            // The level database is copied in however its copy's place was taken.
            if (std::string(c.file).starts_with("levels.db")) {
                std::error_code ec;
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data.Path() / "levels.db", ec))) << output;
            }
        }
    }
}

}  // namespace
}  // namespace apptest

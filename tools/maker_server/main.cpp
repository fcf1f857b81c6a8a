// brickfall_maker_server: serves a folder of sample data as the maker's servers would (see
// MakerServer.h) until it is interrupted. Prints the port it listens on, alone on the first line of
// its output, so a script or a test can start it on port 0 and read where it went.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "MakerServer.h"

namespace {

const char* kUsage =
    "usage: brickfall_maker_server [options]\n"
    "  --port N          the port to listen on (default 8765; 0: any free port)\n"
    "  --data DIR        the folder served (default: tools/maker_data of the source tree)\n"
    "  --bind ADDR       the address to listen on (default 127.0.0.1, this machine only)\n"
    "  --events FILE     where collected analytics events are appended (default: not kept)\n"
    "  --events-max-bytes N  the size at which the events file is moved to FILE.1 (replacing the\n"
    "                    one before) and begun anew (default 4194304, 4 MiB)\n"
    "  --classify KIND   the classification reply: data (the data folder's watch/cat.json, else\n"
    "                    clean; the default), clean, hit (a flagged install) or teu\n"
    "  --slow MS         every reply waits MS milliseconds first\n"
    "  --garbage         every request is answered with bytes that are neither JSON nor a picture\n"
    "  --huge            every request is answered with 8 MB\n"
    "  --down            every request is answered 503\n";

// Writes to stderr only, leaving stdout to the port number. Status 2 marks a bad command line or
// data folder, as opposed to 1 when the server cannot listen.
int Fail(const std::string& message) {
    std::fprintf(stderr, "brickfall_maker_server: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    maker::MakerServerOptions options;
    options.port = 8765;
    options.dataFolder = BRICKFALL_MAKER_DATA;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--port" && value(text)) {
            char* end = nullptr;
            const long port = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || port < 0 || port > 65535) return Fail("--port takes 0 to 65535");
            options.port = static_cast<int>(port);
        } else if (arg == "--data" && value(text)) {
            options.dataFolder = text;
        } else if (arg == "--bind" && value(text)) {
            options.bind = text;
        } else if (arg == "--events" && value(text)) {
            options.eventsFile = text;
        } else if (arg == "--events-max-bytes" && value(text)) {
            char* end = nullptr;
            const unsigned long long bytes = std::strtoull(text.c_str(), &end, 10);
            if (text.empty() || text[0] == '-' || *end != '\0' || bytes < 1 || bytes > (1ull << 40)) {
                return Fail("--events-max-bytes takes 1 to 1099511627776");
            }
            options.eventsMaxBytes = bytes;
        } else if (arg == "--classify" && value(text)) {
            const auto kind = maker::MakerServer::ParseClassification(text);
            if (!kind) return Fail("--classify takes data, clean, hit or teu");
            options.classification = *kind;
        } else if (arg == "--slow" && value(text)) {
            char* end = nullptr;
            const long ms = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || ms < 0 || ms > 600000) return Fail("--slow takes 0 to 600000 ms");
            options.behaviour = maker::Behaviour::Slow;
            options.slowMs = static_cast<int>(ms);
        } else if (arg == "--garbage") {
            options.behaviour = maker::Behaviour::Garbage;
        } else if (arg == "--huge") {
            options.behaviour = maker::Behaviour::Huge;
        } else if (arg == "--down") {
            options.behaviour = maker::Behaviour::Down;
        } else {
            return Fail("unknown or incomplete option '" + arg + "'");
        }
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(options.dataFolder, ec)) {
        return Fail("no data folder at " + options.dataFolder.string());
    }

    // The serving threads inherit this mask, so the signals reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    maker::MakerServer server(options);
    std::string why;
    if (!server.Start(&why)) {
        std::fprintf(stderr, "brickfall_maker_server: %s\n", why.c_str());
        return 1;
    }
    std::printf("%d\n", server.Port());
    std::fflush(stdout);
    std::fprintf(stderr, "brickfall_maker_server: serving %s at %s (Ctrl-C stops)\n",
                 options.dataFolder.string().c_str(), server.Url("/").c_str());
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.Stop();
    std::fprintf(stderr, "brickfall_maker_server: stopped after %zu requests, %zu events collected\n",
                 server.ReceivedCount(), server.CollectedEvents());
    return 0;
}

/*
 * Turns the arguments into a CommandLine and hands it to a single outcome, tested in a fixed
 * order: an error wins over help, help over version, and version over delivering notifications, so
 * the game runs only when none applies.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/NotificationDelivery.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const brickfall::CommandLine cl = brickfall::CommandLine::Parse(args);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "brickfall: %s\n\n%s", cl.error.c_str(), brickfall::CommandLine::Usage().c_str());
        return 2;
    }
    if (cl.help) {
        std::fputs(brickfall::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (cl.version) {
        std::printf("brickfall %s\n", BRICKFALL_VERSION);
        return 0;
    }
    if (cl.deliverNotifications) return brickfall::DeliverNotifications(cl);
    return brickfall::RunGame(cl);
}

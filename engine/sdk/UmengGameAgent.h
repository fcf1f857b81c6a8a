// Stand-in of the Umeng game-analytics SDK: the same static calls as the SDK's game agent and its
// configuration class, in the order the game makes them; each call becomes one line of the analytics
// log (backend "umeng"). Calls before init are dropped, as the SDK drops them.
#pragma once

#include <map>
#include <string>

namespace engine::sdk {

// The SDK's scenario values ("E_UM_GAME" is the one for games).
enum class UmengScenario { E_UM_NORMAL = 0, E_UM_GAME = 1 };

class UMGameAgent {
public:
    static void setScenarioType(UmengScenario scenario);
    static void init();
    static bool IsInitialized();
    static void onResume();
    static void onPause();
    static void onEvent(const std::string& key, const std::string& value);
    static void onEvent(const std::string& eventName, const std::map<std::string, std::string>& values);
    static void startLevel(const std::string& level);
    static void finishLevel(const std::string& level);
    static void failLevel(const std::string& level);
    // Forgets init (a new run of the app, in tests).
    static void Reset();
};

class UMConfigure {
public:
    static void init(int deviceType, const std::string& pushSecret);
};

}  // namespace engine::sdk

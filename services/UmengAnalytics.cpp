/*
 * Passes analytics calls on to the static Umeng agent. Init must come first, because the other
 * methods test umengClass and drop the call while it is false.
 */
#include "services/UmengAnalytics.h"

#include "engine/sdk/UmengGameAgent.h"
#include "services/Utils.h"

using engine::sdk::UMConfigure;
using engine::sdk::UMGameAgent;

// The scenario type is set before the agent starts. The closing onResume reports the first resume
// from here; later ones arrive through OnResume.
void UmengAnalytics::Init() {
    UMGameAgent::setScenarioType(engine::sdk::UmengScenario::E_UM_GAME);
    UMGameAgent::init();
    umengClass = true;
    UMConfigure::init(1, "");
    umConfigClass = true;
    UMGameAgent::onResume();
}

void UmengAnalytics::StartLevel(const std::string& level) {
    if (umengClass) UMGameAgent::startLevel(level);
}

void UmengAnalytics::FinishLevel(const std::string& level) {
    if (umengClass) UMGameAgent::finishLevel(level);
}

void UmengAnalytics::FailLevel(const std::string& level) {
    if (umengClass) UMGameAgent::failLevel(level);
}

void UmengAnalytics::OnEvent(const std::string& key, const std::string& value) {
    if (umengClass) UMGameAgent::onEvent(key, value);
}

// The agent's named event takes a map, so key and value are wrapped as its single entry; the
// two-part event above passes them as plain strings.
void UmengAnalytics::OnEvent(const std::string& eventName, const std::string& key, const std::string& value) {
    if (umengClass) UMGameAgent::onEvent(eventName, Velmora::Utils::CreateJavaMapFromString(key, value));
}

void UmengAnalytics::OnResume() {
    if (umengClass) UMGameAgent::onResume();
}

void UmengAnalytics::OnPause() {
    if (umengClass) UMGameAgent::onPause();
}

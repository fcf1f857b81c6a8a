/*
 * Starts the Facebook SDK unless it already runs; other calls keep the base's empty bodies.
 */
#include "services/FBAnalytics.h"

#include "engine/sdk/FacebookSdk.h"

void FBAnalytics::Init() {
    if (!engine::sdk::FacebookSdk::IsInitialized()) engine::sdk::FacebookSdk::Init();
}

// One picture of a campaign (an icon or a portrait picture): whose it is, where it is (the remote
// address until it is cached, then the local file), and whether it is loaded, which it becomes once
// the file is on disk and has decoded as a picture.
#pragma once

#include <string>

#include "engine/bus/Message.h"

struct SelfAdAsset {
    // A picture of a campaign is on disk and decodes.
    static constexpr engine::Message<SelfAdAsset> AD_ASSET_DOWNLOAD_COMPLETED{"AD_ASSET_DOWNLOAD_COMPLETED"};

    std::string id;        // package id of the app it belongs to
    std::string assetUrl;  // remote address, then local path
    int priority = 1;
    bool isLoaded = false;

    std::string ToString() const;
};

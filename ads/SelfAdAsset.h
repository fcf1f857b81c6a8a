// One picture of a campaign (an icon or a portrait picture): whose it is, where it is (the remote
// address until it is cached, then the local file), and whether it is loaded, which it becomes once
// the file is on disk and has decoded as a picture.
#pragma once

#include <string>

struct SelfAdAsset {
    static constexpr const char* AD_ASSET_DOWNLOAD_COMPLETED = "AD_ASSET_DOWNLOAD_COMPLETED";

    std::string id;        // package id of the app it belongs to
    std::string assetUrl;  // remote address, then local path
    int priority = 1;
    bool isLoaded = false;

    std::string ToString() const;
};

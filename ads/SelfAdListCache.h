// The campaign list kept in the data folder for starts without the asset server: the text of the last
// list fetched, with the icon and picture folders its files were fetched from, so the pictures cached
// under the MD5 of their addresses are found again. Keeping a new list also removes the cached
// downloads that it no longer names. The file is "campaign-list.json":
//   {"icon_url": "http://host/remote_config/icon/", "pic_url": "http://host/remote_config/pic/",
//    "list": "<the list as the server sent it>"}
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/SelfAdList.h"

struct SelfAdListCache {
    static constexpr const char* kFileName = "campaign-list.json";

    std::string iconUrl;
    std::string picUrl;
    std::string list;

    // Every address of an icon or a picture the list names, in these folders.
    static std::vector<std::string> NamedAddresses(const SelfAdList& list, const std::string& iconUrl,
                                                   const std::string& picUrl);

    // Writes the cache file over the last one and removes the cached downloads in folder that the list
    // does not name; nothing when the text is no list. Touches the disk: for the web client's worker.
    static void Keep(const std::string& folder, const SelfAdListCache& kept);
    // The kept list, or none (logged) when there is none or it cannot be read.
    static std::optional<SelfAdListCache> Read(const std::string& folder);
};

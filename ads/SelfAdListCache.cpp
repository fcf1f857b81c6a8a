#include "ads/SelfAdListCache.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "ads/AssetDownloader.h"
#include "engine/core/DataFile.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace {

// The list and the two folder addresses, with a little room for the JSON around them.
constexpr std::size_t kMaxFileBytes = SelfAdList::kMaxBytes + 2 * SelfAdList::kMaxTextBytes + 256;

}  // namespace

std::vector<std::string> SelfAdListCache::NamedAddresses(const SelfAdList& list, const std::string& iconUrl,
                                                         const std::string& picUrl) {
    std::vector<std::string> addresses;
    for (const SelfAdList::Icon& icon : list.icons) addresses.push_back(iconUrl + icon.file);
    for (const SelfAdList::App& app : list.apps) {
        for (const SelfAdList::Picture& picture : app.portraitPics) addresses.push_back(picUrl + picture.file);
    }
    return addresses;
}

void SelfAdListCache::Keep(const std::string& folder, const SelfAdListCache& kept) {
    const std::optional<SelfAdList> list = SelfAdList::Parse(kept.list);
    if (!list || folder.empty()) return;
    const nlohmann::json file = {{"icon_url", kept.iconUrl}, {"pic_url", kept.picUrl}, {"list", kept.list}};
    const engine::AtomicFile::Result written = engine::AtomicFile::Replace(folder, kFileName, file.dump());
    if (!written.ok) engine::Debug::LogWarning("SelfAd cannot keep the campaign list: " + written.step);
    const int removed = AssetDownloader::RemoveCachedExcept(folder, NamedAddresses(*list, kept.iconUrl, kept.picUrl));
    if (removed > 0) {
        engine::Debug::Log("SelfAd removed " + std::to_string(removed) +
                           " cached pictures that no campaign names any more");
    }
}

std::optional<SelfAdListCache> SelfAdListCache::Read(const std::string& folder) {
    if (folder.empty()) return std::nullopt;
    const std::filesystem::path path = std::filesystem::path(folder) / kFileName;
    const std::optional<std::string> text = engine::DataFile::ReadOrWarn(path, kMaxFileBytes, "SelfAd");
    if (!text) {
        engine::Debug::Log("SelfAd no campaign list is kept from an earlier run");
        return std::nullopt;
    }
    if (!engine::JsonDepth::Within(*text)) {
        engine::Debug::LogWarning("SelfAd the kept campaign list is " + engine::JsonDepth::TooDeep() + "; ignored");
        return std::nullopt;
    }
    const nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
    auto member = [&file](const char* name) -> const std::string* {
        if (!file.is_object()) return nullptr;
        const auto it = file.find(name);
        return it != file.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
    };
    const std::string *icons = member("icon_url"), *pictures = member("pic_url"), *list = member("list");
    if (!icons || !pictures || !list) {
        engine::Debug::LogWarning("SelfAd the kept campaign list is not what this game writes; ignored");
        return std::nullopt;
    }
    return SelfAdListCache{*icons, *pictures, *list};
}

// Fuzzes the campaign list as the asset server sends it. Beyond "no crash, no sanitizer report, no
// hang": what is taken lies within the limits, every file name can be joined to a folder, every
// campaign has an id, and a refused text is one that is empty, too long, too deep or not a JSON object.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ads/SelfAdList.h"
#include "engine/core/JsonDepth.h"
#include "fuzz/FuzzPromise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> notes;
    const auto list = SelfAdList::Parse(text, &notes);
    if (!list) {
        const bool isObject = size <= SelfAdList::kMaxBytes && engine::JsonDepth::Within(text) && [&] {
            const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
            return !json.is_discarded() && json.is_object();
        }();
        CheckPromise(!isObject, "only a text that is no JSON object (or too long or deep) is refused");
        return 0;
    }
    CheckPromise(list->icons.size() <= SelfAdList::kMaxIcons, "no more icons than the limit");
    CheckPromise(list->apps.size() <= SelfAdList::kMaxApps, "no more apps than the limit");
    for (const auto& icon : list->icons) {
        CheckPromise(SelfAdList::IsFileName(icon.file), "icon files can be joined to the folder");
        CheckPromise(icon.packageId.size() <= SelfAdList::kMaxTextBytes, "package ids within the limit");
    }
    for (const auto& app : list->apps) {
        CheckPromise(!app.id.empty(), "every campaign has an id");
        for (const std::string* field : {&app.id, &app.url, &app.title, &app.desc}) {
            CheckPromise(field->size() <= SelfAdList::kMaxTextBytes, "texts within the limit");
        }
        CheckPromise(app.portraitPics.size() <= SelfAdList::kMaxPictures, "no more pictures than the limit");
        CheckPromise(app.landscapePics <= SelfAdList::kMaxPictures, "landscape pictures counted within the limit");
        for (const auto& picture : app.portraitPics) {
            CheckPromise(SelfAdList::IsFileName(picture.file), "picture files can be joined to the folder");
        }
    }
    return 0;
}

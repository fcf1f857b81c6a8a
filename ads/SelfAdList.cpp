#include "ads/SelfAdList.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "engine/core/JsonDepth.h"

namespace {

using nlohmann::json;

class Reader {
public:
    explicit Reader(std::vector<std::string>* notes) : mNotes(notes) {}

    void Note(std::string text) const {
        // The note list is optional; parsing goes the same way without one.
        if (mNotes) mNotes->push_back(std::move(text));
    }

    // The array under key, or none (a note when present but not an array).
    const json* Array(const json& object, const char* key, const std::string& where) const {
        const auto it = object.find(key);
        if (it == object.end()) return nullptr;
        if (!it->is_array()) {
            Note(where + "\"" + key + "\" is not an array; taken as empty");
            return nullptr;
        }
        return &*it;
    }

    // The text under key, "" when missing; a note when of another type or too long.
    std::string Text(const json& object, const char* key, const std::string& where) const {
        const auto it = object.find(key);
        if (it == object.end()) return "";
        if (!it->is_string()) {
            Note(where + "\"" + key + "\" is not a text; taken as empty");
            return "";
        }
        const auto& text = it->get_ref<const std::string&>();
        if (text.size() > SelfAdList::kMaxTextBytes) {
            Note(where + "\"" + key + "\" is longer than " + std::to_string(SelfAdList::kMaxTextBytes) +
                 " bytes; taken as empty");
            return "";
        }
        return text;
    }

    // The whole number under key, 0 when missing; a note when of another type or out of range.
    int Int(const json& object, const char* key, const std::string& where) const {
        const auto it = object.find(key);
        if (it == object.end()) return 0;
        if (it->is_number_integer()) {
            // The library counts unsigned values as integers too. They are read unsigned because
            // 18446744073709551615 would become -1 as int64_t and pass the range check. A value of
            // 3000000000 exceeds 2147483647 and falls through to the note, and so does 5.0, which
            // is a floating-point number.
            if (it->is_number_unsigned()) {
                const auto value = it->get<std::uint64_t>();
                if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                    return static_cast<int>(value);
            } else {
                const auto value = it->get<std::int64_t>();
                if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
                    return static_cast<int>(value);
                }
            }
        }
        Note(where + "\"" + key + "\" is not a whole number; taken as 0");
        return 0;
    }

private:
    std::vector<std::string>* mNotes;
};

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(',', start);
        // The rest after the last comma is pushed too, so parts[0] exists for any text: "" gives
        // one empty part, and "a,2," gives "a", "2" and "".
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// A priority part: a whole number with blanks around it; anything else (or nothing) is 1.
int Priority(const std::vector<std::string>& parts, std::size_t index) {
    if (index >= parts.size()) return 1;
    const std::string& part = parts[index];
    std::size_t begin = 0, end = part.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(part[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(part[end - 1]))) --end;
    int value = 0;
    // from_chars stops at the first character it cannot use, so the end must have been reached: "
    // 7 " gives 7, while "7x", "+7", blanks alone and a number too big for int give 1. A minus
    // sign is accepted.
    const auto [ptr, ec] = std::from_chars(part.data() + begin, part.data() + end, value);
    return ec == std::errc() && ptr == part.data() + end && begin < end ? value : 1;
}

// The entries of an array that are texts, at most max of them; the rest are noted and skipped.
std::vector<std::string> Texts(const Reader& reader, const json* array, std::size_t max, const std::string& where) {
    std::vector<std::string> texts;
    if (!array) return texts;
    for (std::size_t i = 0; i < array->size(); ++i) {
        const json& entry = (*array)[i];
        // The cap counts accepted texts and is tested before the entry's type, so once max texts
        // are in, the next entry ends the loop whatever it is.
        if (texts.size() == max) {
            reader.Note(where + "more than " + std::to_string(max) + " entries; the rest are skipped");
            break;
        }
        if (!entry.is_string() || entry.get_ref<const std::string&>().size() > SelfAdList::kMaxTextBytes) {
            reader.Note(where + "entry " + std::to_string(i) + " is not a text of at most " +
                        std::to_string(SelfAdList::kMaxTextBytes) + " bytes; skipped");
            continue;
        }
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

void ReadIcons(const Reader& reader, const json& list, SelfAdList& out) {
    for (const std::string& entry : Texts(reader, reader.Array(list, "icon", ""), SelfAdList::kMaxIcons, "icon: ")) {
        const std::vector<std::string> parts = SplitAtCommas(entry);
        // A refused name has already used one of the places Texts allows, so fewer than kMaxIcons
        // icons may remain.
        if (!SelfAdList::IsFileName(parts[0])) {
            reader.Note("icon: \"" + entry.substr(0, 80) + "\" names no usable file; skipped");
            continue;
        }
        // "a.png,2,pkg" becomes file a.png, priority 2, package pkg; "a.png" alone gets 1 and "".
        // Parts after the third are ignored.
        out.icons.push_back({parts[0], Priority(parts, 1), parts.size() > 2 ? parts[2] : ""});
    }
}

void ReadApp(const Reader& reader, const json& object, SelfAdList& out) {
    SelfAdList::App app;
    app.id = reader.Text(object, "id", "app: ");
    // Built once the id is read, so that the notes that follow name the app.
    const std::string where = "app " + app.id + ": ";
    // An app cannot do without its id. Text gives "" for a missing, mistyped or overlong one
    // alike, and all of them end here; the other members may stay empty or 0.
    if (app.id.empty()) {
        reader.Note("app: an entry without an \"id\"; skipped");
        return;
    }
    app.url = reader.Text(object, "url", where);
    app.title = reader.Text(object, "title", where);
    app.desc = reader.Text(object, "desc", where);
    app.priority = reader.Int(object, "priority", where);
    app.reward = reader.Int(object, "reward", where);
    const std::string picWhere = where + "portrait_pic: ";
    for (const std::string& entry :
         Texts(reader, reader.Array(object, "portrait_pic", where), SelfAdList::kMaxPictures, picWhere)) {
        const std::vector<std::string> parts = SplitAtCommas(entry);
        if (!SelfAdList::IsFileName(parts[0])) {
            reader.Note(picWhere + "\"" + entry.substr(0, 80) + "\" names no usable file; skipped");
            continue;
        }
        app.portraitPics.push_back({parts[0], Priority(parts, 1)});
    }
    // The entries are counted without being looked at, up to the cap: 12 of them give 8.
    if (const json* landscape = reader.Array(object, "lanscape_pic", where)) {
        app.landscapePics = std::min(landscape->size(), SelfAdList::kMaxPictures);
    }
    out.apps.push_back(std::move(app));
}

}  // namespace

// A slash fails the character test and ".." is refused wherever it stands, so "a/b.png" and
// "a..b.png" both fail and a name cannot lead out of the folder it is joined to. A name of 128
// bytes can pass, one of 129 cannot.
bool SelfAdList::IsFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxFileNameBytes || name.find("..") != std::string_view::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

std::optional<SelfAdList> SelfAdList::Parse(std::string_view text, std::vector<std::string>* notes) {
    const Reader reader(notes);
    if (text.empty()) return std::nullopt;
    if (text.size() > kMaxBytes) {
        reader.Note("the list is longer than " + std::to_string(kMaxBytes) + " bytes; refused");
        return std::nullopt;
    }
    if (!engine::JsonDepth::Within(text)) {
        reader.Note("the list is " + engine::JsonDepth::TooDeep() + "; refused");
        return std::nullopt;
    }
    const json list = json::parse(text, nullptr, false);
    if (list.is_discarded() || !list.is_object()) {
        reader.Note("the list is not a JSON object; refused");
        return std::nullopt;
    }
    SelfAdList out;
    ReadIcons(reader, list, out);
    if (const json* apps = reader.Array(list, "app", "")) {
        for (std::size_t i = 0; i < apps->size(); ++i) {
            if (out.apps.size() == kMaxApps) {
                reader.Note("app: more than " + std::to_string(kMaxApps) + " entries; the rest are skipped");
                break;
            }
            if (!(*apps)[i].is_object()) {
                reader.Note("app: entry " + std::to_string(i) + " is not an object; skipped");
                continue;
            }
            ReadApp(reader, (*apps)[i], out);
        }
    }
    return out;
}

// JSON records: the one text form of everything the game keeps. Compact text, object members in
// declaration order, enumerations as integers, an empty optional/shared_ptr as null. Reading starts from
// the type's defaults, sets the members present, ignores unknown ones, and reports bad text instead of throwing.
// Salvaging reads stored text that may be damaged: a member of the wrong shape keeps its default and
// is reported, and every other member is read.
//
//   struct DataUserSave { int coins = 30; int bestScore = 0; ... };
//   BF_JSON_RECORD(DataUserSave, coins, bestScore, ballNum, boardList)   // at namespace scope, after the type
//
// Supported member and value types: bool, integers, floating point, enumerations, std::string,
// std::vector of supported types, std::optional / std::shared_ptr of supported types, other records;
// anything else falls back to nlohmann's own conversions.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/JsonDepth.h"

namespace engine::JsonRecord {

// Ordered, because member order is part of the text form; the std::map-based json would sort names.
using Json = nlohmann::ordered_json;

// What salvaging could not use, one line each: "coins: expected an integer, got string".
using Problems = std::vector<std::string>;

// A value of the wrong shape, with where it sits: "boardList[2][0]: expected an integer, got string".
class Error : public std::exception {
public:
    explicit Error(std::string problem) : mProblem(std::move(problem)) { Compose(); }
    void InMember(std::string_view name) {
        mPath = std::string(name) + (mPath.empty() || mPath.front() == '[' ? "" : ".") + mPath;
        Compose();
    }
    void AtIndex(std::size_t index) {
        // Appended piece by piece: GCC 12 at -O2 reports a false -Wrestrict on "[" + std::string.
        std::string path = "[";
        path += std::to_string(index);
        path += ']';
        if (!mPath.empty() && mPath.front() != '[') path += '.';
        path += mPath;
        mPath = std::move(path);
        Compose();
    }
    const char* what() const noexcept override { return mText.c_str(); }

private:
    void Compose() { mText = mPath.empty() ? mProblem : mPath + ": " + mProblem; }
    std::string mPath;
    std::string mProblem;
    std::string mText;
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// A type declared with BF_JSON_RECORD; its functions are found by argument-dependent lookup.
template <class T>
concept Record = requires(const Json& in, Json& out, T& value, const T& constValue) {
    BfJsonRead(in, value);
    BfJsonWrite(out, constValue);
};

inline Error Expected(const char* what, const Json& found) {
    return Error(std::string("expected ") + what + ", got " + found.type_name());
}

// Parses stored or outside text; throws on text that does not parse or nests too deep to hold.
inline Json Parse(std::string_view text) {
    if (!JsonDepth::Within(text)) throw Error(JsonDepth::TooDeep());
    return Json::parse(text);
}

template <class T>
T ReadInteger(const Json& j) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (std::in_range<T>(v)) return static_cast<T>(v);
    } else if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (std::in_range<T>(v)) return static_cast<T>(v);
    } else if (j.is_number_float()) {
        // A whole number written with a fraction (3.0) is still that integer; 1.5 is not.
        const double v = j.get<double>();
        const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double lower = std::is_signed_v<T> ? -upper : 0.0;
        if (std::isfinite(v) && std::trunc(v) == v && v >= lower && v < upper) return static_cast<T>(v);
        throw Error("expected an integer, got " + j.dump());
    } else {
        throw Expected("an integer", j);
    }
    throw Error("integer " + j.dump() + " is out of range");
}

template <class T>
void Read(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw Expected("a boolean", j);
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(j));
    } else if constexpr (std::is_integral_v<T>) {
        out = ReadInteger<T>(j);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) throw Expected("a number", j);
        out = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Strings and lists are references in the record's original form: null means none, read as empty.
        if (j.is_null()) {
            out.clear();
        } else {
            if (!j.is_string()) throw Expected("a string", j);
            out = j.get_ref<const std::string&>();
        }
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) {
            out.clear();
            return;
        }
        if (!j.is_array()) throw Expected("an array", j);
        T result;
        result.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type element{};
            try {
                Read(j[i], element);
            } catch (Error& e) {
                e.AtIndex(i);
                throw;
            }
            result.push_back(std::move(element));
        }
        out = std::move(result);
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename T::value_type value{};
            Read(j, value);
            out = std::move(value);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            auto value = std::make_shared<typename T::element_type>();
            Read(j, *value);
            out = std::move(value);
        }
    } else if constexpr (Record<T>) {
        if (!j.is_object()) throw Expected("an object", j);
        BfJsonRead(j, out);
    } else {
        out = j.get<T>();
    }
}

template <class T>
Json Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write<typename T::value_type>(element));
        return array;
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        return value ? Write(*value) : Json(nullptr);
    } else if constexpr (Record<T>) {
        Json object;
        BfJsonWrite(object, value);
        return object;
    } else {
        return Json(value);
    }
}

// Absent members keep what they hold (the record's defaults).
template <class T>
void ReadMember(const Json& object, const char* name, T& member) {
    auto it = object.find(name);
    if (it == object.end()) return;
    try {
        Read(*it, member);
    } catch (Error& e) {
        e.InMember(name);
        throw;
    }
}

// Salvaging: a member that does not read keeps what it holds and is reported; nested records are
// salvaged member by member too.
template <class T>
void SalvageMember(const Json& object, const char* name, T& member, Problems& problems, const std::string& path) {
    auto it = object.find(name);
    if (it == object.end()) return;
    const std::string where = path.empty() ? std::string(name) : path + "." + name;
    if constexpr (Record<T>) {
        if (!it->is_object()) {
            problems.push_back(where + ": " + Expected("an object", *it).what());
            return;
        }
        BfJsonSalvage(*it, member, problems, where);
    } else {
        T value{};
        try {
            Read(*it, value);
            member = std::move(value);
        } catch (Error& e) {
            e.InMember(where);
            problems.push_back(e.what());
        } catch (const std::exception& e) {
            problems.push_back(where + ": " + e.what());
        }
    }
}

}  // namespace detail

inline Json ToJson(const auto& value) { return detail::Write(value); }

// Compact text: no spaces, no line breaks. Bytes that are not UTF-8 are written as U+FFFD.
inline std::string ToText(const auto& value) {
    return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reads a parsed value into out, starting from T's defaults. On a value of the wrong shape returns
// false, fills error if given, and leaves out untouched. Never throws.
template <class T>
bool FromJson(const Json& json, T& out, std::string* error = nullptr) {
    try {
        T value{};
        detail::Read(json, value);
        out = std::move(value);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    } catch (...) {
        if (error) *error = "unknown failure";
    }
    return false;
}

// Parses text and reads it into out as FromJson does; text that does not parse, or nests deeper than
// JsonDepth::kMaxDepth, is reported the same way. The caller logs and falls back: outside data never stops the game.
template <class T>
bool FromText(std::string_view text, T& out, std::string* error = nullptr) {
    Json json;
    try {
        json = detail::Parse(text);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    return FromJson(json, out, error);
}

// Reads stored text that may be damaged into out, starting from T's defaults. For a record, members of
// the wrong shape keep their defaults and are listed in problems; the others are read. Returns false,
// with the reason in problems, when the text is no T at all (does not parse or nests too deep, a
// record that is not an object, a plain value of the wrong shape); out is then left untouched. Never
// throws.
template <class T>
bool SalvageText(std::string_view text, T& out, Problems& problems) {
    if constexpr (detail::Record<T>) {
        Json json;
        try {
            json = detail::Parse(text);
        } catch (const std::exception& e) {
            problems.push_back(e.what());
            return false;
        }
        if (!json.is_object()) {
            problems.push_back(detail::Expected("an object", json).what());
            return false;
        }
        T value{};
        try {
            BfJsonSalvage(json, value, problems, std::string());
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
        out = std::move(value);
        return true;
    } else {
        std::string error;
        if (FromText(text, out, &error)) return true;
        problems.push_back(error);
        return false;
    }
}

}  // namespace engine::JsonRecord

// Applies macro to each argument, up to 256 of them.
#define BF_JSON_PARENS ()
#define BF_JSON_EXPAND(...) BF_JSON_EXPAND4(BF_JSON_EXPAND4(BF_JSON_EXPAND4(BF_JSON_EXPAND4(__VA_ARGS__))))
#define BF_JSON_EXPAND4(...) BF_JSON_EXPAND3(BF_JSON_EXPAND3(BF_JSON_EXPAND3(BF_JSON_EXPAND3(__VA_ARGS__))))
#define BF_JSON_EXPAND3(...) BF_JSON_EXPAND2(BF_JSON_EXPAND2(BF_JSON_EXPAND2(BF_JSON_EXPAND2(__VA_ARGS__))))
#define BF_JSON_EXPAND2(...) BF_JSON_EXPAND1(BF_JSON_EXPAND1(BF_JSON_EXPAND1(BF_JSON_EXPAND1(__VA_ARGS__))))
#define BF_JSON_EXPAND1(...) __VA_ARGS__
#define BF_JSON_FOR_EACH(macro, ...) __VA_OPT__(BF_JSON_EXPAND(BF_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define BF_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(BF_JSON_FOR_EACH_AGAIN BF_JSON_PARENS(macro, __VA_ARGS__))
#define BF_JSON_FOR_EACH_AGAIN() BF_JSON_FOR_EACH_STEP

#define BF_JSON_WRITE_MEMBER(member) bfJson[#member] = ::engine::JsonRecord::detail::Write(bfValue.member);
#define BF_JSON_READ_MEMBER(member) ::engine::JsonRecord::detail::ReadMember(bfJson, #member, bfValue.member);
#define BF_JSON_SALVAGE_MEMBER(member) \
    ::engine::JsonRecord::detail::SalvageMember(bfJson, #member, bfValue.member, bfProblems, bfPath);

// Declares Type a record with these members, in this order. Use at namespace scope of Type.
// Also gives nlohmann's to_json/from_json for ordered_json, so records nest in any json value.
#define BF_JSON_RECORD(Type, ...)                                                                                  \
    inline void BfJsonWrite(::engine::JsonRecord::Json& bfJson, const Type& bfValue) {                             \
        bfJson = ::engine::JsonRecord::Json::object();                                                             \
        (void)bfValue;                                                                                             \
        BF_JSON_FOR_EACH(BF_JSON_WRITE_MEMBER, __VA_ARGS__)                                                        \
    }                                                                                                              \
    inline void BfJsonRead(const ::engine::JsonRecord::Json& bfJson, Type& bfValue) {                              \
        (void)bfJson;                                                                                              \
        (void)bfValue;                                                                                             \
        BF_JSON_FOR_EACH(BF_JSON_READ_MEMBER, __VA_ARGS__)                                                         \
    }                                                                                                              \
    inline void BfJsonSalvage(const ::engine::JsonRecord::Json& bfJson, Type& bfValue,                             \
                              ::engine::JsonRecord::Problems& bfProblems, const std::string& bfPath) {             \
        (void)bfJson;                                                                                              \
        (void)bfValue;                                                                                             \
        (void)bfProblems;                                                                                          \
        (void)bfPath;                                                                                              \
        BF_JSON_FOR_EACH(BF_JSON_SALVAGE_MEMBER, __VA_ARGS__)                                                      \
    }                                                                                                              \
    inline void to_json(::engine::JsonRecord::Json& bfJson, const Type& bfValue) { BfJsonWrite(bfJson, bfValue); } \
    inline void from_json(const ::engine::JsonRecord::Json& bfJson, Type& bfValue) {                               \
        if (!bfJson.is_object()) throw ::engine::JsonRecord::detail::Expected("an object", bfJson);                \
        BfJsonRead(bfJson, bfValue);                                                                               \
    }

// The options packed into one remote setting: "key=value;key=value;...". Each item is split at its
// first "=" (the value may hold more of them); an item without "=" or with an empty key is skipped;
// nothing is trimmed; a later item wins over an earlier one of the same key, which keeps the place
// where its key first appeared (the order of "ad_provider" is its priority order).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class OptionTable {
public:
    static OptionTable Parse(std::string_view setting);

    const std::vector<std::pair<std::string, std::string>>& Items() const { return mItems; }
    std::size_t Count() const { return mItems.size(); }
    // The value of a key, or null.
    const std::string* Find(const std::string& key) const;

private:
    void Set(std::string key, std::string value);

    std::vector<std::pair<std::string, std::string>> mItems;
    std::unordered_map<std::string, std::size_t> mIndex;
};

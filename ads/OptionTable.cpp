/*
 * Splits a setting into key and value pairs that keep their order and can be found by key. The
 * pairs live in mItems and mIndex maps a key to its position there; Set writes both, and as
 * nothing is removed, positions stay valid.
 */
#include "ads/OptionTable.h"

OptionTable OptionTable::Parse(std::string_view setting) {
    OptionTable table;
    std::size_t start = 0;
    // An empty setting still takes one pass, with an empty item that is skipped; start then
    // becomes 1 and the loop ends.
    while (start <= setting.size()) {
        std::size_t end = setting.find(';', start);
        if (end == std::string_view::npos) end = setting.size();
        const std::string_view item = setting.substr(start, end - start);
        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos && equals > 0) {
            table.Set(std::string(item.substr(0, equals)), std::string(item.substr(equals + 1)));
        }
        start = end + 1;
    }
    return table;
}

const std::string* OptionTable::Find(const std::string& key) const {
    auto it = mIndex.find(key);
    return it == mIndex.end() ? nullptr : &mItems[it->second].second;
}

void OptionTable::Set(std::string key, std::string value) {
    // The position offered is the one the new pair is about to take. For "a=1;b=2;a=3" the last
    // item finds position 0, so the order stays a, b and a reads "3".
    auto [it, added] = mIndex.try_emplace(key, mItems.size());
    if (added) {
        mItems.emplace_back(std::move(key), std::move(value));
    } else {
        mItems[it->second].second = std::move(value);
    }
}

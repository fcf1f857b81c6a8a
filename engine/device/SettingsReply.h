// The form the remote settings take on the wire and in the cache: a JSON object of setting names to
// texts, within limits that keep a broken or hostile server from swamping the game.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::SettingsReply {

constexpr std::size_t kMaxKeys = 512;
constexpr std::size_t kMaxKeyBytes = 256;
constexpr std::size_t kMaxValueBytes = 16 * 1024;

using Values = std::map<std::string, std::string>;

// The settings of a reply's text, or none with the reason in why.
std::optional<Values> Parse(std::string_view text, std::string* why = nullptr);

}  // namespace engine::SettingsReply

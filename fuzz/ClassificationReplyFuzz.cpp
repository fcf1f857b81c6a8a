// Fuzzes the classification service's reply. Beyond "no crash, no sanitizer report, no hang": a reply
// is an answer only when it is a JSON object with integer "is_hit" and "is_teu", nested no deeper than
// the readers allow; its flags are those fields being 1; what is stored for it is one of the three
// classifications, flagged first; and the answer written back as such an object reads as itself.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "ads/ClassificationReply.h"
#include "engine/core/JsonDepth.h"
#include "fuzz/FuzzPromise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto reply = ClassificationReply::Parse(text);
    const nlohmann::json json =
        engine::JsonDepth::Within(text) ? nlohmann::json::parse(text, nullptr, false) : nlohmann::json();
    const bool shaped = json.is_object() && json.contains("is_hit") && json.contains("is_teu") &&
                        json["is_hit"].is_number_integer() && json["is_teu"].is_number_integer();
    CheckPromise(reply.has_value() == shaped, "an answer exactly when the reply has both integer fields");
    if (!reply) return 0;
    CheckPromise(reply->isHit == (json["is_hit"] == 1), "flagged exactly when is_hit is 1");
    CheckPromise(reply->isTeu == (json["is_teu"] == 1), "the second flag exactly when is_teu is 1");
    const UserType stored = reply->Stored();
    CheckPromise(stored == (reply->isHit   ? UserType::isDog
                            : reply->isTeu ? UserType::isTeu
                                           : UserType::isOther),
                 "flagged is stored first, then the second flag, else neither");
    const nlohmann::json again = {{"is_hit", reply->isHit ? 1 : 0}, {"is_teu", reply->isTeu ? 1 : 0}};
    const auto reread = ClassificationReply::Parse(again.dump());
    CheckPromise(reread && reread->isHit == reply->isHit && reread->isTeu == reply->isTeu,
                 "the answer written back reads as itself");
    return 0;
}

// The classification service's answer, read strictly: a JSON object whose "is_hit" and "is_teu"
// are both integers. Anything else (not JSON, text nested deeper than JsonDepth::kMaxDepth, another
// shape, a missing or non-integer field) is no answer at all, so a broken server can never classify
// an install.
#pragma once

#include <optional>
#include <string>

#include "ads/UserType.h"

struct ClassificationReply {
    bool isHit = false;  // "is_hit" is 1: the install is flagged
    bool isTeu = false;  // "is_teu" is 1

    static std::optional<ClassificationReply> Parse(const std::string& text);
    // What is stored for it: flagged wins over the second flag.
    UserType Stored() const { return isHit ? UserType::isDog : isTeu ? UserType::isTeu : UserType::isOther; }
};

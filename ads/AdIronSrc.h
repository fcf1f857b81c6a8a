// ironSource: a network this game keeps a place for; it loads and shows nothing.
#pragma once

#include <string>

#include "ads/AdBase.h"

class AdIronSrc : public AdBase {
public:
    std::string ToString() const override { return "ironsrc"; }
};

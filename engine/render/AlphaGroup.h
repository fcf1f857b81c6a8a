// A component that fades its object and everything below it: the renderer multiplies the alpha of
// all that is drawn in its subtree by GroupAlpha() (nested groups multiply).
#pragma once

namespace engine {

class AlphaGroup {
public:
    virtual ~AlphaGroup() = default;
    virtual float GroupAlpha() const = 0;
};

}  // namespace engine

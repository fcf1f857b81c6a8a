// The self-promotion banner: a strip at the top and one at the bottom of the screen, each sliding in
// from its edge and drawn only inside the screen. Built inactive; the root controller activates it at
// start-up.
#pragma once

namespace engine {
class Transform;
}
class UISelfAdBanner;

namespace self_ad_banner {

UISelfAdBanner* Build(engine::Transform* canvas);

}  // namespace self_ad_banner

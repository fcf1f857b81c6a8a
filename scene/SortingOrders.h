// The draw layers of the scene, lowest first; within one order the hierarchy decides (later on top).
// The UI, the field and its bricks draw at the default order 0.
#pragma once

namespace sorting_orders {

constexpr int kDisplayBall = 2;  // the ball shown at the launcher between volleys
constexpr int kBeam = 4;         // laser beams: over the bricks, under the balls
constexpr int kTrail = 4;        // the balls' trails, likewise
constexpr int kBall = 5;
constexpr int kEffect = 20;   // bursts and blasts, over the field
constexpr int kFlash = 25;    // the screen's flash on a multi-break, over the bursts
constexpr int kBanner = 30;   // the game screen's banners, over the bursts
constexpr int kPopup = 40;    // pop-ups, over everything of the screens beneath them
constexpr int kLoading = 50;  // the loading screen covers everything while the screens are set up
constexpr int kAds = 60;      // the ad networks' banners and full-screen ads, over the game itself

}  // namespace sorting_orders

// The game's colours. tools/gen_art.py draws the art with the same palette and writes it to
// assets/Textures/palette.json; each colour here carries the name it has there, and a test holds the
// two equal. Bricks, the UI kit and every screen take their colours from here, never from literals.
#pragma once

#include <array>

#include "engine/core/Vector.h"

namespace palette {

using engine::Color;

// Brick faces by number mod 8, doubled bricks by number mod 4, and the level bricks by shape rank
// (palette.json: "brick", "brick_double", "brick_challenge").
inline constexpr std::array<Color, 8> kBrick = {Color::FromRGBA(60, 100, 230), Color::FromRGBA(40, 160, 210),
                                                Color::FromRGBA(0, 180, 180),  Color::FromRGBA(40, 180, 140),
                                                Color::FromRGBA(60, 100, 230), Color::FromRGBA(40, 160, 210),
                                                Color::FromRGBA(0, 180, 180),  Color::FromRGBA(240, 180, 30)};
inline constexpr std::array<Color, 4> kBrickDouble = {Color::FromRGBA(230, 60, 100), Color::FromRGBA(210, 50, 230),
                                                      Color::FromRGBA(240, 120, 30), Color::FromRGBA(160, 50, 230)};
inline constexpr std::array<Color, 9> kBrickChallenge = {
    Color::FromRGBA(60, 100, 230), Color::FromRGBA(40, 160, 210), Color::FromRGBA(0, 180, 180),
    Color::FromRGBA(40, 180, 140), Color::FromRGBA(240, 180, 30), Color::FromRGBA(240, 120, 30),
    Color::FromRGBA(230, 60, 100), Color::FromRGBA(210, 50, 230), Color::FromRGBA(160, 50, 230)};

// The interface colours (palette.json "ui").
inline constexpr Color kBackground = Color::FromRGBA(22, 26, 48);
inline constexpr Color kPanel = Color::FromRGBA(38, 45, 82);
inline constexpr Color kText = Color::FromRGBA(255, 255, 255);
inline constexpr Color kTextDark = Color::FromRGBA(34, 40, 74);
inline constexpr Color kTextMuted = Color::FromRGBA(150, 160, 200);
inline constexpr Color kTextSoft = Color::FromRGBA(184, 192, 232);
inline constexpr Color kGold = Color::FromRGBA(240, 180, 30);
inline constexpr Color kLife = Color::FromRGBA(46, 190, 110);
inline constexpr Color kCoin = Color::FromRGBA(250, 190, 40);
inline constexpr Color kCoinText = Color::FromRGBA(250, 208, 80);
inline constexpr Color kInk = Color::FromRGBA(24, 26, 44);
inline constexpr Color kField = Color::FromRGBA(20, 24, 50);
inline constexpr Color kDeadLine = Color::FromRGBA(255, 90, 120);
inline constexpr Color kBannerText = Color::FromRGBA(58, 42, 8);
inline constexpr Color kShadow = Color::FromRGBA(0, 0, 0);

struct Named {
    const char* name;
    Color color;
};
// Every interface colour above under its palette.json name.
inline constexpr std::array kNamed = {Named{"background", kBackground},
                                      Named{"panel", kPanel},
                                      Named{"text", kText},
                                      Named{"text_dark", kTextDark},
                                      Named{"text_muted", kTextMuted},
                                      Named{"text_soft", kTextSoft},
                                      Named{"gold", kGold},
                                      Named{"life", kLife},
                                      Named{"coin", kCoin},
                                      Named{"coin_text", kCoinText},
                                      Named{"ink", kInk},
                                      Named{"field", kField},
                                      Named{"dead_line", kDeadLine},
                                      Named{"banner_text", kBannerText},
                                      Named{"shadow", kShadow}};

// A colour drawn at the given opacity; Faded(Color::White(), a) is a sprite's own colours at opacity a.
constexpr Color Faded(Color color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace palette

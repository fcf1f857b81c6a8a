// The skins shop's table: display name and price of every ball skin, indexed by skin id (the same id
// as in the stored skin states and the sprites under Textures/Skin). Names are shown as written: the
// words of a two-word name are three spaces apart. Price 0 means a rewarded video unlocks the skin;
// skin 0 is owned and in use from the first start.
#pragma once

#include <array>

struct SkinPrice {
    const char* name;
    int price;
};

inline constexpr std::array<SkinPrice, 30> kSkinTable = {{
    {"Zorbo", 0},          {"Pink   Ball", 0},     {"Orange   Ball", 30},  {"BasketBall", 50},     {"BaseBall", 50},
    {"Tennis   Ball", 50}, {"Little   Bird", 100}, {"Little   Bear", 100}, {"Sheep", 100},         {"Halloween", 100},
    {"Monster", 100},      {"Ghost", 100},         {"Strawberry", 0},      {"Orange", 0},          {"Lemon", 0},
    {"Beach   Ball", 150}, {"Disco   Ball", 150},  {"Snow   Ball", 150},   {"Cookie", 0},          {"Candy", 0},
    {"Cake", 0},           {"Ring   Planet", 200}, {"Full   Moon", 200},   {"Lava   Planet", 200}, {"Emoji   X", 0},
    {"Emoji   Y", 0},      {"Emoji   Z", 0},       {"Fan", 250},           {"Tai   Chi", 250},     {"Gold", 250},
}};

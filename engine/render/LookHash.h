// What a drawable's next draw paints, summed up as one number (Drawable::Look): the fields that decide
// its pixels are mixed in one by one. Equal numbers in two frames mean the same pixels; kUnknown is
// never the value of a hash, and says a drawable cannot tell.
#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace engine {

class LookHash {
public:
    static constexpr std::uint64_t kUnknown = 0;

    LookHash& Add(std::uint64_t v) {
        // A multiply and a shift per word: well spread, and cheap enough for every drawable of a frame.
        mValue = (mValue ^ v) * 0x9E3779B97F4A7C15ull;
        mValue ^= mValue >> 31;
        return *this;
    }
    LookHash& Add(std::int64_t v) { return Add(static_cast<std::uint64_t>(v)); }
    LookHash& Add(int v) { return Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    LookHash& Add(bool v) { return Add(std::uint64_t{v ? 1u : 0u}); }
    LookHash& Add(float v) { return Add(std::uint64_t{std::bit_cast<std::uint32_t>(v)}); }
    LookHash& Add(const void* p) { return Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    LookHash& Add(std::string_view s) { return Add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(s))); }
    LookHash& Add(Vector2 v) { return Add(v.x).Add(v.y); }
    LookHash& Add(Color c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    LookHash& Add(const Rect& r) { return Add(r.x).Add(r.y).Add(r.width).Add(r.height); }
    LookHash& Add(const Affine2& m) { return Add(m.a).Add(m.b).Add(m.c).Add(m.d).Add(m.tx).Add(m.ty); }

    std::uint64_t value() const { return mValue == kUnknown ? 1 : mValue; }

private:
    std::uint64_t mValue = 0xCBF29CE484222325ull;
};

}  // namespace engine

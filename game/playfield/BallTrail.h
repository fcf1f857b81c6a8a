// The last few places of a ball in flight, newest first, that its faint trail is drawn through: a
// fixed ring, so recording a place every frame allocates nothing. Only drawing reads it.
#pragma once

#include <array>

#include "engine/core/Vector.h"

class BallTrail {
public:
    static constexpr int kPoints = 4;

    void Clear() { mCount = 0; }
    void Record(engine::Vector2 at) {
        mHead = (mHead + 1) % kPoints;
        mPoints[static_cast<std::size_t>(mHead)] = at;
        if (mCount < kPoints) ++mCount;
    }
    int count() const { return mCount; }
    // The place recorded `age` records ago (0: the newest), for age < count().
    engine::Vector2 At(int age) const { return mPoints[static_cast<std::size_t>((mHead - age + kPoints) % kPoints)]; }

private:
    std::array<engine::Vector2, kPoints> mPoints{};
    int mHead = 0;
    int mCount = 0;
};

// Splits a scene frame into its draw and the rest: two engine systems that take their turn just
// before and just after the renderer's, and the time and allocations of one whole frame.
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/EngineSystem.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"

namespace bench {

struct FrameCost {
    double frameSeconds = 0;  // the whole frame
    double drawSeconds = 0;   // the renderer's pass alone (0 without a renderer)
    std::uint64_t allocations = 0;
    std::uint64_t drawAllocations = 0;  // the draw's alone (not what saving allocates meanwhile)
    std::uint64_t saveAllocations = 0;  // made while saving, on any thread (part of `allocations`)
    int drawables = 0;                  // drawn this frame
    int kept = 0;                       // of them, copied from the kept texture of the still part
    bool stillMade = false;             // that texture was drawn this frame
    double stepSeconds() const { return frameSeconds - drawSeconds; }
};

class FrameProbe {
public:
    // Adds the two probes to the scene around its renderer's turn.
    explicit FrameProbe(engine::Scene& scene);
    // One frame of the scene, measured.
    FrameCost Frame(float dt);

private:
    using Clock = std::chrono::steady_clock;
    struct Mark : engine::EngineSystem {
        Mark(int order, Clock::time_point& at, std::uint64_t& allocations)
            : mOrder(order), mAt(at), mAllocations(allocations) {}
        int Order() const override { return mOrder; }
        void Render() override;
        int mOrder;
        Clock::time_point& mAt;
        std::uint64_t& mAllocations;
    };
    engine::Scene& mScene;
    Clock::time_point mDrawStart, mDrawEnd;
    std::uint64_t mDrawStartAllocations = 0, mDrawEndAllocations = 0;
    std::int64_t mStillMade = 0;
};

}  // namespace bench

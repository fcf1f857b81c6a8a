#include "FrameProbe.h"

#include "AllocationCounter.h"

namespace bench {

namespace {
// The renderer draws at its own order; the probes sit right beside it.
constexpr int kRendererOrder = 1000;
}  // namespace

void FrameProbe::Mark::Render() {
    // What the store's writer allocates meanwhile on its own thread is not the draw's.
    mAllocations = AllocationCount() - SaveAllocationCount();
    mAt = Clock::now();
}

FrameProbe::FrameProbe(engine::Scene& scene) : mScene(scene) {
    scene.AddSystem<Mark>(kRendererOrder - 1, mDrawStart, mDrawStartAllocations);
    scene.AddSystem<Mark>(kRendererOrder + 1, mDrawEnd, mDrawEndAllocations);
}

FrameCost FrameProbe::Frame(float dt) {
    const std::uint64_t allocationsBefore = AllocationCount();
    const std::uint64_t savesBefore = SaveAllocationCount();
    const Clock::time_point start = Clock::now();
    mScene.Frame(dt);
    const Clock::time_point end = Clock::now();
    FrameCost cost;
    cost.allocations = AllocationCount() - allocationsBefore;
    cost.saveAllocations = SaveAllocationCount() - savesBefore;
    cost.frameSeconds = std::chrono::duration<double>(end - start).count();
    if (const auto* renderer = mScene.GetSystem<engine::Renderer>()) {
        cost.drawables = renderer->drawablesLastFrame();
        cost.kept = renderer->keptDrawablesLastFrame();
        cost.stillMade = renderer->stillLayer().makeCount() != mStillMade;
        mStillMade = renderer->stillLayer().makeCount();
        cost.drawSeconds = std::chrono::duration<double>(mDrawEnd - mDrawStart).count();
        cost.drawAllocations = mDrawEndAllocations - mDrawStartAllocations;
    }
    return cost;
}

}  // namespace bench

/*
 * Simulates ad requests with timers and seeded random draws. Load decides the outcome at once, but
 * AfterUpdate reports it when the latency has run out. Full-screen ads pass through the single
 * mShown slot, from Open to CloseShown, while banners and rectangles just toggle a visible flag.
 * Units are shared between mUnits and their callers, so Destroy cuts the link to the owner to
 * silence a unit that a caller still holds.
 */
#include "engine/sdk/AdNetwork.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

AdUnit::AdUnit(AdNetworks& owner, std::string network, AdFormat format, std::string unitId)
    : mOwner(&owner), mNetwork(std::move(network)), mFormat(format), mUnitId(std::move(unitId)) {}

void AdUnit::Load(std::map<std::string, std::string> extras) {
    if (mState == State::Showing) return;
    mExtras = std::move(extras);
    if (mOwner) mOwner->StartLoad(*this);
}

void AdUnit::Show() {
    if (!mOwner || mState != State::Loaded) return;
    if (mFormat == AdFormat::Banner || mFormat == AdFormat::Rectangle) {
        // The state stays Loaded, so a banner can be hidden and shown again without a new load.
        mVisible = true;
        return;
    }
    mOwner->Open(*this);
}

void AdUnit::Hide() { mVisible = false; }

AdNetworks::AdNetworks(Scene& /*scene*/) {}

AdNetworks& AdNetworks::Of(Scene& scene) {
    if (auto* networks = scene.GetSystem<AdNetworks>()) return *networks;
    return *scene.AddSystem<AdNetworks>(scene);
}

void AdNetworks::Configure(AdSimulationSettings settings) {
    mSettings = std::move(settings);
    // Generators are made again from the new seeds on next use, so the same seed replays the same
    // draws. Loads under way keep the outcome and time already set.
    mGenerators.clear();
    mFailureTurns.clear();
}

std::mt19937& AdNetworks::Generator(const std::string& network) {
    auto it = mGenerators.find(network);
    if (it == mGenerators.end()) it = mGenerators.emplace(network, std::mt19937(mSettings.For(network).seed)).first;
    return it->second;
}

std::shared_ptr<AdUnit> AdNetworks::CreateUnit(const std::string& network, AdFormat format, const std::string& unitId) {
    std::shared_ptr<AdUnit> unit(new AdUnit(*this, network, format, unitId));
    mUnits.push_back(unit);
    return unit;
}

void AdNetworks::Destroy(const std::shared_ptr<AdUnit>& unit) {
    if (!unit) return;
    if (mShown.unit == unit) mShown = {};
    unit->mOwner = nullptr;
    unit->mVisible = false;
    unit->mState = AdUnit::State::Idle;
    std::erase(mUnits, unit);
}

void AdNetworks::StartLoad(AdUnit& unit) {
    const AdFormatSettings& format = mSettings.For(unit.mNetwork).Of(unit.mFormat);
    std::mt19937& generator = Generator(unit.mNetwork);
    const float draw = std::uniform_real_distribution<float>(0.0f, 1.0f)(generator);
    // With a fill rate of 0.7 a draw of 0.35 fills and 0.8 fails; a rate of 0 never fills because
    // the comparison is strict.
    unit.mWillFill = draw < format.fillRate;
    if (!unit.mWillFill) {
        std::size_t& turn = mFailureTurns[unit.mNetwork];
        // Failures take the texts in turn: with three texts, turns 0 to 3 give texts 0, 1, 2, 0.
        // The turn is counted per network across its formats. The list must not be empty; Parse
        // accepts only lists with at least one text.
        unit.mError = format.failures[turn++ % format.failures.size()];
    }
    unit.mVisible = false;
    unit.mState = AdUnit::State::Loading;
    unit.mRemaining = format.loadSeconds;
    ++unit.mLoads;
}

bool AdNetworks::Open(AdUnit& unit) {
    if (mShown.unit) {
        Debug::LogWarning("ad networks: " + unit.mNetwork + " cannot show an ad while another is on screen");
        return false;
    }
    // Finds the shared pointer for this reference, so that mShown keeps the unit alive while it is
    // on screen.
    for (const auto& held : mUnits) {
        if (held.get() == &unit) mShown.unit = held;
    }
    if (!mShown.unit) return false;
    mShown.elapsed = 0;
    mShown.duration = mSettings.For(unit.mNetwork).Of(unit.mFormat).showSeconds;
    unit.mState = AdUnit::State::Showing;
    if (unit.onOpening) unit.onOpening();
    return true;
}

void AdNetworks::CloseShown() {
    if (!mShown.unit) return;
    std::shared_ptr<AdUnit> unit = std::move(mShown.unit);
    const bool paid = unit->mFormat == AdFormat::RewardedVideo && mShown.Finished();
    // Emptied before the callbacks, so onRewarded or onClosed can already show another ad. Whether
    // the video pays is worked out first, since this resets the elapsed time: a 30 s video closed
    // at 12 s pays nothing.
    mShown = {};
    unit->mState = AdUnit::State::Idle;
    if (paid && unit->onRewarded) unit->onRewarded();
    if (unit->onClosed) unit->onClosed();
}

std::vector<const AdUnit*> AdNetworks::VisibleUnits() const {
    std::vector<const AdUnit*> visible;
    for (const auto& unit : mUnits) {
        if (unit->mVisible) visible.push_back(unit.get());
    }
    return visible;
}

void AdNetworks::AfterUpdate(float dt) {
    if (mShown.unit) mShown.elapsed = std::min(mShown.elapsed + dt, mShown.duration);
    // A callback may create, load or destroy units: walk a copy.
    const std::vector<std::shared_ptr<AdUnit>> units = mUnits;
    for (const auto& unit : units) {
        // Also skips units that an earlier callback in this walk has destroyed.
        if (unit->mState != AdUnit::State::Loading || !unit->mOwner) continue;
        unit->mRemaining -= dt;
        if (unit->mRemaining > 0) continue;
        if (unit->mWillFill) {
            // Set before the callback, which may call Load again; setting it afterwards would
            // overwrite the new Loading state.
            unit->mState = AdUnit::State::Loaded;
            if (unit->onLoaded) unit->onLoaded();
        } else {
            unit->mState = AdUnit::State::Failed;
            if (unit->onFailedToLoad) unit->onFailedToLoad(unit->mError);
        }
    }
}

}  // namespace engine

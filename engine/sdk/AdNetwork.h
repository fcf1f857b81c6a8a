// The ad networks of this desktop device, in the shape the networks' own SDKs give a phone game: an
// ad unit is created for a network, a format and a unit id; Load asks for an ad and later reports
// loaded or failed (with the network's error text); Show puts a loaded ad on screen, which reports
// opening, the reward (a rewarded video watched to its end) and closed. Fill, latency, errors and
// the countdown come from the device's ad settings (AdNetworkSettings.h), each network drawing from
// its own seeded generator. A full-screen ad covers the game window until it is closed: the window's
// overlay draws Showing() and sends its close button to CloseShown(); at most one is on screen.
// Banners and rectangles stay on screen while visible. Callbacks run on the frame thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Vector.h"
#include "engine/sdk/AdNetworkSettings.h"

namespace engine {

class Scene;
class AdNetworks;

class AdUnit {
public:
    enum class State { Idle, Loading, Loaded, Failed, Showing };

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onRewarded;
    std::function<void()> onClosed;

    const std::string& Network() const { return mNetwork; }
    AdFormat Format() const { return mFormat; }
    const std::string& UnitId() const { return mUnitId; }
    State GetState() const { return mState; }
    bool IsLoaded() const { return mState == State::Loaded; }
    // The request options of the last load (for example "npa" = "1" for non-personalised ads).
    const std::map<std::string, std::string>& RequestExtras() const { return mExtras; }
    int LoadCount() const { return mLoads; }

    // A fresh request; a load under way is replaced by it.
    void Load(std::map<std::string, std::string> extras = {});
    // Full-screen formats open when loaded; banners and rectangles become visible.
    void Show();
    void Hide();
    bool Visible() const { return mVisible; }
    // Banners: at the top of the screen, else at the bottom. Rectangles: the point given.
    bool atTop = false;
    Vector2 position{};

private:
    friend class AdNetworks;
    AdUnit(AdNetworks& owner, std::string network, AdFormat format, std::string unitId);

    AdNetworks* mOwner;
    std::string mNetwork;
    AdFormat mFormat;
    std::string mUnitId;
    std::map<std::string, std::string> mExtras;
    State mState = State::Idle;
    float mRemaining = 0;
    int mLoads = 0;
    bool mVisible = false;
    bool mWillFill = false;
    std::string mError;
};

class AdNetworks : public EngineSystem {
public:
    struct Shown {
        std::shared_ptr<AdUnit> unit;
        float elapsed = 0;
        float duration = 0;
        bool Finished() const { return elapsed >= duration; }
    };

    explicit AdNetworks(Scene& scene);
    static AdNetworks& Of(Scene& scene);

    void Configure(AdSimulationSettings settings);
    const AdSimulationSettings& Settings() const { return mSettings; }

    std::shared_ptr<AdUnit> CreateUnit(const std::string& network, AdFormat format, const std::string& unitId);
    // Drops the unit: it reports nothing more and leaves the screen.
    void Destroy(const std::shared_ptr<AdUnit>& unit);

    // The full-screen ad on screen, or null.
    const Shown* Showing() const { return mShown.unit ? &mShown : nullptr; }
    // The player closes the ad on screen: a rewarded video pays when it ran to its end, then it closes.
    void CloseShown();
    // Every unit that is visible now (banners, rectangles).
    std::vector<const AdUnit*> VisibleUnits() const;

    void AfterUpdate(float dt) override;

private:
    friend class AdUnit;
    void StartLoad(AdUnit& unit);
    bool Open(AdUnit& unit);
    std::mt19937& Generator(const std::string& network);

    AdSimulationSettings mSettings;
    std::map<std::string, std::mt19937> mGenerators;
    std::map<std::string, std::size_t> mFailureTurns;
    std::vector<std::shared_ptr<AdUnit>> mUnits;
    Shown mShown;
};

}  // namespace engine

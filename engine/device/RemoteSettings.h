// The remote-settings service of the device: named settings, each one text, that the maker publishes
// at an address. Start serves what it holds at once (the copy cached by an earlier run, else the
// bundled defaults) and asks the address on the web client's worker; a good reply replaces the values
// and the cache. The frame thread never waits on the network: the values are there from the first
// frame. The start-up, which reads its configuration once, waits (frame by frame) until Settled():
// the first reply is in, good or bad, or startUpWaitMs went by, or there is no address to ask.
// A reply must be a JSON object of names to texts within the limits of SettingsReply; anything else (not JSON,
// too large, wrong shape, a failed transfer) is logged and ignored. "Updated" listeners are told on
// the frame thread, at the start of the frame after the values changed.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/OwnerRef.h"

namespace engine {

class Scene;

class RemoteSettings : public EngineSystem {
public:
    using Values = std::map<std::string, std::string>;
    enum class Source { None, Bundled, Cache, Server };

    static constexpr const char* kCacheFileName = "remote-settings.json";
    static constexpr long kStartUpWaitMs = 1500;

    struct Options {
        std::string url;                    // empty: no server, the cache or the defaults only
        std::filesystem::path cacheFolder;  // empty: nothing cached
        bool writeCache = true;             // false: the cache is read but never written
        Values bundled;
        long timeoutMs = 5000;
        long startUpWaitMs = kStartUpWaitMs;  // real time, from Start
        std::size_t maxReplyBytes = 256 * 1024;
    };

    explicit RemoteSettings(Scene& scene) : mScene(scene) {}
    static RemoteSettings& Of(Scene& scene);

    // Once per run; a second start is ignored.
    void Start(Options options);

    int GetCount() const { return static_cast<int>(mValues.size()); }
    bool HasKey(const std::string& key) const { return mValues.count(key) > 0; }
    // The setting's text; "" for an unknown key.
    std::string GetString(const std::string& key) const;
    Source source() const { return mSource; }
    // Whether the values are the ones this run starts with: the server's first reply has come (or
    // failed), the start-up wait is over, or there is no server. True before Start: nothing is awaited.
    bool Settled() const { return mSettled; }

    // listener(owner) runs after every change of the values while owner lives.
    template <class Owner>
    void OnUpdated(Owner* owner, std::function<void(Owner&)> listener) {
        OwnerRef<Owner> ref(owner);
        mListeners.push_back({owner->Token().Watch(), [ref, listener = std::move(listener)] {
                                  if (Owner* alive = ref.Get()) listener(*alive);
                              }});
    }

    void BeginFrame() override;

    const LifeToken& Token() const { return mToken; }

private:
    void Hold(Values values, Source source);
    std::optional<Values> ReadCache() const;

    Scene& mScene;
    Options mOptions;
    bool mStarted = false;
    Values mValues;
    Source mSource = Source::None;
    bool mNotifyPending = false;
    bool mSettled = true;
    std::chrono::steady_clock::time_point mWaitEnds;
    struct Listener {
        LifeWatch ownerAlive;
        std::function<void()> call;
    };
    std::vector<Listener> mListeners;
    LifeToken mToken;
};

}  // namespace engine

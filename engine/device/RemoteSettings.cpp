/*
 * Keeps a set of named texts that is usable at once and may be replaced later by a server's reply.
 * Start fills it through Hold from the cache or the bundled defaults, then sends a request whose
 * check step parses and caches the reply on the worker, while the completion step hands the result
 * to Hold. Hold only marks that listeners are to be told; BeginFrame tells them, and also ends the
 * start-up wait when its time is up. The members are touched by the frame thread alone.
 */
#include "engine/device/RemoteSettings.h"

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/SettingsReply.h"
#include "engine/net/WebClient.h"
#include "engine/store/AtomicFile.h"

namespace engine {
namespace {

const char* SourceName(RemoteSettings::Source source) {
    switch (source) {
        case RemoteSettings::Source::Bundled:
            return "the bundled defaults";
        case RemoteSettings::Source::Cache:
            return "the cached copy";
        case RemoteSettings::Source::Server:
            return "the server";
        case RemoteSettings::Source::None:
            break;
    }
    return "nowhere";
}

}  // namespace

RemoteSettings& RemoteSettings::Of(Scene& scene) {
    if (auto* settings = scene.GetSystem<RemoteSettings>()) return *settings;
    return *scene.AddSystem<RemoteSettings>(scene);
}

void RemoteSettings::Start(Options options) {
    if (mStarted) return;
    mStarted = true;
    mOptions = std::move(options);
    // Something is held before the request goes out, so a failed reply can be ignored without
    // leaving the settings unset.
    if (auto cached = ReadCache()) {
        Hold(std::move(*cached), Source::Cache);
    } else {
        Hold(mOptions.bundled, Source::Bundled);
    }
    if (mOptions.url.empty()) {
        Debug::Log("remote settings: no address; serving " + std::string(SourceName(mSource)));
        return;
    }
    mSettled = false;
    // The steady clock keeps the wait at its length when the system's time is changed.
    mWaitEnds = std::chrono::steady_clock::now() + std::chrono::milliseconds(mOptions.startUpWaitMs);
    WebRequest request;
    request.url = mOptions.url;
    request.timeoutMs = mOptions.timeoutMs;
    request.maxBytes = mOptions.maxReplyBytes;
    // The reply is checked, and cached, on the worker; the frame thread only takes the values.
    auto parsed = std::make_shared<std::optional<Values>>();
    auto why = std::make_shared<std::string>();
    // An empty folder stands for both "no cache" and "do not write it", so the worker needs a
    // single test.
    const std::filesystem::path cacheFolder = mOptions.writeCache ? mOptions.cacheFolder : std::filesystem::path();
    // The lambda captures copies and shared results but not this, so the worker never reads
    // members the frame thread may be changing.
    auto check = [parsed, why, cacheFolder](WebResponse& response) {
        if (!response.ok) {
            *why = response.error;
            return;
        }
        *parsed = SettingsReply::Parse(response.body, why.get());
        if (*parsed && !cacheFolder.empty()) {
            // The text is stored as received, and only after it parsed, so ReadCache can put it
            // through the same Parse in a later run.
            const AtomicFile::Result written = AtomicFile::Replace(cacheFolder, kCacheFileName, response.body);
            if (!written.ok) *why = "cannot cache the settings: " + written.step;
        }
    };
    const std::string url = mOptions.url;
    WebClient::Of(mScene).Send<RemoteSettings>(
        this, std::move(request),
        [parsed, why, url](RemoteSettings& self, const WebResponse&) {
            self.mSettled = true;
            // The parsed values decide, not why: after a failed cache write why is filled too, yet
            // the values are good and are used with a warning.
            if (!*parsed) {
                Debug::LogWarning("remote settings: the reply of " + url + " is ignored (" + *why + "); serving " +
                                  SourceName(self.mSource));
                return;
            }
            if (!why->empty()) Debug::LogWarning("remote settings: " + *why);
            self.Hold(std::move(**parsed), Source::Server);
        },
        std::move(check));
}

std::string RemoteSettings::GetString(const std::string& key) const {
    auto it = mValues.find(key);
    return it == mValues.end() ? std::string() : it->second;
}

void RemoteSettings::Hold(Values values, Source source) {
    mValues = std::move(values);
    mSource = source;
    mNotifyPending = !mValues.empty();
    Debug::Log("remote settings: " + std::to_string(mValues.size()) + " values from " + SourceName(source));
}

std::optional<RemoteSettings::Values> RemoteSettings::ReadCache() const {
    if (mOptions.cacheFolder.empty()) return std::nullopt;
    const std::filesystem::path path = mOptions.cacheFolder / kCacheFileName;
    const std::optional<std::string> text = DataFile::ReadOrWarn(path, mOptions.maxReplyBytes, "remote settings");
    if (!text) return std::nullopt;
    std::string why;
    auto values = SettingsReply::Parse(*text, &why);
    // A cache that fails the check is treated like a missing one, and Start falls back to the
    // bundled defaults.
    if (!values) Debug::LogWarning("remote settings: the cached copy is ignored (" + why + ")");
    return values;
}

void RemoteSettings::BeginFrame() {
    // Only the waiting ends here, not the request: a reply that comes later still replaces the
    // values and tells the listeners.
    if (!mSettled && std::chrono::steady_clock::now() >= mWaitEnds) {
        mSettled = true;
        Debug::Log("remote settings: no reply from " + mOptions.url + " within " +
                   std::to_string(mOptions.startUpWaitMs) + " ms; the start-up goes on with " + SourceName(mSource));
    }
    if (!mNotifyPending) return;
    // Cleared before the calls, so that a change made during them is told in the next frame and
    // not lost.
    mNotifyPending = false;
    // A listener may add listeners: the ones of this moment are told.
    const std::vector<Listener> current = mListeners;
    for (const Listener& listener : current) listener.call();
    std::erase_if(mListeners, [](const Listener& listener) { return !listener.ownerAlive.Alive(); });
}

}  // namespace engine

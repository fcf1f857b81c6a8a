/*
 * Decides whether the install counts as flagged, from the stored answer or else from the
 * classification service. Awake loads the stored value and must run before CheckDog, which relies
 * on isInit to tell whether a request is needed. The reply comes back through OnReply, which sets
 * the flags, runs the caller's callback and stores the answer for later starts.
 */
#include "ads/WatchDog.h"

#include "ads/AssetDownloader.h"
#include "ads/ClassificationReply.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceSettings.h"
#include "game/data/GameSaveData.h"
#include "services/Utils.h"

namespace {

const char* Flag(bool value) { return value ? "true" : "false"; }

// A reply from outside goes into the log cut short and without control characters, so a hostile
// or broken server cannot flood the log or forge lines in it.
std::string Loggable(const std::string& reply) {
    std::string shown = reply.substr(0, WatchDog::kLoggedReplyBytes);
    // The cast keeps bytes from 0x80 up, as in UTF-8 letters, from reading as negative where char
    // is signed and so turning into '?'.
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    if (reply.size() > shown.size()) shown += "...";
    return shown;
}

}  // namespace

void WatchDog::Awake() {
    const int stored = GameSaveData::Load<int>(UserTypeName).value_or(0);
    // The range follows the values of UserType, so a new value there needs a change here. A stored
    // 2 gives isTeu without isDog; a stored 7 is warned about and treated like nothing stored.
    const bool known = stored >= 1 && stored <= 3;
    if (stored != 0 && !known) {
        engine::Debug::LogWarning("WatchDog stored UserType " + std::to_string(stored) +
                                  " is no classification; the service is asked again");
    }
    userType = known ? static_cast<UserType>(stored) : UserType{};
    isDog = userType == UserType::isDog;
    isTeu = userType == UserType::isTeu;
    isInit = known;
    if (known) {
        engine::Debug::Log(std::string("WatchDog LocalCheckDog  isDog: ") + Flag(isDog) + ", isTeu: " + Flag(isTeu));
    } else {
        isDog = true;
    }
}

std::string WatchDog::RequestAddress(const std::string& base, long long unixSeconds) {
    return base + "?req=" + engine::Application::identifier + "&t=" + std::to_string(unixSeconds);
}

// The callback is not run when no service is set or the reply is invalid, so callers cannot count
// on it. Calls made before an answer is in each start a request of their own.
void WatchDog::CheckDog(const std::string& url, Callback callback) {
    if (isInit) {
        if (callback) callback();
        return;
    }
    std::string base = url;
    if (base.empty()) {
        const std::string& host = engine::DeviceSettings::Current().classificationUrl;
        if (host.empty()) {
            engine::Debug::Log("WatchDog no classification service is set; the install stays flagged in this run");
            return;
        }
        base = host + kServicePath;
    }
    const std::string address = RequestAddress(base, Velmora::Utils::GetUnixTime());
    const double askedAt = engine::Time::unscaledTime;
    // The reply may arrive after this object is gone; the reference then gives null and the reply
    // is dropped.
    engine::Ref<WatchDog> self(this);
    AssetDownloader::Instance()->DownloadContent(address, 0, kRetries,
                                                 [self, askedAt, callback](const std::string& reply) {
                                                     if (WatchDog* dog = self.Get())
                                                         dog->OnReply(reply, askedAt, callback);
                                                 });
}

void WatchDog::OnReply(const std::string& reply, double askedAt, const Callback& callback) {
    engine::Debug::Log("WatchDog chekcUrl resp: " + Loggable(reply) +
                       ", sec: " + std::to_string(engine::Time::unscaledTime - askedAt));
    const std::optional<ClassificationReply> answer = ClassificationReply::Parse(reply);
    if (!answer) {
        engine::Debug::LogWarning("WatchDog the reply is no classification; the install stays flagged in this run");
        return;
    }
    // The flags are set before the callback runs, so it already sees the new answer, and isInit
    // keeps later CheckDog calls from asking again.
    isDog = answer->isHit;
    isTeu = answer->isTeu;
    isInit = true;
    if (callback) callback();
    GameSaveData::Save(UserTypeName, static_cast<int>(answer->Stored()));
}

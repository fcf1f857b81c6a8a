// The install's classification: once per install the maker's classification service says whether
// this install must stay free of ads; the answer is stored under "UserType" and reused on every later
// start. Until an answer is stored the install counts as flagged (`isDog`): no ads, no rating prompt.
// A failed or garbled request leaves it flagged for the run and is asked again on the next start.
#pragma once

#include <string>

#include "ads/UserType.h"
#include "common/Callback.h"
#include "common/Singleton.h"

class WatchDog : public Singleton<WatchDog> {
public:
    static constexpr const char* UserTypeName = "UserType";
    static constexpr const char* kServicePath = "/watch/cat.php";
    static constexpr int kRetries = 3;
    // The reply as it goes into the log: at most this many bytes, control characters shown as '?'.
    static constexpr std::size_t kLoggedReplyBytes = 200;

    bool isInit = false;  // a classification is known (stored or just received)
    bool isDog = false;   // flagged: no ads, no rating prompt
    bool isTeu = false;   // the service's second flag; stored, read by nothing else
    UserType userType{};  // as loaded at creation; 0 when none was stored

    // Loads the stored classification; with none, the install is flagged until the service answers.
    void Awake() override;

    // Runs callback at once when the classification is known; else asks the service (url, or the
    // device's classification host when url is empty) and runs callback once a valid answer is in.
    void CheckDog(const std::string& url, Callback callback);

    // The address asked: base, then "?req=" with the package id and "&t=" with the UTC seconds.
    static std::string RequestAddress(const std::string& base, long long unixSeconds);

private:
    void OnReply(const std::string& reply, double askedAt, const Callback& callback);
};

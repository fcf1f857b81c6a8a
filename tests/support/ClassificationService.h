// The maker's classification service on loopback for one test: it answers every request with the
// reply the test sets (a dead address when `down`), and points the device's classification setting
// at itself for as long as it lives.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "ads/AssetDownloader.h"
#include "engine/device/DeviceSettings.h"
#include "support/LoopbackServer.h"

namespace testsupport {

class ClassificationService {
public:
    explicit ClassificationService(std::string reply)
        : mReply(std::move(reply)), mServer([this](const LoopbackServer::Request&) {
              std::lock_guard lock(mMutex);
              return LoopbackServer::Reply{200, mReply, mDelayMs};
          }) {
        mSaved = engine::DeviceSettings::Current();
        PointAt(mServer.Url(""));
    }
    ~ClassificationService() { engine::DeviceSettings::SetCurrent(mSaved); }
    ClassificationService(const ClassificationService&) = delete;
    ClassificationService& operator=(const ClassificationService&) = delete;

    void SetReply(std::string reply) {
        std::lock_guard lock(mMutex);
        mReply = std::move(reply);
    }
    // Each reply leaves this long after its request came.
    void SetDelay(int milliseconds) {
        std::lock_guard lock(mMutex);
        mDelayMs = milliseconds;
    }
    // The service is unreachable (the setting names a port where nothing listens), or back up.
    void SetDown(bool down) { PointAt(down ? LoopbackServer::DeadUrl() : mServer.Url("")); }
    std::size_t Requests() const { return mServer.Received().size(); }
    std::string LastPath() const {
        const auto received = mServer.Received();
        return received.empty() ? "" : received.back().path;
    }

    // Steps (step() runs one frame) while the download queue is busy, at most 20 s of real time.
    static void StepWhileDownloading(const std::function<void()>& step) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int quiet = 0; quiet < 5 && std::chrono::steady_clock::now() < deadline;) {
            AssetDownloader* downloader = AssetDownloader::Instance();
            const bool busy = downloader && (downloader->isRunning || !downloader->taskList.empty());
            quiet = busy ? 0 : quiet + 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            step();
        }
    }

private:
    void PointAt(std::string url) {
        while (!url.empty() && url.back() == '/') url.pop_back();
        engine::DeviceSettings settings = mSaved;
        settings.classificationUrl = url;
        engine::DeviceSettings::SetCurrent(settings);
    }

    std::mutex mMutex;
    std::string mReply;
    int mDelayMs = 0;
    LoopbackServer mServer;
    engine::DeviceSettings mSaved;
};

}  // namespace testsupport

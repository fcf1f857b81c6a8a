#include "engine/store/StoreWriter.h"

#include <csignal>
#include <cstring>
#include <utility>

#include "engine/store/AtomicFile.h"
#include "engine/store/SaveWork.h"

namespace engine {

namespace {

// A file-size limit (ulimit -f) would kill the process with SIGXFSZ in the middle of a save. Ignored,
// the write fails with EFBIG instead and is handled like a full disk.
void IgnoreFileSizeSignal() {
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

}  // namespace

StoreWriter::StoreWriter(std::filesystem::path folder, std::string fileName, std::size_t maxFileBytes,
                         std::string owner)
    : mFolder(std::move(folder)),
      mFileName(std::move(fileName)),
      mMaxFileBytes(maxFileBytes),
      mReport((mFolder / mFileName).string(), SaveFailureReport::Clock::now, std::move(owner)) {}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mChanged.notify_all();
    if (mThread.joinable()) mThread.join();
}

std::uint64_t StoreWriter::Submit(StoreText::Shared values) {
    return Submit(Snapshot([values = std::move(values)] { return StoreText::Write(values); }));
}

std::uint64_t StoreWriter::Submit(Snapshot snapshot) {
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(mMutex);
        mPending = std::move(snapshot);
        ticket = ++mSubmitted;
        if (!mThread.joinable()) {
            IgnoreFileSizeSignal();
            mThread = std::thread([this] { Run(); });
        }
    }
    mChanged.notify_all();
    return ticket;
}

bool StoreWriter::WaitFor(std::uint64_t ticket) {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [&] { return mDone >= ticket; });
    return mLastOk;
}

void StoreWriter::WaitForAll() {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [&] { return mDone >= mSubmitted; });
}

void StoreWriter::Run() {
    const save_work::Scope saving;  // everything this thread does is saving
    std::unique_lock lock(mMutex);
    for (;;) {
        mChanged.wait(lock, [&] { return mPending.has_value() || mStopping; });
        // Pending work is finished before stopping: a clean exit waits for the last write.
        if (!mPending) return;
        Snapshot snapshot = std::move(*mPending);
        mPending.reset();
        const std::uint64_t ticket = mSubmitted;
        lock.unlock();
        const bool ok = WriteOne(snapshot);
        lock.lock();
        mDone = ticket;
        mLastOk = ok;
        mChanged.notify_all();
    }
}

bool StoreWriter::WriteOne(const Snapshot& snapshot) {
    const std::string text = snapshot();
    if (text.size() > mMaxFileBytes) {
        mReport.Failed("the file would be " + std::to_string(text.size()) + " bytes, more than the " +
                       std::to_string(mMaxFileBytes) + " it may hold");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(mFolder, ec);  // the folder may have been removed under us
    const AtomicFile::Result result = AtomicFile::Replace(mFolder, mFileName, text);
    if (!result.ok) {
        mReport.Failed(result.step + ": " + std::strerror(result.error));
        return false;
    }
    mReport.Succeeded();
    return true;
}

}  // namespace engine

#include "engine/store/StoreWriter.h"

#include <csignal>
#include <cstring>
#include <mutex>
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
      mReport((mFolder / mFileName).string(), SaveFailureReport::Clock::now, std::move(owner)),
      // Snapshots that pile up while a write runs are coalesced; the last one is written before the
      // writer goes.
      mWorker({.queue = Worker::Queue::NewestOnly,
               .atStop = Worker::AtStop::Finish,
               .threadScope = [](const std::function<void()>& run) {
                   IgnoreFileSizeSignal();
                   const save_work::Scope saving;  // everything this thread does is saving
                   run();
               }}) {}

std::uint64_t StoreWriter::Submit(StoreText::Shared values) {
    return Submit(Snapshot([values = std::move(values)] { return StoreText::Write(values); }));
}

std::uint64_t StoreWriter::Submit(Snapshot snapshot) {
    return mWorker.Post([this, snapshot = std::move(snapshot)] { mLastOk = WriteOne(snapshot); });
}

bool StoreWriter::WaitFor(std::uint64_t ticket) {
    mWorker.WaitFor(ticket);
    return mLastOk;
}

void StoreWriter::WaitForAll() { mWorker.Drain(); }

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

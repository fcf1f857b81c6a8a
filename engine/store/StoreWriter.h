// The writer thread of a file the game keeps (the store, the notification schedule). The frame
// thread hands over a snapshot and goes on at once; the writer turns it into the file's text and
// replaces the file atomically. Snapshots that
// pile up while a write runs are coalesced: only the newest is written, and the last one handed over
// is always written. Destroying the writer waits for that last write (a clean exit loses nothing); a
// crash loses at most the snapshots not yet written, never the file.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/store/SaveFailureReport.h"
#include "engine/store/StoreText.h"
#include "engine/thread/Worker.h"

namespace engine {

class StoreWriter {
public:
    // Files bigger than this would be set aside unread by the next start: such a snapshot is refused.
    // owner names the writer in the log ("PrefsStore: cannot save ...").
    StoreWriter(std::filesystem::path folder, std::string fileName, std::size_t maxFileBytes,
                std::string owner = "PrefsStore");
    // Waits for the last write.
    ~StoreWriter() = default;
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Makes the file's text from a snapshot the caller captured; runs on the writer thread.
    using Snapshot = std::function<std::string()>;

    // Returns a ticket for WaitFor. The thread starts with the first snapshot.
    std::uint64_t Submit(Snapshot snapshot);
    // The store's values, written as the store's text.
    std::uint64_t Submit(StoreText::Shared values);
    // Blocks until the write that covers ticket is done; true when it reached the disk.
    bool WaitFor(std::uint64_t ticket);
    void WaitForAll();

private:
    bool WriteOne(const Snapshot& snapshot);

    const std::filesystem::path mFolder;
    const std::string mFileName;
    const std::size_t mMaxFileBytes;
    SaveFailureReport mReport;        // used by the writer thread only
    std::atomic<bool> mLastOk{true};  // how the newest finished write went
    Worker mWorker;                   // last: its thread uses the members above until it ends
};

}  // namespace engine

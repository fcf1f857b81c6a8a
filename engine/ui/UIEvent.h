// A list of listeners a UI element calls back (a button's onClick, a toggle's onValueChanged).
// Listeners may add or remove listeners while the event is being invoked; the change applies to the
// next invocation. Invoking copies nothing, so an event raised every frame (a scroll view moving)
// costs no allocation.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        (mInvoking > 0 ? mAdded : mListeners).push_back({++mNextId, std::move(fn)});
        return mNextId;
    }
    void RemoveListener(int id) {
        const auto matches = [id](const Entry& e) { return e.id == id; };
        std::erase_if(mAdded, matches);
        if (mInvoking == 0) {
            std::erase_if(mListeners, matches);
            return;
        }
        for (Entry& e : mListeners) e.removed = e.removed || e.id == id;
    }
    void RemoveAllListeners() {
        mAdded.clear();
        if (mInvoking == 0) {
            mListeners.clear();
            return;
        }
        for (Entry& e : mListeners) e.removed = true;
    }
    int listenerCount() const {
        const auto live =
            std::count_if(mListeners.begin(), mListeners.end(), [](const Entry& e) { return !e.removed; });
        return static_cast<int>(live + static_cast<std::ptrdiff_t>(mAdded.size()));
    }

    void Invoke(Args... args) const {
        // The listeners of this invocation are the ones present when it began, removed ones included;
        // the list itself changes only once the outermost invocation is over.
        const std::size_t count = mListeners.size();
        ++mInvoking;
        for (std::size_t i = 0; i < count; ++i) mListeners[i].fn(args...);
        if (--mInvoking == 0) {
            std::erase_if(mListeners, [](const Entry& e) { return e.removed; });
            for (Entry& e : mAdded) mListeners.push_back(std::move(e));
            mAdded.clear();
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
        bool removed = false;
    };
    mutable std::vector<Entry> mListeners;
    mutable std::vector<Entry> mAdded;  // added during an invocation
    mutable int mInvoking = 0;
    int mNextId = 0;
};

}  // namespace engine

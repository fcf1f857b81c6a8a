// A list of listeners a UI element calls back (a button's onClick, a toggle's onValueChanged).
// Listeners may add or remove listeners while the event is being invoked; the change applies to the
// next invocation.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        mListeners.push_back({++mNextId, std::move(fn)});
        return mNextId;
    }
    void RemoveListener(int id) {
        std::erase_if(mListeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { mListeners.clear(); }
    int listenerCount() const { return static_cast<int>(mListeners.size()); }

    void Invoke(Args... args) const {
        const auto copy = mListeners;
        for (const Entry& e : copy) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> mListeners;
    int mNextId = 0;
};

}  // namespace engine

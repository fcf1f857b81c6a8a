// Marks the work of saving on the thread doing it (a record turned into text and handed to the store,
// the store's writer at its work), so that a benchmark can tell what saving costs from what the rest
// of a frame costs. One thread-local counter: marking allocates and locks nothing.
#pragma once

namespace engine::save_work {

inline thread_local int gDepth = 0;

// True while this thread is saving.
inline bool Active() { return gDepth > 0; }

class Scope {
public:
    Scope() { ++gDepth; }
    ~Scope() { --gDepth; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

}  // namespace engine::save_work

/*
 * Keeps the listeners in two maps that change together: message name to listeners in the order
 * they were added, and id to message name, so an id alone is enough to remove one. Broadcasts walk
 * a copy of the list, and the removed flag tells them which listeners in that copy to pass over.
 */
#include "engine/bus/MessageBus.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace bus_detail {

std::string TypeName(const std::type_info& type) {
    // std::string is an alias, so its type name would otherwise spell out the underlying template
    // in the logs.
    if (type == typeid(std::string)) return "std::string";
    return engine::TypeName(type);
}

}  // namespace bus_detail

ListenerId MessageBus::Add(std::string_view message, std::shared_ptr<Listener> listener) {
    const ListenerId id = mNextId++;
    listener->id = id;
    auto it = mListeners.find(message);
    if (it == mListeners.end())
        it = mListeners.emplace(std::string(message), std::vector<std::shared_ptr<Listener>>{}).first;
    it->second.push_back(std::move(listener));
    mMessageOf.emplace(id, it->first);
    return id;
}

bool MessageBus::RemoveListener(ListenerId id) {
    auto where = mMessageOf.find(id);
    if (where == mMessageOf.end()) return false;
    auto it = mListeners.find(where->second);
    mMessageOf.erase(where);
    if (it == mListeners.end()) return false;
    auto& list = it->second;
    auto found = std::find_if(list.begin(), list.end(), [id](const auto& l) { return l->id == id; });
    if (found == list.end()) return false;
    (*found)->removed = true;
    list.erase(found);
    // No empty list stays behind, so a name in mListeners has at least one listener.
    if (list.empty()) mListeners.erase(it);
    return true;
}

int MessageBus::RemoveListeners(const void* owner) {
    // The ids are gathered first because RemoveListener erases from the very lists and map being
    // walked.
    std::vector<ListenerId> ids;
    for (const auto& [message, list] : mListeners) {
        for (const auto& listener : list) {
            if (listener->owner == owner) ids.push_back(listener->id);
        }
    }
    for (ListenerId id : ids) RemoveListener(id);
    return static_cast<int>(ids.size());
}

void MessageBus::Cleanup() {
    for (auto& [message, list] : mListeners) {
        // A running broadcast may still hold these listeners in its copy; the flag keeps it from
        // calling them.
        for (auto& listener : list) listener->removed = true;
    }
    mListeners.clear();
    mMessageOf.clear();
}

int MessageBus::CountOf(std::string_view message) const {
    auto it = mListeners.find(message);
    if (it == mListeners.end()) return 0;
    // Listeners whose owner is gone stay listed until a broadcast drops them, so they are left out
    // here.
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](const auto& listener) { return listener->OwnerLives(); }));
}

std::vector<std::shared_ptr<MessageBus::Listener>> MessageBus::Snapshot(std::string_view message) const {
    auto it = mListeners.find(message);
    if (it == mListeners.end()) return {};
    // Copying the shared pointers keeps a listener alive even if its own handler removes it during
    // the call.
    return it->second;
}

void MessageBus::ReportMismatch(std::string_view message, const Listener& listener, const std::string& sent) const {
    Debug::LogError("Messenger: \"" + std::string(message) + "\" was broadcast with " + sent + " but listener " +
                    std::to_string(listener.id) + " takes " + listener.signatureName + "; that listener is skipped");
}

}  // namespace engine

/*
 * Runs a GLib main loop on a private thread and makes the libnotify calls there. Show queues a
 * copy and wakes the loop, ShowPending drains the queue, and the counters handed and shown tell
 * WaitUntilShown when it has caught up. Clicks go the other way: OnAction stores them on the
 * worker's thread and TakeClicked collects them on the caller's. The mutex guards the queue, both
 * counters and the clicked list, while the last fields of Worker belong to its thread and take no
 * lock. With no worker, or once logOnly is set, notifications go to the log.
 */
#include "engine/device/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

void LogInstead(const LocalNotification& n) {
    Debug::Log("local notification " + std::to_string(n.id) + " (not shown on the desktop): " + n.title + ": " +
               n.text);
}

}  // namespace

struct DesktopNotifier::Worker {
    explicit Worker(Options o) : options(std::move(o)) {
        context = g_main_context_new();
        loop = g_main_loop_new(context, FALSE);
        // Started in the body, when the context, the loop and the members declared after the
        // thread all exist, because Run uses them straight away.
        thread = std::thread([this] { Run(); });
    }
    ~Worker() {
        // The queue is drained while the loop still runs and libnotify is still initialised.
        WaitUntilShown();
        // Quit from inside the loop: a quit sent before the thread has entered it would be lost.
        g_main_context_invoke(
            context,
            [](gpointer l) {
                g_main_loop_quit(static_cast<GMainLoop*>(l));
                return G_SOURCE_REMOVE;
            },
            loop);
        // Run uses the loop and the context until it returns, so both are released only after the
        // join.
        thread.join();
        g_main_loop_unref(loop);
        g_main_context_unref(context);
    }

    void Run() {
        // The service's replies and clicks arrive on this thread's own context.
        g_main_context_push_thread_default(context);
        if (!notify_init(options.appName.c_str())) {
            Debug::LogWarning("desktop notifications: cannot start libnotify; notifications are logged instead");
            logOnly = true;
        }
        g_main_loop_run(loop);
        // These notes never got their closed signal and still hold the reference that ShowOne kept
        // for them.
        for (NotifyNotification* n : waitingForClose) g_object_unref(n);
        waitingForClose.clear();
        if (notify_is_initted()) notify_uninit();
        // The D-Bus connection lets go of what it kept for this thread (its signal subscriptions) in
        // callbacks on this thread's context: run them before it goes.
        while (g_main_context_iteration(context, FALSE)) {
        }
        g_main_context_pop_thread_default(context);
    }

    void Hand(const LocalNotification& n) {
        {
            std::lock_guard lock(mutex);
            pending.push_back(n);
            ++handed;
        }
        // From another thread this attaches a one-shot source to the context and wakes the loop;
        // before the loop runs, the source simply waits. It is called outside the lock because
        // ShowPending takes the same mutex.
        g_main_context_invoke(context, &Worker::ShowPending, this);
    }

    // Counts are compared because an empty queue is not enough: with three handed over and the
    // third just taken out, pending is empty but shown is 2, so the wait goes on. Calling this on
    // the worker's own thread would wait forever, as that thread does the showing.
    void WaitUntilShown() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return shown >= handed; });
    }

    // Each Hand schedules a call, but one call empties the whole queue, so later ones may find
    // nothing and just return.
    static gboolean ShowPending(gpointer self) {
        auto* worker = static_cast<Worker*>(self);
        for (;;) {
            LocalNotification n;
            {
                std::lock_guard lock(worker->mutex);
                if (worker->pending.empty()) break;
                n = std::move(worker->pending.front());
                worker->pending.pop_front();
            }
            // Shown without the lock, since talking to the service can block and Hand must not
            // wait behind it.
            worker->ShowOne(n);
            {
                std::lock_guard lock(worker->mutex);
                ++worker->shown;
            }
            worker->changed.notify_all();
        }
        return G_SOURCE_REMOVE;
    }

    // Asks the service once and keeps the answer for the worker's life. A failed query gives an
    // empty list, which counts as no actions.
    bool ServerHasActions() {
        if (checkedActions) return actions;
        checkedActions = true;
        GList* caps = notify_get_server_caps();
        for (GList* c = caps; c; c = c->next) {
            if (g_strcmp0(static_cast<const char*>(c->data), "actions") == 0) actions = true;
        }
        g_list_free_full(caps, g_free);
        return actions;
    }

    void ShowOne(const LocalNotification& n) {
        if (logOnly) {
            LogInstead(n);
            return;
        }
        NotifyNotification* note = notify_notification_new(n.title.c_str(), n.text.c_str(), nullptr);
        const bool clickable = options.reportClicks && ServerHasActions();
        if (clickable) {
            // "default" is the action the freedesktop specification ties to clicking the
            // notification itself. Clicked holds its own copy of the notification, because n ends
            // with ShowPending's loop turn; the note owns that copy and deletes it through the
            // last argument.
            notify_notification_add_action(note, "default", "Open", &Worker::OnAction, new Clicked{this, n},
                                           [](gpointer data) { delete static_cast<Clicked*>(data); });
            g_signal_connect(note, "closed", G_CALLBACK(&Worker::OnClosed), this);
        }
        GError* error = nullptr;
        if (!notify_notification_show(note, &error)) {
            Debug::LogWarning(std::string("desktop notifications: no notification service answers (") +
                              (error ? error->message : "unknown error") + "); notifications are logged instead");
            if (error) g_error_free(error);
            g_object_unref(note);
            // One failure switches the worker to the log for good, so later notifications do not
            // try the service again. The current one is logged too and is not lost.
            logOnly = true;
            LogInstead(n);
            return;
        }
        Debug::Log("local notification " + std::to_string(n.id) + " shown on the desktop: " + n.text);
        if (clickable) {
            waitingForClose.push_back(note);  // the click can still come
        } else {
            g_object_unref(note);
        }
    }

    struct Clicked {
        Worker* worker;
        LocalNotification notification;
    };

    static void OnAction(NotifyNotification*, char*, gpointer data) {
        auto* clicked = static_cast<Clicked*>(data);
        Worker* worker = clicked->worker;
        std::lock_guard lock(worker->mutex);
        // Copied, not moved: the note still owns this data and could report its action again.
        worker->clicked.push_back(clicked->notification);
        worker->hasClicked = true;
    }

    // Drops the reference ShowOne kept. It returns right after the erase, which invalidates the
    // iterator, and a note not in the list is left alone, so no reference is dropped twice.
    static void OnClosed(NotifyNotification* n, gpointer self) {
        auto* worker = static_cast<Worker*>(self);
        auto& list = worker->waitingForClose;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == n) {
                list.erase(it);
                g_object_unref(n);
                return;
            }
        }
    }

    Options options;
    GMainContext* context = nullptr;
    GMainLoop* loop = nullptr;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<LocalNotification> pending;
    std::uint64_t handed = 0;
    // Counts notifications dealt with, including those that ended in the log; otherwise a failure
    // would leave WaitUntilShown blocked.
    std::uint64_t shown = 0;
    std::vector<LocalNotification> clicked;
    std::atomic<bool> hasClicked{false};

    // The notifier thread's own.
    bool logOnly = false;
    bool checkedActions = false;
    bool actions = false;
    std::vector<NotifyNotification*> waitingForClose;
};

// Looks only at the environment and never connects. With XDG_RUNTIME_DIR set to /run/user/1000 it
// looks for /run/user/1000/bus, and an error in that lookup counts as no bus.
bool DesktopNotifier::SessionBusKnown() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

DesktopNotifier::DesktopNotifier(Options options) {
    if (!options.desktop) return;
    if (!SessionBusKnown()) {
        Debug::Log("desktop notifications: no session bus; notifications are logged instead");
        return;
    }
    mWorker = std::make_unique<Worker>(std::move(options));
}

// Defined here, where Worker is a complete type, as unique_ptr needs it to be for deletion.
DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::Show(const LocalNotification& notification) {
    if (mWorker) {
        mWorker->Hand(notification);
    } else {
        LogInstead(notification);
    }
}

void DesktopNotifier::WaitUntilShown() {
    if (mWorker) mWorker->WaitUntilShown();
}

void DesktopNotifier::TakeClicked(std::vector<LocalNotification>& out) {
    // The flag only saves taking the mutex on a frame without clicks. Relaxed order is enough
    // because the list itself is read under the lock, and a click missed now is found by a later
    // call.
    if (!mWorker || !mWorker->hasClicked.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(mWorker->mutex);
    for (auto& n : mWorker->clicked) out.push_back(std::move(n));
    mWorker->clicked.clear();
    mWorker->hasClicked = false;
}

}  // namespace engine

// A small local stand-in of the maker's servers, for tests on loopback and for demos: it serves a data
// folder's remote settings ("/settings.json"), campaign list ("/remote_config/conf/normal.conf"),
// icons ("/remote_config/icon/NAME") and pictures ("/remote_config/pic/NAME"), answers the
// classification service ("/watch/cat.php") and collects analytics events (POST "/collect", a JSON
// array of events; each is appended as one line to the events file). Test switches make every reply
// slow, garbage, huge or an error status, so a client's handling of a bad server can be seen.
// It stays bounded under any load: it keeps only the latest requests, the events file rotates at a
// size, each connection is served on a thread of its own, and a connection its client leaves silent
// for a few seconds is dropped.
// HTTP comes from cpp-httplib (Debian's libcpp-httplib); it stays out of this header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace maker {

// How every reply is spoiled, for the tests of clients.
enum class Behaviour {
    Normal,
    Slow,     // each reply waits slowMs first
    Garbage,  // every request answered 200 with bytes that are neither JSON nor a picture
    Huge,     // every request answered 200 with hugeBytes bytes
    Down,     // every request answered 503
};

// The classification reply: as the data folder's "watch/cat.json" says (or clean when it has none),
// or forced.
enum class Classification { FromData, Clean, Hit, Teu };

struct MakerServerOptions {
    std::filesystem::path dataFolder;
    std::string bind = "127.0.0.1";
    int port = 0;                      // 0: any free port (see MakerServer::Port)
    std::filesystem::path eventsFile;  // where collected events are appended; empty: counted only
    // Before a batch would take the events file past this size, the file is renamed to FILE.1
    // (replacing the one before) and a new one begun; a single larger batch still goes in whole.
    std::uintmax_t eventsMaxBytes = 4 * 1024 * 1024;
    Behaviour behaviour = Behaviour::Normal;
    Classification classification = Classification::FromData;
    int slowMs = 3000;
    std::size_t hugeBytes = 8 * 1024 * 1024;
};

class MakerServer {
public:
    static constexpr const char* kCleanReply = R"({"is_hit":0,"is_teu":0})";
    static constexpr std::size_t kMaxServedFileBytes = 16 * 1024 * 1024;
    static constexpr std::size_t kMaxPostBytes = 1024 * 1024;
    // A posted batch nested deeper than this is refused (events are flat objects in an array).
    static constexpr int kMaxJsonDepth = 32;
    // How many of the latest requests are kept for Received and CountReceived.
    static constexpr std::size_t kKeptRequests = 256;
    // Connection threads at most (past that, connections wait for one to free up), and how long a
    // client may keep a connection waiting: for its request, between its bytes, or to take the reply.
    static constexpr std::size_t kMaxConnectionThreads = 512;
    static constexpr int kClientTimeoutSeconds = 2;

    struct Request {
        std::string method;
        std::string target;  // path and query, as sent
    };

    explicit MakerServer(MakerServerOptions options);
    ~MakerServer();
    MakerServer(const MakerServer&) = delete;
    MakerServer& operator=(const MakerServer&) = delete;

    // Binds and starts serving on a thread of its own; false (with the reason) when it cannot bind.
    bool Start(std::string* why = nullptr);
    // Stops serving; requests under way are finished first (a slow one is cut short).
    void Stop();

    int Port() const;
    // "http://127.0.0.1:PORT" + path (the bound address; 127.0.0.1 when bound to every address).
    std::string Url(const std::string& path = "") const;

    void SetBehaviour(Behaviour behaviour);
    void SetClassification(Classification classification);

    // The latest requests (kKeptRequests at most), oldest first.
    std::vector<Request> Received() const;
    // How many of the latest requests had a target starting with prefix.
    std::size_t CountReceived(const std::string& prefix) const;
    // Every request since the start.
    std::size_t ReceivedCount() const;
    std::size_t CollectedEvents() const;

    // "--behaviour" and "--classify" values; none for an unknown name.
    static std::optional<Behaviour> ParseBehaviour(const std::string& name);
    static std::optional<Classification> ParseClassification(const std::string& name);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace maker

#include "MakerServer.h"

#include "ConnectionPool.h"

#include <httplib.h>
#include <sys/socket.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace maker {
namespace fs = std::filesystem;

namespace {

// The match is exact and case-sensitive: "a.png" gives image/png, while "a.PNG" falls through to
// application/octet-stream.
std::string ContentType(const fs::path& path) {
    const std::string ext = path.extension().string();
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".json" || ext == ".conf") return "application/json";
    return "application/octet-stream";
}

// The bytes of a regular file within the size cap, or none.
std::optional<std::string> ReadServedFile(const fs::path& path) {
    // The error_code overloads report a missing path through ec or a false result instead of
    // throwing inside a request handler.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    // The cap is inclusive: a file of exactly 16,777,216 bytes is still served, one byte more is
    // not.
    if (ec || size > MakerServer::kMaxServedFileBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The copy goes straight through the stream's buffer, so in keeps the state it got on opening,
    // and this catches a file that could not be opened. An empty file passes and comes back as an
    // empty string, which callers must not confuse with none.
    if (!in && !in.eof()) return std::nullopt;
    return bytes.str();
}

// Bytes a client can take for neither JSON nor a picture.
std::string Garbage() {
    std::string bytes = "\x89\x50\x4e\x00{\"is_hit\":";
    // The bytes are fixed, not random, so each call gives the same body: i = 0 gives 11, i = 1
    // gives 48, and i = 7 wraps from 270 to 14.
    for (int i = 0; i < 200; ++i) bytes += static_cast<char>((i * 37 + 11) & 0xff);
    return bytes;
}

// httplib's server with a longer queue of connections waiting to be accepted: the library listens
// with room for 5, and a burst of connections past that waits for the client's resend of its
// handshake (a second or more) however soon a thread is free.
class Server : public httplib::Server {
public:
    void LengthenAcceptQueue() { ::listen(svr_sock_, SOMAXCONN); }
};

}  // namespace

struct MakerServer::Impl {
    // Members are initialised in declaration order, so options must stay declared before the two
    // switches that read their starting values from it.
    explicit Impl(MakerServerOptions o)
        : options(std::move(o)), behaviour(options.behaviour), classification(options.classification) {}

    MakerServerOptions options;
    std::atomic<Behaviour> behaviour;
    std::atomic<Classification> classification;
    Server server;
    std::thread thread;
    std::atomic<bool> stopping{false};
    std::atomic<bool> listenDone{false};
    int port = 0;
    mutable std::mutex mutex;      // guards received, receivedCount, events and the events file
    std::deque<Request> received;  // the latest kKeptRequests
    std::size_t receivedCount = 0;
    std::size_t events = 0;

    httplib::Server::HandlerResponse Spoil(const httplib::Request& request, httplib::Response& response) {
        {
            std::lock_guard lock(mutex);
            received.push_back({request.method, request.target});
            if (received.size() > kKeptRequests) received.pop_front();
            ++receivedCount;
        }
        switch (behaviour.load()) {
            case Behaviour::Normal:
                return httplib::Server::HandlerResponse::Unhandled;
            case Behaviour::Slow:
                for (int waited = 0; waited < options.slowMs && !stopping; waited += 10) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
                return httplib::Server::HandlerResponse::Unhandled;
            case Behaviour::Garbage:
                response.set_content(Garbage(), "application/json");
                return httplib::Server::HandlerResponse::Handled;
            case Behaviour::Huge: {
                const std::size_t size = options.hugeBytes;
                response.set_content_provider(size, "application/octet-stream",
                                              [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                                  static const std::string chunk(64 * 1024, 'x');
                                                  (void)offset;
                                                  return sink.write(chunk.data(), std::min(length, chunk.size()));
                                              });
                return httplib::Server::HandlerResponse::Handled;
            }
            case Behaviour::Down:
                response.status = 503;
                response.set_content("down for the test", "text/plain");
                return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    }

    void ServeFile(const fs::path& path, httplib::Response& response) {
        if (auto bytes = ReadServedFile(path)) {
            response.set_content(*bytes, ContentType(path));
        } else {
            // Missing, oversized and unreadable files all end up here, as ReadServedFile does not
            // tell them apart.
            response.status = 404;
            response.set_content("not found", "text/plain");
        }
    }

    std::string ClassificationReply() {
        switch (classification.load()) {
            case Classification::Hit:
                return R"({"is_hit":1,"is_teu":0})";
            case Classification::Teu:
                return R"({"is_hit":0,"is_teu":1})";
            case Classification::Clean:
                return kCleanReply;
            case Classification::FromData:
                break;
        }
        // The file's text is sent as it stands, without a check that it is JSON; the clean reply
        // steps in only when ReadServedFile returns none.
        return ReadServedFile(options.dataFolder / "watch" / "cat.json").value_or(kCleanReply);
    }

    void Collect(const httplib::Request& request, httplib::Response& response) {
        // The parser stops building at the first container nested too deep, so nothing deeper is
        // ever held or written out.
        bool tooDeep = false;
        const nlohmann::json batch = nlohmann::json::parse(
            request.body,
            [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
                const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                                   event == nlohmann::json::parse_event_t::array_start;
                if (opens && depth >= kMaxJsonDepth) tooDeep = true;
                return !tooDeep;
            },
            false);
        if (tooDeep) {
            std::fprintf(stderr, "maker server: refused a batch of %zu bytes nested deeper than %d\n",
                         request.body.size(), kMaxJsonDepth);
            response.status = 400;
            response.set_content(R"({"error":"events nested too deep"})", "application/json");
            return;
        }
        if (!batch.is_array()) {
            response.status = 400;
            response.set_content(R"({"error":"a JSON array of events is expected"})", "application/json");
            return;
        }
        std::string lines;
        for (const auto& event : batch) lines += event.dump() + '\n';
        {
            std::lock_guard lock(mutex);
            if (!options.eventsFile.empty()) AppendEvents(lines);
            events += batch.size();
        }
        response.set_content(R"({"accepted":)" + std::to_string(batch.size()) + "}", "application/json");
    }

    // Under the mutex. A file that the lines would take past its cap is first moved to FILE.1.
    void AppendEvents(const std::string& lines) {
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(options.eventsFile, ec);
        if (!ec && size > 0 && size + lines.size() > options.eventsMaxBytes) {
            fs::path old = options.eventsFile;
            old += ".1";
            fs::rename(options.eventsFile, old, ec);
            if (ec) {
                std::fprintf(stderr, "maker server: cannot move %s aside (%s); appending to it\n",
                             options.eventsFile.string().c_str(), ec.message().c_str());
            }
        }
        std::ofstream out(options.eventsFile, std::ios::app | std::ios::binary);
        out << lines;
    }

    void Route() {
        const fs::path data = options.dataFolder;
        // Reuse of an address in TIME_WAIT only: the library's default also sets SO_REUSEPORT, with
        // which a second server on a taken port would start and silently share its requests.
        server.set_socket_options([](int sock) {
            int yes = 1;
            ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        server.set_keep_alive_max_count(1);
        server.set_keep_alive_timeout(kClientTimeoutSeconds);
        server.set_read_timeout(kClientTimeoutSeconds);
        server.set_write_timeout(kClientTimeoutSeconds);
        server.new_task_queue = [] { return new ConnectionPool(kMaxConnectionThreads, std::chrono::seconds(10)); };
        server.set_payload_max_length(kMaxPostBytes);
        server.set_pre_routing_handler(
            [this](const httplib::Request& request, httplib::Response& response) { return Spoil(request, response); });
        server.Get("/settings.json", [this, data](const httplib::Request&, httplib::Response& response) {
            ServeFile(data / "settings.json", response);
        });
        // File names only: no folder part, no leading dot, so nothing outside the data folder is reached.
        server.Get(R"(/remote_config/(conf|icon|pic)/([A-Za-z0-9_-][A-Za-z0-9_.-]*))",
                   [this, data](const httplib::Request& request, httplib::Response& response) {
                       ServeFile(data / "remote_config" / request.matches[1].str() / request.matches[2].str(),
                                 response);
                   });
        server.Get("/watch/cat.php", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(ClassificationReply(), "application/json");
        });
        server.Post("/collect", [this](const httplib::Request& request, httplib::Response& response) {
            Collect(request, response);
        });
    }
};

MakerServer::MakerServer(MakerServerOptions options) : mImpl(std::make_unique<Impl>(std::move(options))) {}

// Destroying a std::thread that is still joinable ends the process, so Stop has to join it before
// mImpl goes.
MakerServer::~MakerServer() { Stop(); }

bool MakerServer::Start(std::string* why) {
    if (mImpl->thread.joinable()) return true;
    mImpl->Route();
    const MakerServerOptions& options = mImpl->options;
    if (options.port == 0) {
        mImpl->port = mImpl->server.bind_to_any_port(options.bind);
    } else if (mImpl->server.bind_to_port(options.bind, options.port)) {
        mImpl->port = options.port;
    } else {
        mImpl->port = -1;
    }
    if (mImpl->port <= 0) {
        if (why) *why = "cannot listen on " + options.bind + ":" + std::to_string(options.port);
        return false;
    }
    mImpl->server.LengthenAcceptQueue();
    mImpl->thread = std::thread([impl = mImpl.get()] {
        impl->server.listen_after_bind();
        impl->listenDone = true;
    });
    return true;
}

void MakerServer::Stop() {
    if (!mImpl->thread.joinable()) return;
    // Set before asking the server to stop, so that replies still in their slow wait finish early
    // instead of delaying the join.
    mImpl->stopping = true;
    // A stop that comes before the listening loop has begun is not seen by it: ask until it ends.
    while (!mImpl->listenDone) {
        mImpl->server.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    mImpl->thread.join();
}

int MakerServer::Port() const { return mImpl->port; }

std::string MakerServer::Url(const std::string& path) const {
    const std::string& bind = mImpl->options.bind;
    const std::string host = bind == "0.0.0.0" ? "127.0.0.1" : bind;
    return "http://" + host + ":" + std::to_string(mImpl->port) + path;
}

void MakerServer::SetBehaviour(Behaviour behaviour) { mImpl->behaviour = behaviour; }
void MakerServer::SetClassification(Classification classification) { mImpl->classification = classification; }

std::vector<MakerServer::Request> MakerServer::Received() const {
    std::lock_guard lock(mImpl->mutex);
    return {mImpl->received.begin(), mImpl->received.end()};
}

std::size_t MakerServer::CountReceived(const std::string& prefix) const {
    std::lock_guard lock(mImpl->mutex);
    // The target includes the query, so "/watch/cat.php" also counts "/watch/cat.php?a=1"; an
    // empty prefix counts everything.
    return static_cast<std::size_t>(std::count_if(mImpl->received.begin(), mImpl->received.end(),
                                                  [&](const Request& r) { return r.target.starts_with(prefix); }));
}

std::size_t MakerServer::ReceivedCount() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->receivedCount;
}

std::size_t MakerServer::CollectedEvents() const {
    std::lock_guard lock(mImpl->mutex);
    return mImpl->events;
}

std::optional<Behaviour> MakerServer::ParseBehaviour(const std::string& name) {
    if (name == "normal") return Behaviour::Normal;
    if (name == "slow") return Behaviour::Slow;
    if (name == "garbage") return Behaviour::Garbage;
    if (name == "huge") return Behaviour::Huge;
    if (name == "down") return Behaviour::Down;
    return std::nullopt;
}

std::optional<Classification> MakerServer::ParseClassification(const std::string& name) {
    if (name == "data") return Classification::FromData;
    if (name == "clean") return Classification::Clean;
    if (name == "hit") return Classification::Hit;
    if (name == "teu") return Classification::Teu;
    return std::nullopt;
}

}  // namespace maker

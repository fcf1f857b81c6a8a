// A tiny HTTP/1.1 server on 127.0.0.1 for the tests of the network code: it answers each request
// with what the test's handler returns (status, body, an optional delay) and keeps what it was sent.
// One connection at a time, "Connection: close" on every reply; written on plain sockets so the
// engine's tests need no HTTP library (the maker server in tools/ is the full stand-in).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A background thread runs Serve(), which accepts one connection at a time and passes it to
// Answer() to read the request, record it, call the handler and send the reply. The constructor is
// listening before it starts that thread, so Url() can be used as soon as it returns; the
// destructor raises mStopping and joins. The handler runs on the server's thread, so state it
// shares with the test needs its own lock: mMutex covers mReceived alone.
class LoopbackServer {
public:
    struct Request {
        std::string method, path, body;
    };
    struct Reply {
        Reply(int status_ = 200, std::string body_ = "", int delayMs_ = 0, std::string location_ = "")
            : status(status_), body(std::move(body_)), delayMs(delayMs_), location(std::move(location_)) {}
        int status;
        std::string body;
        int delayMs;
        std::string location;  // sent as a Location header when set (a redirect)
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Handler handler) : mHandler(std::move(handler)) {
        mListen = ::socket(AF_INET, SOCK_STREAM, 0);
        if (mListen < 0) throw std::runtime_error("socket failed");
        int yes = 1;
        ::setsockopt(mListen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname() below writes the chosen one back
        // into address.
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(mListen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(mListen, 16) != 0 ||
            ::getsockname(mListen, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(mListen);
            throw std::runtime_error("cannot listen on 127.0.0.1");
        }
        mPort = ntohs(address.sin_port);
        // Started last: Serve() needs the listening socket, and mThread is the last member, so the
        // others are constructed by now.
        mThread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        // Ends both the accept loop and the wait of a delayed reply. The socket is closed only
        // after the join, so the thread never polls a closed descriptor.
        mStopping = true;
        mThread.join();
        ::close(mListen);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return mPort; }
    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(mPort) + path; }
    std::vector<Request> Received() const {
        std::lock_guard lock(mMutex);
        return mReceived;
    }

    // A port on loopback where nothing listens (bound, then closed).
    static std::string DeadUrl() {
        int port = 0;
        {
            // The inner scope matters: probe stops listening at its end, before the address is
            // handed out.
            LoopbackServer probe([](const Request&) { return Reply{}; });
            port = probe.port();
        }
        return "http://127.0.0.1:" + std::to_string(port) + "/";
    }

private:
    void Serve() {
        while (!mStopping) {
            pollfd waiting{mListen, POLLIN, 0};
            // Wakes every 20 ms without a connection, so that mStopping is noticed.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int connection = ::accept(mListen, nullptr, nullptr);
            if (connection < 0) continue;
            Answer(connection);
            ::close(connection);
        }
    }
    void Answer(int connection) {
        std::string data;
        std::size_t headerEnd = std::string::npos;
        std::size_t contentLength = 0;
        char buffer[4096];
        while (true) {
            // Complete once the headers, the 4-byte blank line and the body are in: headerEnd 60
            // with a Content-Length of 5 needs 69 bytes.
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength) break;
            pollfd readable{connection, POLLIN, 0};
            // A client silent for two seconds is dropped, neither recorded nor answered, so it
            // cannot hold the only thread for good.
            if (::poll(&readable, 1, 2000) <= 0) return;
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            data.append(buffer, static_cast<std::size_t>(got));
            if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
                // Lower-casing keeps every offset, so at is valid in data too; 15 is the length of
                // "content-length:". Without the header the body counts as empty.
                const std::size_t at = LowerCase(data.substr(0, headerEnd)).find("content-length:");
                if (at != std::string::npos) contentLength = std::strtoul(data.c_str() + at + 15, nullptr, 10);
            }
        }
        Request request;
        const std::size_t space = data.find(' ');
        request.method = data.substr(0, space);
        // The query stays in the path: "GET /a?b=1 HTTP/1.1" has spaces at 3 and 10, which gives
        // the 6 characters "/a?b=1".
        request.path = data.substr(space + 1, data.find(' ', space + 1) - space - 1);
        request.body = data.substr(headerEnd + 4, contentLength);
        {
            // Recorded before the handler and the delay, so Received() shows a request whose reply
            // is still pending. The lock is released before the handler runs.
            std::lock_guard lock(mMutex);
            mReceived.push_back(request);
        }
        const Reply reply = mHandler(request);
        // Sleeps in 10 ms slices to stay stoppable; a delay of 25 takes three of them.
        for (int waited = 0; waited < reply.delayMs && !mStopping; waited += 10) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const std::string text =
            "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " + std::to_string(reply.body.size()) +
            "\r\nConnection: close\r\n" + (reply.location.empty() ? "" : "Location: " + reply.location + "\r\n") +
            "\r\n" + reply.body;
        for (std::size_t sent = 0; sent < text.size();) {
            // May send only part of the text, hence the loop. MSG_NOSIGNAL makes a client that
            // hung up an error here instead of a SIGPIPE that ends the test program.
            const ssize_t n = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }
    static std::string LowerCase(std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    Handler mHandler;
    int mListen = -1;
    int mPort = 0;
    std::atomic<bool> mStopping{false};
    mutable std::mutex mMutex;
    std::vector<Request> mReceived;
    std::thread mThread;
};

}  // namespace testsupport

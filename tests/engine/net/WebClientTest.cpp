/*
 * Runs the web client against small HTTP servers on the loopback address and checks what a
 * component gets back, from plain replies and posts to limits, redirects and an owner that is
 * gone. A server's handler picks its reply by the request's path, and the server keeps a list of
 * the requests it received. Fetch gives the scene a new listener, sends the request on its behalf
 * and steps frames until nothing is pending; the callback runs meanwhile and leaves the response
 * in the listener.
 */
#include "engine/net/WebClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/LoopbackServer.h"

namespace {

using testsupport::LoopbackServer;

// The owner a response is delivered to. The optional stays empty until the callback runs, which
// tells a missing delivery from a delivered failure.
struct Listener : engine::Component {
    std::optional<engine::WebResponse> response;
    std::thread::id deliveredOn;
};

// Steps frames until nothing is pending in the client (or 10 s of real time went by).
void StepUntilIdle(engine::Scene& scene) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine::WebClient::Of(scene).Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        // The transfer takes real time, while Step moves game time on by 0.02 s at once; without
        // the sleep the loop would race through frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        scene.Step(1, 0.02f);
    }
}

engine::WebResponse Fetch(engine::Scene& scene, engine::WebRequest request) {
    auto* listener = scene.CreateGameObject("listener")->AddComponent<Listener>();
    engine::WebClient::Of(scene).Send<Listener>(listener, std::move(request),
                                                [](Listener& self, const engine::WebResponse& response) {
                                                    self.response = response;
                                                    self.deliveredOn = std::this_thread::get_id();
                                                });
    StepUntilIdle(scene);
    // EXPECT and not ASSERT: ASSERT returns without a value, which does not compile in a function
    // that returns a response.
    EXPECT_TRUE(listener->response.has_value());
    EXPECT_EQ(listener->deliveredOn, std::this_thread::get_id());
    // If the wait ran out, a default response is returned rather than reading an empty optional,
    // and the caller's checks go on.
    return listener->response.value_or(engine::WebResponse{});
}

TEST(WebClient, RepliesWithinTheirLimitsArriveOnTheFrameThreadAndOthersFail) {
    LoopbackServer server([](const LoopbackServer::Request& request) {
        if (request.path == "/slow") return LoopbackServer::Reply{200, "late", 1500};
        if (request.path == "/big") return LoopbackServer::Reply{200, std::string(5000, 'x'), 0};
        if (request.path == "/missing") return LoopbackServer::Reply{404, "no", 0};
        // The length is given because the text holds a zero byte, where a plain C string would
        // end: 5 + 1 + 8 = 14 bytes.
        return LoopbackServer::Reply{200, std::string("bytes\0and text", 14), 0};
    });
    struct Case {
        std::string url;
        bool ok;
        std::string body;
    };
    // With the limits set below, /slow answers after 1500 ms against a timeout of 400, and /big
    // sends 5000 bytes against a maximum of 1000. Its body must come back empty, not cut off at
    // the limit.
    const Case cases[] = {
        {server.Url("/good"), true, std::string("bytes\0and text", 14)},
        {server.Url("/slow"), false, ""},
        {server.Url("/big"), false, ""},
        {server.Url("/missing"), false, ""},
        {LoopbackServer::DeadUrl(), false, ""},
        {"file:///etc/hostname", false, ""},
    };
    for (const Case& c : cases) {
        engine::Scene scene;
        engine::WebRequest request;
        request.url = c.url;
        request.timeoutMs = 400;
        request.maxBytes = 1000;
        const engine::WebResponse response = Fetch(scene, request);
        EXPECT_EQ(response.ok, c.ok) << c.url << ": " << response.error;
        EXPECT_EQ(response.body, c.body) << c.url;
        // An error text is present exactly when the request failed.
        EXPECT_EQ(response.error.empty(), c.ok) << c.url;
    }
}

// Three outcomes are told apart: an error status (answered, not ok), a success (both), and no
// reply at all (neither). The text sent with an error goes to errorBody, so body is never mistaken
// for a good reply.
TEST(WebClient, AnErrorStatusKeepsItsReasonAndReplyApartFromTheBody) {
    LoopbackServer server([](const LoopbackServer::Request& request) {
        if (request.path == "/gone") return LoopbackServer::Reply{410, "moved away", 0};
        return LoopbackServer::Reply{200, "fine", 0};
    });
    engine::Scene scene;
    engine::WebRequest request;
    request.url = server.Url("/gone");
    const engine::WebResponse gone = Fetch(scene, request);
    EXPECT_FALSE(gone.ok);
    EXPECT_TRUE(gone.answered);
    EXPECT_EQ(gone.status, 410);
    EXPECT_EQ(gone.reason, "X");  // the test server's reason phrase
    EXPECT_EQ(gone.errorBody, "moved away");
    EXPECT_EQ(gone.body, "");

    // Fetch takes the request by value, so the same one can be sent again with another url.
    request.url = server.Url("/fine");
    const engine::WebResponse fine = Fetch(scene, request);
    EXPECT_TRUE(fine.ok && fine.answered);
    EXPECT_EQ(fine.body, "fine");
    EXPECT_EQ(fine.errorBody, "");

    request.url = LoopbackServer::DeadUrl();
    const engine::WebResponse down = Fetch(scene, request);
    EXPECT_FALSE(down.ok || down.answered);
    EXPECT_EQ(down.errorBody, "");
}

TEST(WebClient, FollowsRedirectsOnItsOwnOriginUpToItsCap) {
    LoopbackServer elsewhere([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "elsewhere", 0}; });
    // The handler needs the port in its redirects, but the port is known only once the server
    // exists. It is captured by reference and filled in before the first request, and is atomic
    // because the handler may run on another thread.
    std::atomic<int> port{0};
    // /hop/N sends the client on to /hop/N-1; /hop/0 answers. The others send it where their name says.
    LoopbackServer server([&](const LoopbackServer::Request& request) {
        const std::string here = "127.0.0.1:" + std::to_string(port.load());
        const std::map<std::string, std::string> to = {
            {"/absolute", "http://" + here + "/hop/0"},
            {"/other-port", elsewhere.Url("/")},
            {"/other-host", "http://localhost:" + std::to_string(port.load()) + "/hop/0"},
            {"/other-scheme", "https://" + here + "/hop/0"},
            {"/file", "file:///etc/hostname"},
            {"/loop", "/loop"},
            {"/see-other", "/hop/0"},
        };
        if (const auto found = to.find(request.path); found != to.end()) {
            return LoopbackServer::Reply{request.path == "/see-other" ? 303 : 302, "", 0, found->second};
        }
        // Cuts off the five characters of "/hop/", so "/hop/3" gives 3; a path that is neither in
        // the map nor of this form would make stoi throw.
        const int left = std::stoi(request.path.substr(5));
        if (left == 0) return LoopbackServer::Reply{200, "arrived", 0, ""};
        return LoopbackServer::Reply{302, "", 0, "/hop/" + std::to_string(left - 1)};
    });
    port = server.port();
    struct Case {
        std::string path;
        bool ok;
        std::size_t requests;  // how many reached the server
        bool refused;          // another origin: refused with a warning
    };
    // With a cap of 3 redirects, /hop/3 takes 4 requests (3, 2, 1, 0) and arrives. /hop/4 also
    // makes 4 (4, 3, 2, 1), and the fourth redirect is one too many. A different port, host name
    // or scheme counts as another origin, so those stop after the first request.
    const Case cases[] = {
        {"/hop/3", true, 4, false},        {"/hop/4", false, 4, false},     {"/absolute", true, 2, false},
        {"/loop", false, 4, false},        {"/other-port", false, 1, true}, {"/other-host", false, 1, true},
        {"/other-scheme", false, 1, true}, {"/file", false, 1, true},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        engine::Scene scene;
        engine::WebRequest request;
        request.url = server.Url(c.path);
        request.maxRedirects = 3;
        // The server's list grows over the cases, so the requests of one case are the difference.
        const std::size_t before = server.Received().size();
        const engine::WebResponse response = Fetch(scene, request);
        EXPECT_EQ(response.ok, c.ok) << c.path << ": " << response.error;
        EXPECT_EQ(response.answered, c.ok) << c.path;
        EXPECT_EQ(response.body, c.ok ? "arrived" : "") << c.path;
        EXPECT_EQ(server.Received().size() - before, c.requests) << c.path;
        // Running out of redirects, as /hop/4 and /loop do, fails without this warning.
        EXPECT_EQ(log.Contains("redirect to another origin refused"), c.refused) << c.path;
    }
    // The refusal comes before any contact: the other server never saw a request.
    EXPECT_TRUE(elsewhere.Received().empty());

    // A POST sent on by 303 arrives as a GET.
    engine::Scene scene;
    engine::WebRequest post;
    post.method = engine::WebRequest::Method::Post;
    post.url = server.Url("/see-other");
    post.body = "[]";
    EXPECT_EQ(Fetch(scene, post).body, "arrived");
    const auto received = server.Received();
    // Guards the index size() - 2 below, which would wrap round on a shorter list.
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[received.size() - 2].method, "POST");
    EXPECT_EQ(received.back().method, "GET");
    EXPECT_EQ(received.back().path, "/hop/0");
}

TEST(WebClient, PostsItsBody) {
    // A 204 has no content, and still has to count as ok.
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{204, "", 0}; });
    engine::Scene scene;
    engine::WebRequest request;
    request.method = engine::WebRequest::Method::Post;
    request.url = server.Url("/collect");
    request.body = R"([{"key":"GameOver"}])";
    EXPECT_TRUE(Fetch(scene, request).ok);
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].method, "POST");
    EXPECT_EQ(server.Received()[0].body, request.body);
}

TEST(WebClient, DropsTheResultOfAnOwnerThatDied) {
    // The 100 ms delay leaves time to destroy the owner before the reply is there.
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "hi", 100}; });
    engine::Scene scene;
    engine::GameObject* object = scene.CreateGameObject("listener");
    auto* listener = object->AddComponent<Listener>();
    int deliveries = 0;
    // The count lives in the test and not in the listener, which is gone by the time it is read.
    engine::WebClient::Of(scene).Get<Listener>(listener, server.Url(),
                                               [&](Listener&, const engine::WebResponse&) { ++deliveries; });
    scene.Destroy(object);
    scene.Step(1, 0.02f);
    StepUntilIdle(scene);
    // The request did go out; it is the delivery that is dropped, and the client still becomes
    // idle.
    EXPECT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(deliveries, 0);
}

}  // namespace

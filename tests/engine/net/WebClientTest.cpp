/*
 * Sends real HTTP requests from a scene's web client to a loopback server and checks what comes
 * back. Most tests go through one helper, which gives the request an owner component, steps the
 * scene until nothing is pending and returns the response that the callback stored. Replies are
 * delivered while the scene steps, so a test that stopped stepping would not see its result. Each
 * server's handler picks its reply, delay or redirect, and the tests compare that with the limits
 * set on the request.
 */
#include "engine/net/WebClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/LoopbackServer.h"

namespace {

using testsupport::LoopbackServer;

// The owner of a request. The response stays empty until the callback has run, which tells "no
// delivery" from a delivered failure.
struct Listener : engine::Component {
    std::optional<engine::WebResponse> response;
    std::thread::id deliveredOn;
};

// Steps frames until nothing is pending in the client (or 10 s of real time went by).
void StepUntilIdle(engine::Scene& scene) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Running out of time is not reported here; the caller has to notice that no response arrived.
    while (engine::WebClient::Of(scene).Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        scene.Step(1, 0.02f);
    }
}

// Takes the request by value, so a test can change its own copy and send it again. Each call makes
// a new listener, so a second fetch in the same scene cannot return the first one's response.
engine::WebResponse Fetch(engine::Scene& scene, engine::WebRequest request) {
    auto* listener = scene.CreateGameObject("listener")->AddComponent<Listener>();
    engine::WebClient::Of(scene).Send<Listener>(listener, std::move(request),
                                                [](Listener& self, const engine::WebResponse& response) {
                                                    self.response = response;
                                                    self.deliveredOn = std::this_thread::get_id();
                                                });
    StepUntilIdle(scene);
    // An ASSERT cannot be used in a function that returns a value, so a missing response is
    // recorded as a failure and a default one is returned instead of reading an empty optional.
    EXPECT_TRUE(listener->response.has_value());
    EXPECT_EQ(listener->deliveredOn, std::this_thread::get_id());
    return listener->response.value_or(engine::WebResponse{});
}

TEST(WebClient, RepliesWithinTheirLimitsArriveOnTheFrameThreadAndOthersFail) {
    LoopbackServer server([](const LoopbackServer::Request& request) {
        // The delay of 1500 ms is well past the 400 ms timeout set below, and the 5000 bytes of
        // /big are past its limit of 1000.
        if (request.path == "/slow") return LoopbackServer::Reply{200, "late", 1500};
        if (request.path == "/big") return LoopbackServer::Reply{200, std::string(5000, 'x'), 0};
        if (request.path == "/missing") return LoopbackServer::Reply{404, "no", 0};
        // The length is given because the text holds a zero byte: 5 + 1 + 8 = 14. Without it the
        // string would end after "bytes" and the test would not show that a body may hold binary
        // data.
        return LoopbackServer::Reply{200, std::string("bytes\0and text", 14), 0};
    });
    struct Case {
        std::string url;
        bool ok;
        std::string body;
    };
    // Each failure must give an empty body, also where the server did send text, as for /big and
    // /missing. The last two get no HTTP reply: one has no server behind it and the other is not
    // an HTTP address.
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
        // The error text is empty exactly when the request succeeded.
        EXPECT_EQ(response.error.empty(), c.ok) << c.url;
    }
}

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
    // The text of a failed reply is kept here and not in the body, so code that reads the body
    // cannot take an error page for content.
    EXPECT_EQ(gone.errorBody, "moved away");
    EXPECT_EQ(gone.body, "");

    request.url = server.Url("/fine");
    const engine::WebResponse fine = Fetch(scene, request);
    EXPECT_TRUE(fine.ok && fine.answered);
    EXPECT_EQ(fine.body, "fine");
    EXPECT_EQ(fine.errorBody, "");

    request.url = LoopbackServer::DeadUrl();
    const engine::WebResponse down = Fetch(scene, request);
    // With no server there is no reply at all, and `answered` is what separates this from the 410
    // above, where `ok` is false as well.
    EXPECT_FALSE(down.ok || down.answered);
    EXPECT_EQ(down.errorBody, "");
}

TEST(WebClient, FollowsRedirectsUpToItsCap) {
    // /hop/N sends the client on to /hop/N-1; /hop/0 answers.
    LoopbackServer server([](const LoopbackServer::Request& request) {
        // Skips the five characters of "/hop/" to reach the number.
        const int left = std::stoi(request.path.substr(5));
        if (left == 0) return LoopbackServer::Reply{200, "arrived", 0, ""};
        return LoopbackServer::Reply{302, "", 0, "/hop/" + std::to_string(left - 1)};
    });
    // Three hops follow /hop/3 to /hop/0 with exactly the three redirects allowed. Starting at 4
    // needs a fourth, so the fetch fails and the body stays empty.
    for (const auto& [hops, ok] : {std::pair{3, true}, std::pair{4, false}}) {
        engine::Scene scene;
        engine::WebRequest request;
        request.url = server.Url("/hop/" + std::to_string(hops));
        request.maxRedirects = 3;
        const engine::WebResponse response = Fetch(scene, request);
        EXPECT_EQ(response.ok, ok) << hops << ": " << response.error;
        EXPECT_EQ(response.body, ok ? "arrived" : "") << hops;
    }
}

TEST(WebClient, PostsItsBody) {
    // A 204 has no content, so this also shows that success does not depend on status 200 or on a
    // body.
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{204, "", 0}; });
    engine::Scene scene;
    engine::WebRequest request;
    request.method = engine::WebRequest::Method::Post;
    request.url = server.Url("/collect");
    request.body = R"([{"key":"GameOver"}])";
    EXPECT_TRUE(Fetch(scene, request).ok);
    // Exactly one request may arrive, and the check stops the test before index 0 is read.
    ASSERT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(server.Received()[0].method, "POST");
    EXPECT_EQ(server.Received()[0].body, request.body);
}

TEST(WebClient, DropsTheResultOfAnOwnerThatDied) {
    // The reply is held back for 100 ms so that the owner is destroyed while the request is still
    // under way.
    LoopbackServer server([](const LoopbackServer::Request&) { return LoopbackServer::Reply{200, "hi", 100}; });
    engine::Scene scene;
    engine::GameObject* object = scene.CreateGameObject("listener");
    auto* listener = object->AddComponent<Listener>();
    int deliveries = 0;
    engine::WebClient::Of(scene).Get<Listener>(listener, server.Url(),
                                               [&](Listener&, const engine::WebResponse&) { ++deliveries; });
    scene.Destroy(object);
    // A frame runs right after Destroy, before the delayed reply is due, so the owner's removal is
    // processed first.
    scene.Step(1, 0.02f);
    StepUntilIdle(scene);
    // Shows that the request did reach the server, so zero deliveries means a dropped result and
    // not a request that was never sent.
    EXPECT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(deliveries, 0);
}

}  // namespace

/*
 * Tests the HTTP client against a real server on the loopback address, with paths that echo,
 * redirect, stall, run on or break off. Requests are queued with get(), and their callbacks run on
 * the test's own thread when poll() is called. The server answers on other threads, so the fixture
 * waits for it to start and releases its stalled handler before stopping it. The tests rely on
 * http() reaching the client that the fixture holds, which some of them replace to change its
 * limits.
 */
#include "engine/net/http.h"

#include <future>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/base/log.h"
#include "engine/net/url.h"

namespace sb {
namespace {

using httplib::Request, httplib::Response;

class HttpOnLoopback : public testing::Test {
protected:
    HttpOnLoopback() {
        serve("/echo", [](const Request& request, Response& response) {
            response.set_header("X-Mixed-Case", "yes");
            response.body = request.get_header_value("Accept") + request.get_param_value("q");
        });
        serve("/go", [](const Request& request, Response& response) {
            response.set_header("X-Redirect", "yes");
            response.set_redirect(request.get_param_value("to"));
        });
        serve("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
        // Raises the flag first, so that a test can tell that the request has arrived, then blocks
        // its server thread until the fixture is destroyed.
        serve("/slow", [this](const Request&, Response&) {
            slowRequestArrived = true;
            testEnded.wait();
        });
        serve("/endless", [](const Request&, Response& response) {
            // Asks for more as long as the write succeeds, so the body ends only when the client
            // hangs up.
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                return sink.write("0123456789", 10);
            });
        });
        serve("/cut", [](const Request&, Response& response) {
            // Promises 100 bytes but breaks off after 4, which leaves the client with an
            // incomplete body.
            response.set_content_provider(100, "text/plain",
                                          [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write("half", 4);
                                              return false;
                                          });
        });
        base = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
        // Without this wait the destructor could call stop() before the server has begun to
        // listen.
        waitUntil([this] { return server.is_running(); });
    }

    // The order matters: the client goes first, then the stalled handlers are released, because
    // join() would otherwise wait for them forever.
    ~HttpOnLoopback() override {
        client.reset();
        endTest.set_value();
        server.stop();
        thread.join();
    }

    void serve(const std::string& path, httplib::Server::Handler handler) { server.Get(path, handler); }

    // Has no time limit of its own: a condition that never comes true hangs the test.
    static void waitUntil(const std::function<bool()>& done) {
        while (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    static HttpReply fetch(const HttpRequest& request) {
        std::optional<HttpReply> result;
        http().get(request, [&](const HttpReply& reply) { result = reply; });
        // A reply must not arrive from within get(), not even for an address that is refused at
        // once.
        EXPECT_FALSE(result);
        waitUntil([&] {
            http().poll();
            return result.has_value();
        });
        return *result;
    }

    httplib::Server server;
    std::thread thread;
    std::string base;
    // Written on a server thread and read on the test's thread, hence atomic.
    std::atomic<bool> slowRequestArrived = false;
    std::promise<void> endTest;
    std::shared_future<void> testEnded = endTest.get_future();
    // The limit of 1000 bytes lets /endless fail soon: at 10 bytes a write, the 101st goes past
    // it.
    std::optional<Http> client{std::in_place, HttpLimits{.bodyBytes = 1000}};
};

TEST_F(HttpOnLoopback, SendsHeadersAndFollowsRedirects) {
    // The text is encoded here for /echo, and the whole target once more below for /go. Each
    // handler undoes one layer, so the & and % in q survive both hops.
    const std::string target = "/echo?q=" + urlEncoded("a&b=/ 鐘%");
    const HttpReply reply = fetch({base + "/go?to=" + urlEncoded(target), {{"Accept", "text/html;"}}});
    EXPECT_TRUE(reply.ok());
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "text/html;a&b=/ 鐘%");
    EXPECT_EQ(reply.header("x-mixed-case"), "yes");
    // Headers of the redirecting response must not leak into the final reply.
    EXPECT_EQ(reply.header("x-redirect"), "");
    EXPECT_EQ(http().pending(), 0);
}

TEST_F(HttpOnLoopback, EveryFailureSaysWhyAndHasNoBody) {
    // A file address is refused in two places: given directly it is no valid "address", while as
    // the target of a redirect it fails on its "protocol".
    const std::pair<HttpRequest, const char*> cases[] = {
        {{base + "/missing"}, "404"},
        {{base + "/endless"}, "too large"},
        {{base + "/cut"}, "partial"},
        {{base + "/loop"}, "redirects"},
        {{base + "/go?to=file:///etc/passwd"}, "protocol"},
        {{base + "/go?to=ftp://127.0.0.1:1/"}, "protocol"},
        {{"http://127.0.0.1:1/"}, "connect"},
        {{base + "/echo", {{"Accept", "a\r\nCookie: b"}}}, "line break"},
        {{""}, "address"},
        {{"game/config.txt"}, "address"},
        {{"file:///etc/passwd"}, "address"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpReply reply = fetch(request);
        EXPECT_THAT(reply.error, testing::HasSubstr(reason)) << request.url;
        // Matters most for /cut and /endless, where some bytes had arrived before the failure.
        EXPECT_EQ(reply.body, "") << request.url;
    }
}

TEST_F(HttpOnLoopback, ASilentServerRunsOutOfTime) {
    client.emplace(HttpLimits{.totalMilliseconds = 50});
    EXPECT_THAT(fetch({base + "/slow"}).error, testing::HasSubstr("Timeout"));
}

TEST_F(HttpOnLoopback, ASilentServerHoldsUpNeitherOtherRequestsNorTheEnd) {
    client.emplace(HttpLimits{.totalMilliseconds = 0});
    http().get({base + "/slow"}, [](const HttpReply&) { ADD_FAILURE(); });
    // Makes sure that the server is already busy with the slow request before the next one is
    // sent.
    waitUntil([this] { return slowRequestArrived.load(); });
    EXPECT_TRUE(fetch({base + "/echo"}).ok());
    EXPECT_EQ(http().pending(), 1);
    // Must return although /slow is still blocked, since the destructor releases it only later.
    // The dropped request's callback must not run either.
    client.reset();
}

TEST_F(HttpOnLoopback, ACertificateThatNobodyVouchesForIsRefused) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    const unsigned char host[] = "127.0.0.1";
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    // Issuer and subject are the same, so the certificate vouches for itself. Its dates and host
    // name fit, which leaves the missing authority as the reason for refusal.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread listening([&] { impostor.listen_after_bind(); });
    waitUntil([&] { return impostor.is_running(); });
    EXPECT_THAT(fetch({fmt::format("https://127.0.0.1:{}/", port)}).error, testing::HasSubstr("certificate"));
    // Has to come before `listening` is destroyed, whose join would otherwise never end.
    impostor.stop();
}

TEST(Http, ACallbackMayFailOrAskAgain) {
    Http client;
    int logged = 0;
    const log::Listener listener([&](const log::Entry&) { ++logged; });
    client.get({}, [](const HttpReply&) { fail("broken"); });
    // A request made inside a callback waits for the next poll(), so one is still pending below.
    // The empty requests fail without any network.
    client.get({}, [&](const HttpReply&) { client.get({}, [](const HttpReply&) {}); });
    client.poll();
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(client.pending(), 1);
}

}  // namespace
}  // namespace sb

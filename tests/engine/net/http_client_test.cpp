/*
 * Checks the HTTP client over real loopback sockets, and then the scripted transport that other
 * tests use in place of the network. The fixture runs a small server on a thread of its own, while
 * requests run as tasks on a component and complete as the app steps. Store moves a task's
 * response into an optional, so an empty optional means that the request never delivered an
 * answer. Members, handlers and tasks depend on one another at shutdown, so the order of
 * declaration and release matters.
 */
#include "engine/net/http_client.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "engine/storage/preferences.h"
#include "support/scoped_environment.h"
#include "support/test_app.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Serves on a free loopback port for as long as it lives.
class Listener {
public:
    // The port is bound before the thread starts, so Url is valid from then on. The server is held
    // by reference and must outlive the listener.
    explicit Listener(httplib::Server& server) : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        // One request for each connection, so none stays open waiting for another.
        server.set_keep_alive_max_count(1);
        // The constructor returns only once the server is running, so a request can follow at once
        // and the destructor has a running server to stop.
        thread_ = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind return; the destructor of thread_ then joins the thread.
    ~Listener() { server_.stop(); }

    std::string Url(std::string_view scheme = "http") const { return fmt::format("{}://127.0.0.1:{}", scheme, port_); }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

// Builds a certificate that names the right host but is signed with its own key, so a client has
// to refuse it for lack of trust and not for a wrong name.
httplib::SSLServer SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same, as a self-signed certificate requires.
    X509_set_issuer_name(certificate.get(), name);
    // Both limits are offsets in seconds from now, which makes the certificate valid for one hour.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The TLS context takes its own references, so the local owners may release theirs on return.
    return httplib::SSLServer(certificate.get(), key.get());
}

// Puts the curl transport in place of the scripted one that a test app otherwise uses.
ApplicationSettings OnTheRealNetwork() {
    ApplicationSettings settings = TestSettings();
    settings.transport = std::make_shared<CurlTransport>();
    return settings;
}

// The response is written through a pointer when the request ends, so its target must outlive the
// task. If the task is stopped first, the target stays as it was.
Task<> Store(Task<HttpResponse> request, std::optional<HttpResponse>* response) {
    *response = co_await std::move(request);
}

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() {
        using httplib::Request, httplib::Response;
        server.Get("/", [](const Request&, Response& reply) { reply.set_content("hello", "text/plain"); });
        server.Post("/echo", [](const Request& request, Response& reply) {
            reply.set_content(request.get_header_value("Content-Type") + ' ' + request.body, "text/plain");
        });
        server.Get("/broken", [](const Request&, Response& reply) {
            reply.status = 500;
            reply.set_content("{}", "application/json");
        });
        // One byte over the limit is enough to be refused.
        server.Get("/huge", [](const Request&, Response& reply) {
            reply.set_content(std::string(CurlTransport::MaxReplyBytes + 1, 'x'), "text/plain");
        });
        server.Get("/downgrade", [](const Request&, Response& reply) { reply.set_redirect("http://example.invalid"); });
        // The shared future lets several requests wait at once, until the fixture's destructor
        // sets the promise.
        server.Get("/silent", [end = testEnded.get_future().share()](const Request&, Response&) { end.wait(); });
        // Comes last because the server starts answering here, and the routes must be in place by
        // then.
        url = listener.emplace(server).Url();
    }
    // Runs before the members are destroyed. Without it, a handler still waiting in /silent would
    // keep the server's threads from finishing, and the listener could not be torn down.
    ~HttpClientTest() override { testEnded.set_value(); }

    HttpResponse Await(Task<HttpResponse> request) {
        std::optional<HttpResponse> response;
        owner.StartTask(Store(std::move(request), &response));
        // One step is enough because the app waits for open requests unless waitForRequests is
        // cleared. If no response has come, value() throws and the test fails.
        app.Step();
        return response.value();
    }

    std::promise<void> testEnded;
    httplib::Server server;
    std::optional<Listener> listener;
    std::string url;
    TestApp app{OnTheRealNetwork()};
    HttpClient& http = app.Service<HttpClient>();
    Component& owner = app.Scene().AddChild("Owner").Add<Component>();
};

TEST_F(HttpClientTest, GetsAndPostsFormsInOrder) {
    const HttpResponse page = Await(http.Get(url));
    EXPECT_TRUE(page.success) << page.error;
    EXPECT_EQ(page.body, "hello");

    const HttpResponse probe = Await(http.Get(url, {.keepBody = false}));
    EXPECT_TRUE(probe.success);
    EXPECT_EQ(probe.body, "");

    // The fields keep their order, not an alphabetical one. A space becomes %20 and a plus sign
    // %2B, and the Cyrillic letter becomes its two UTF-8 bytes, D0 and 96.
    const HttpForm form = {{"z", "a&b=c +Ж"}, {"empty", ""}, {"a", "12500"}};
    EXPECT_EQ(Await(http.Post(url + "/echo", form)).body,
              "application/x-www-form-urlencoded z=a%26b%3Dc%20%2B%D0%96&empty=&a=12500");
}

TEST_F(HttpClientTest, SaysWhyARequestFailed) {
    httplib::SSLServer impostor = SelfSignedServer();
    // Declared after its server, so it stops before the server is destroyed.
    const Listener impostorListener(impostor);
    const std::pair<std::string, const char*> cases[] = {
        {url + "/broken", "500"},
        {url + "/huge", "too large"},
        {url + "/downgrade", "not supported"},
        {impostorListener.Url("https"), "certificate"},
        {"http://127.0.0.1:1/", "connect"},
        {"http://example.invalid/", "Only HTTPS"},
        {"http://127.0.0.1.example.invalid/", "Only HTTPS"},
        {"http://127.0.0.1@example.invalid/", "Only HTTPS"},
        {"file:///etc/passwd", "Only HTTPS"},
        {"no address", "Malformed"},
    };
    for (const auto& [address, reason] : cases) {
        const HttpResponse response = Await(http.Get(address));
        EXPECT_FALSE(response.success) << address;
        EXPECT_THAT(response.error, HasSubstr(reason)) << address;
    }
    // This route answers only when the fixture ends, so the timeout is what completes the request.
    EXPECT_THAT(Await(http.Get(url + "/silent", {.timeout = 0.05f})).error, HasSubstr("timed out"));
}

TEST_F(HttpClientTest, LoopbackIsReachableAndNeverGoesThroughAProxy) {
    // The proxy address refuses connections, so a request sent through it would fail.
    const ScopedEnvironment proxy("http_proxy", "http://127.0.0.1:1");
    // Replaces any exception for loopback in the surrounding environment, which could let the test
    // pass for the wrong reason.
    const ScopedEnvironment noExceptions("no_proxy", "example.invalid");

    EXPECT_TRUE(http.IsReachable(url));
    EXPECT_EQ(Await(http.Get(url)).body, "hello");
}

TEST_F(HttpClientTest, FramesGoOnWhileARequestWaitsAndItEndsWithItsTask) {
    // Otherwise the steps would wait for a reply that does not come during the test.
    app.waitForRequests = false;
    std::optional<HttpResponse> response;
    owner.StartTask(Store(http.Get(url + "/silent"), &response));
    app.Step(10);
    EXPECT_TRUE(http.IsBusy());

    // The task belongs to the component, so destroying its object stops the task and, with it, the
    // request.
    owner.Object().Destroy();
    app.Step();
    EXPECT_FALSE(http.IsBusy());
    EXPECT_FALSE(response);
}

// As the game does at quit: a probe in a task of its own, then the upload.
struct Uploader : Component {
    // The chain starts only when quitting has begun, so Quit has to keep tasks and requests going
    // until it is done.
    void OnApplicationQuit() override { StartTask(ProbeThenUpload()); }

    Task<> ProbeThenUpload() {
        co_await Service<HttpClient>().Get(url);
        const HttpForm form = {{"gold", "5"}};
        // The upload is a second task, awaited through its handle. The preference below is
        // therefore written only after the reply has been stored.
        const TaskHandle upload = StartTask(Store(Service<HttpClient>().Post(url + "/echo", form), &reply));
        co_await upload;
        Service<Preferences>().SetInt("uploaded", 1);
    }

    std::string url;
    std::optional<HttpResponse> reply;
};

TEST_F(HttpClientTest, QuitLetsAChainOfRequestsFinish) {
    auto& uploader = owner.Object().Add<Uploader>();
    uploader.url = url;
    app.App().Quit();

    EXPECT_THAT(uploader.reply.value().body, HasSubstr("gold=5"));
    EXPECT_TRUE(app.Service<Preferences>().HasKey("uploaded"));
    // A request abandoned at quit leaves a message in the log, so silence here means that none
    // was.
    EXPECT_THAT(app.log.Warnings(), testing::IsEmpty());
}

TEST_F(HttpClientTest, QuitGivesUpOnASilentServerWithoutHoldingBackOtherRequests) {
    std::optional<HttpResponse> silence;
    // Is still waiting when Quit starts, alongside the uploader's chain, which must finish
    // regardless.
    owner.StartTask(Store(http.Get(url + "/silent"), &silence));
    auto& uploader = owner.Object().Add<Uploader>();
    uploader.url = url;
    app.App().Quit();

    EXPECT_TRUE(uploader.reply.value().success);
    EXPECT_FALSE(silence);
    EXPECT_TRUE(app.log.Has("still unanswered"));
    // The abandoned task still holds a pointer to silence, a local that goes before the app does,
    // so the task is stopped here.
    owner.StopTasks();
}

TEST(ScriptedTransport, AnswersByTheNewestRuleAndRecordsRequests) {
    TestApp app;
    HttpClient& http = app.Service<HttpClient>();
    Component& owner = app.Scene().AddChild("Owner").Add<Component>();
    std::optional<HttpResponse> response;
    const HttpForm form = {{"action", "get"}};

    app.Network().Hold("");
    owner.StartTask(Store(http.Post("https://game.invalid/api", form), &response));
    // The held request stays open over several steps, where an ordinary one would be answered.
    app.Step(3);
    EXPECT_FALSE(response);
    // A newer rule also applies to a request that is already waiting; it is matched here by text
    // in the form.
    app.Network().Reply("action=get", "{}");
    app.Step();
    EXPECT_EQ(response.value().body, "{}");
    EXPECT_EQ(FormField(app.Network().Requests("/api").at(0), "action"), "get");

    app.Network().offline = true;
    owner.StartTask(Store(http.Post("https://game.invalid/api", form), &response));
    app.Step();
    // The optional still has a value from the first request, so the success flag is what shows the
    // new outcome.
    EXPECT_FALSE(response->success);
    EXPECT_FALSE(http.IsReachable("http://127.0.0.1:1"));
}

}  // namespace
}  // namespace engine

/*
 * Sends requests to small servers on this machine and checks the answers, the failures and the
 * silence after a cancel. The fixture's fetch turns the callback interface into a plain call by
 * running frames until the answer is there. The remaining tests try a port with and without a
 * listener and the encoding of form data.
 */
#include "platform/net/network.hpp"
#include "support/fake_site.hpp"
#include "support/save_server.hpp"

#include <future>

namespace platform::test {
namespace {

using namespace network;

class Web : public PlatformTest {
protected:
    Response fetch(Request request) {
        std::optional<Response> response;
        scope.keep(network::request(std::move(request), [&](const Response& given) { response = given; }));
        // Callers rely on the listener running later, from a frame, and not before request() has
        // returned.
        EXPECT_FALSE(response) << "never from inside the call";
        EXPECT_TRUE(runUntil(*pilot, [&] { return response.has_value(); }));
        // After a timeout the test carries on with an empty response instead of reading one that
        // is not there.
        return response.value_or(Response{});
    }
};

TEST_F(Web, CarriesMethodHeadersAndBodyAndReportsTheStatus) {
    const FakeSite site([](const httplib::Request& request, httplib::Response& response) {
        response.status = request.path == "/gone" ? 404 : 200;
        response.body = request.method + ' ' + request.get_header_value("X-Word") + ' ' + request.body;
    });
    // The explicit length keeps the zero byte, where a plain literal would end.
    const std::string binary("a\0b", 3);
    const Response echo = fetch({site.url(), Method::Post, {{"X-Word", "hello"}}, binary});
    EXPECT_TRUE(echo.succeeded());
    EXPECT_EQ(echo.body, "POST hello " + binary);

    const Response gone = fetch({site.url() + "gone"});
    // A 404 is an answer from the server: no error, but no success either.
    EXPECT_FALSE(gone.isError || gone.succeeded());
    EXPECT_EQ(gone.status, 404);
}

TEST_F(Web, FailsOnSlowOversizedAndForeignAnswers) {
    // The file really exists, so a request for it can only fail because of its scheme.
    files::write({"secret", BaseDir::Documents}, "secret");
    const std::string file = "file://" + (data.path / "secret").string();
    std::promise<void> release;
    // A shared future can be copied along with the handler and waited on by more than one call.
    const FakeSite site([&, released = release.get_future().share()](const auto& request, auto& response) {
        if (request.path == "/slow")
            released.wait();
        // "/detour" leads from the web to a local file, and "/circle" leads back to itself for
        // ever.
        if (request.path == "/detour" || request.path == "/circle")
            response.set_redirect(request.path == "/detour" ? file : request.path);
        response.body = std::string(1000, 'x');
    });
    // The reply has 1000 bytes, one more than the 999 allowed in the second request.
    for (const Request& request :
         {Request{.url = site.url() + "slow", .timeout = 50}, Request{.url = site.url(), .maxReplySize = 999},
          Request{site.url() + "detour"}, Request{site.url() + "circle"}, Request{file}, Request{""}}) {
        const Response response = fetch(request);
        EXPECT_TRUE(response.isError) << request.url;
        EXPECT_EQ(response.body, "");
    }
    // Lets the slow handler return before the site, which is destroyed first, has to shut down.
    release.set_value();
}

TEST_F(Web, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // The name fits the address and the dates are valid, so the missing trust is the only thing
    // left to object to.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the other fields, so it comes last. Issuer and subject are the same:
    // the certificate vouches for itself.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { impostor.listen_after_bind(); });

    EXPECT_TRUE(fetch({fmt::format("https://127.0.0.1:{}/", port)}).isError);
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("certificate")));
    // The thread is joined at the end of the test, which would wait for ever if the server kept
    // listening.
    impostor.stop();
}

TEST_F(Web, AListenerMaySendAgainAndACancelledRequestStaysSilent) {
    const FakeSite site([](const auto&, auto&) {});
    bool answered = false;
    request({site.url()}, [](const Response&) { FAIL(); }).cancel();
    // The second request starts inside the listener of the first.
    request({site.url()}, [&](const Response&) { request({site.url()}, [&](const Response&) { answered = true; }); });
    EXPECT_TRUE(runUntil(*pilot, [&] { return answered; }));
    request({site.url()}, [](const Response&) { FAIL(); });
    // A new boot drops the request under way, and the frames after it give a late answer the
    // chance to show up.
    boot();
    pilot->frames(5);
}

TEST(Probe, TellsAListeningPortFromAClosedOne) {
    std::optional<FakeSite> site(std::in_place, [](const auto&, auto&) {});
    const int port = site->port();
    EXPECT_TRUE(canConnect("127.0.0.1", port));
    site.reset();
    EXPECT_FALSE(canConnect("127.0.0.1", port));
}

TEST(FormEncoding, EscapesAllButLettersAndDigits) {
    // A lone line feed becomes a full line end, while an existing pair is not doubled.
    EXPECT_EQ(encodeUrl("Az9 -_.\xC3\xA4\n\r\n"), "Az9+%2D%5F%2E%C3%A4%0D%0A%0D%0A");
    EXPECT_EQ(encodeForm({{"a=b", "x & y"}, {"c", ""}}), "a%3Db=x+%26+y&c=");
}

} // namespace
} // namespace platform::test

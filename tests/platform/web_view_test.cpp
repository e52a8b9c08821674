/*
 * Loads a small site into a web view, once from files and once over HTTP, and checks what is drawn
 * and which request events arrive. Both ways share the same pages and the same browse() steps.
 * Loading finishes at no fixed frame, so the tests run the pilot until enough events have been
 * collected and only then look at pixels.
 */
#include "platform/display/bitmap.hpp"
#include "platform/display/stage.hpp"
#include "platform/input/events.hpp"
#include "platform/native/web_view.hpp"
#include "support/fake_site.hpp"
#include "support/pixels.hpp"
#include "support/save_server.hpp"

namespace platform::test {
namespace {

using ::testing::ElementsAre;

constexpr Colour red{1, 0, 0};
constexpr Colour green{0, 1, 0};
constexpr Colour blue{0, 0, 1};

/// A blue picture 100 high that links to a green page, a long way down a red box, and a sheet that imports itself.
std::map<std::string, std::string> site() {
    return {
        {"/site/index.html", R"(<link rel="stylesheet" href="style/main.css">
            <a href="../next%20page.html"><img src="blue.png"></a><div id="gap"></div><div id="end"></div>)"},
        {"/site/style/main.css", R"(@import "main.css"; body { margin: 0 } img { display: block }
            #gap { height: 2000px } #end { height: 200px; background: #f00 })"},
        {"/site/blue.png", Bitmap(100, 100, blue).encodePng()},
        {"/next page.html", R"(<body style="background: #0f0">Grüße)"},
    };
}

class WebView : public PlatformTest {
protected:
    void SetUp() override {
        boot();
        // The keys are URL paths; without the leading slash they become paths relative to the
        // Documents directory.
        for (const auto& [name, contents] : site())
            files::write({name.substr(1), BaseDir::Documents}, contents);
        view = native::newWebView({200, 200});
        view->setPosition({100, 100});
        view->onUrlRequest.add([this](const UrlRequestEvent& event) { events.push_back(event.type); });
    }

    // The count is the total since the events were last cleared, not the number still to come. A
    // failed ASSERT leaves only this helper, so the calling test carries on.
    void awaitEvents(std::size_t count) {
        ASSERT_TRUE(runUntil(*pilot, [&] { return events.size() >= count; }));
    }

    void browse(const std::string& index) {
        using enum UrlRequestEvent::Type;
        view->request(index, BaseDir::Documents);
        awaitEvents(1);
        EXPECT_THAT(pixelAt({50, 50}), IsColour(blue));
        // The page is 100 + 2000 + 200 = 2300 high and the view 200, so at the furthest scroll of
        // 2100 the red box just fills the view.
        runtime::dispatch(MouseEvent{.x = 50, .y = 50, .scrollY = 100});
        EXPECT_THAT(pixelAt({50, 50}), IsColour(red));

        view->scrollTo(0);
        // The picture is 100 wide, so the tap at x 150 lands beside it and must not follow the
        // link. The tap at x 50 does, which adds Link and then Loaded.
        pilot->tap({150, 50});
        pilot->tap({50, 50});
        awaitEvents(3);
        EXPECT_THAT(pixelAt({50, 150}), IsColour(green));
        EXPECT_THAT(events, ElementsAre(Loaded, Link, Loaded));
        EXPECT_THAT(warnings, ::testing::IsEmpty());
    }

    Handle<WebViewObject> view;
    std::vector<UrlRequestEvent::Type> events;
};

TEST_F(WebView, ShowsScrollsAndFollowsLocalPages) {
    browse("site/index.html");
}

TEST_F(WebView, DoesTheSameOverHttp) {
    // The handler holds its own copy of the pages, and looks them up with at() because a captured
    // copy is const in a lambda that is not mutable. The stylesheet and the picture go out as
    // text/html too, so the view has to accept them by how they are used.
    const FakeSite server([pages = site()](const httplib::Request& request, httplib::Response& reply) {
        if (pages.contains(request.path))
            reply.set_content(pages.at(request.path), "text/html");
        else
            reply.status = 404;
    });
    browse(server.url() + "site/index.html");
    view->request(server.url() + "missing.html");
    awaitEvents(4);
    EXPECT_EQ(events.back(), UrlRequestEvent::Type::Failed);
}

TEST_F(WebView, FailsForWhatIsMissingOrOutsideItsDirectory) {
    const std::string outside = "file://" + (data.path / "site/index.html").string();
    // The pages lie in Documents while the requests are made against Temporary. The second name
    // climbs out with an encoded "..", and the third is the full address of a page that SetUp
    // wrote, so it must be refused for where it lies.
    for (const std::string& url : {std::string("missing.html"), std::string("%2e%2e/site/index.html"), outside}) {
        events.clear();
        view->request(url, BaseDir::Temporary);
        awaitEvents(1);
        EXPECT_THAT(events, ElementsAre(UrlRequestEvent::Type::Failed)) << url;
    }
}

TEST_F(WebView, APopUpCoversTheStageUntilItIsCancelled) {
    // The fragment has to bring the red box into sight, which starts 2100 down the page. The
    // probed point lies outside the fixture's own view, so only the pop-up can colour it.
    native::showWebPopup(display::contentBounds(), "site/index.html#end", {.baseUrl = BaseDir::Documents});
    pilot->frames(10);
    EXPECT_THAT(pixelAt({400, 300}), IsColour(red));
    native::cancelWebPopup();
    EXPECT_THAT(pixelAt({400, 300}), IsColour(colours::black));
}

} // namespace
} // namespace platform::test

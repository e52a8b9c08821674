#pragma once

#include "platform/widgets/scroll_view.hpp"

namespace platform {

class WebPage;
struct WebAddress;

struct UrlRequestEvent {
    /// `Link`: the player chose one, and it is about to be followed.
    enum class Type { Link, Loaded, Failed };

    Type type = Type::Loaded;
    std::string url;
    std::string errorMessage;
};

/// Shows a page of HTML and CSS, without scripts.
class WebViewObject : public ScrollView {
public:
    explicit WebViewObject(Size size = {}, bool hasBackground = true);

    Signal<UrlRequestEvent> onUrlRequest;

    /// Loads an http or https address, or else a file of the base directory. The outcome comes in a later frame.
    void request(const std::string& url, BaseDir base = BaseDir::Resources);

private:
    void onRemoved() override;
    void onScrolled() override;
    void onContentTouch(TouchPhase phase, Point at) override;
    void follow(const WebAddress& link);
    void finishLoading(bool succeeded);
    void paint();

    std::shared_ptr<WebPage> page_;
    std::shared_ptr<WebPage> loading_;
    /// The scroll position around which the page has display objects.
    double paintedAt_ = 0;
};

struct WebPopupOptions {
    BaseDir baseUrl = BaseDir::Resources;
    bool hasBackground = true;
};

namespace native {

Handle<WebViewObject> newWebView(Size size);
/// Shows a page above the stage, in place of the pop-up before it.
Handle<WebViewObject> showWebPopup(Bounds area, const std::string& url, WebPopupOptions options = {});
void cancelWebPopup();

} // namespace native
} // namespace platform

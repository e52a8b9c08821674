#include "platform/native/web_view.hpp"

#include "platform/native/native_views.hpp"
#include "platform/native/system.hpp"
#include "platform/native/web/page.hpp"
#include "platform/widgets/theme.hpp"

namespace platform {

WebViewObject::WebViewObject(Size size, bool hasBackground)
    : ScrollView(size, hasBackground ? theme::cream : colours::clear) {}

void WebViewObject::onRemoved() {
    ScrollView::onRemoved();
    onUrlRequest.clear();
    page_.reset();
    loading_.reset();
}

void WebViewObject::request(const std::string& url, BaseDir base) {
    if (isRemoved())
        return;
    loading_ = std::make_shared<WebPage>(WebAddress{url, base}, localBounds().size(),
                                         [this](bool succeeded) { finishLoading(succeeded); });
}

void WebViewObject::finishLoading(bool succeeded) {
    // The page is the caller, so it has to outlast whatever the listeners do.
    const auto page = std::move(loading_);
    Clock::releaseAtFrameEnd(page);
    const std::string& url = page->address.url;
    if (!succeeded) {
        onUrlRequest.dispatch({UrlRequestEvent::Type::Failed, url, "could not load " + url});
        return;
    }
    page_ = page;
    setContentHeight(page->height());
    scrollTo(page->positionOf(page->address.fragment()));
    paint();
    onUrlRequest.dispatch({UrlRequestEvent::Type::Loaded, url});
}

void WebViewObject::onScrolled() {
    if (page_ && std::abs(scrollPosition() - paintedAt_) > height() / 2)
        paint();
}

// Only what is in or near the view has display objects, however long the page.
void WebViewObject::paint() {
    paintedAt_ = scrollPosition();
    content()->removeChildren();
    page_->paint(content(), paintedAt_ - height() / 2, paintedAt_ + height() * 1.5);
}

void WebViewObject::onContentTouch(TouchPhase phase, Point at) {
    if (phase != TouchPhase::Ended || !page_)
        return;
    if (const auto link = page_->linkAt(at))
        follow(*link);
}

void WebViewObject::follow(const WebAddress& link) {
    onUrlRequest.dispatch({UrlRequestEvent::Type::Link, link.url});
    if (isRemoved())
        return;
    if (link.scheme() == "mailto")
        device::openUrl(link.url);
    else if (link.resolve("") == page_->address.resolve(""))
        scrollTo(page_->positionOf(link.fragment()));
    else
        request(link.url, link.base);
}

namespace native {

Handle<WebViewObject> newWebView(Size size) {
    return display::make<WebViewObject>(size);
}

Handle<WebViewObject> showWebPopup(Bounds area, const std::string& url, WebPopupOptions options) {
    cancelWebPopup();
    auto view = NativeViews::get().webPopup->add<WebViewObject>(area.size(), options.hasBackground);
    view->setPosition(area.centre());
    view->request(url, options.baseUrl);
    return view;
}

void cancelWebPopup() {
    NativeViews::get().webPopup->removeChildren();
}

} // namespace native
} // namespace platform

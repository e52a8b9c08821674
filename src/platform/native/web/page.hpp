#pragma once

#include "platform/native/web/address.hpp"
#include "platform/native/web/painter.hpp"

#include <set>

namespace platform {

/// One document with its style sheets and pictures, laid out for a viewport.
class WebPage final : private WebPainter {
public:
    /// Calls back in a later frame, when all parts have arrived or failed, with whether the document itself came.
    WebPage(WebAddress address, Size viewportSize, std::function<void(bool)> onLoaded);

    const WebAddress address;

    double height() const { return document_->height(); }
    void paint(const GroupHandle& group, double top, double bottom);
    std::optional<WebAddress> linkAt(Point point) const;
    /// The top of the element that a fragment names, else of the page.
    double positionOf(const std::string& fragment) const;

private:
    void layOut();
    void receive(const WebAddress& part, std::optional<std::string> contents);
    /// Null until it has arrived; the first call asks for it.
    const std::string* need(const WebAddress& part);
    WebAddress locate(const char* reference, const char* base) const;

    PictureRef findImage(const char* source, const char* base) override;
    void load_image(const char* source, const char* base, bool) override { need(locate(source, base)); }
    void import_css(std::string& text, const std::string& url, std::string& base) override;
    void set_base_url(const char* url) override;
    void get_language(std::string& language, std::string&) const override { language = "en"; }

    // A page here has no title bar, pointer shapes or elements of its own making, and links are found by `linkAt`.
    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

    std::function<void(bool)> onLoaded_;
    WebAddress base_;
    std::string html_;
    /// Empty for a part that is on its way or has failed.
    std::map<WebAddress, std::string> parts_;
    std::map<WebAddress, PictureRef> images_;
    std::set<WebAddress> imported_;
    int pending_ = 0;
    litehtml::context context_;
    litehtml::document::ptr document_;
    Scope scope_;
};

} // namespace platform

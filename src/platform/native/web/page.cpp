#include "platform/native/web/page.hpp"

#include "platform/base/log.hpp"
#include "platform/native/web/default_style.hpp"

namespace platform {
namespace {

constexpr std::size_t mostParts = 200;

} // namespace

WebPage::WebPage(WebAddress location, Size viewportSize, std::function<void(bool)> onLoaded)
    : WebPainter(viewportSize), address(std::move(location)), onLoaded_(std::move(onLoaded)) {
    context_.load_master_stylesheet(defaultWebStyle);
    scope_.keep(address.fetch([this](std::optional<std::string> html) {
        if (!html)
            return onLoaded_(false);
        html_ = std::move(*html);
        layOut();
    }));
}

// Parsing shows which parts are needed, and a style sheet may name more, so it is repeated until none is missing.
void WebPage::layOut() {
    base_ = address;
    imported_.clear();
    document_ = litehtml::document::createFromUTF8(html_.c_str(), this, &context_);
    if (pending_ > 0)
        return;
    document_->render(static_cast<int>(viewport.width));
    onLoaded_(true);
}

const std::string* WebPage::need(const WebAddress& part) {
    if (const auto known = parts_.find(part); known != parts_.end())
        return &known->second;
    if (parts_.size() < mostParts) {
        parts_[part];
        ++pending_;
        scope_.keep(
            part.fetch([this, part](std::optional<std::string> contents) { receive(part, std::move(contents)); }));
    }
    return nullptr;
}

void WebPage::receive(const WebAddress& part, std::optional<std::string> contents) {
    if (contents)
        parts_[part] = std::move(*contents);
    else
        logWarning("the page {} lacks {}", address.url, part.url);
    if (--pending_ == 0)
        layOut();
}

WebAddress WebPage::locate(const char* reference, const char* base) const {
    return (base && *base ? WebAddress{base, address.base} : base_).resolve(reference);
}

void WebPage::set_base_url(const char* url) {
    if (url)
        base_ = address.resolve(url);
}

void WebPage::import_css(std::string& text, const std::string& url, std::string& base) {
    // The parser leaves the quotation marks of `@import "name"` on.
    const bool isQuoted = url.size() > 1 && (url.front() == '"' || url.front() == '\'');
    const WebAddress sheet = locate((isQuoted ? url.substr(1, url.size() - 2) : url).c_str(), base.c_str());
    base = sheet.url;
    // Once only, since sheets may import each other.
    if (const std::string* contents = need(sheet); contents && imported_.insert(sheet).second)
        text = *contents;
}

PictureRef WebPage::findImage(const char* source, const char* base) {
    const auto part = parts_.find(locate(source, base));
    if (part == parts_.end() || part->second.empty())
        return nullptr;
    const auto [entry, isNew] = images_.try_emplace(part->first);
    if (isNew)
        entry->second = Picture::of(Bitmap::decode(part->second).value_or(Bitmap{}));
    return entry->second;
}

void WebPage::paint(const GroupHandle& group, double top, double bottom) {
    WebPainter::paint(*document_, group, top, bottom);
}

std::optional<WebAddress> WebPage::linkAt(Point point) const {
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    for (auto element = document_->root()->get_element_by_point(x, y, x, y); element; element = element->parent()) {
        if (const char* target = element->get_attr("href"))
            return base_.resolve(target);
    }
    return std::nullopt;
}

double WebPage::positionOf(const std::string& fragment) const {
    for (const auto& element : document_->root()->select_all("[id]")) {
        if (fragment == element->get_attr("id", ""))
            return element->get_placement().y;
    }
    return 0;
}

} // namespace platform

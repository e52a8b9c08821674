#include "platform/native/web/painter.hpp"

#include "platform/base/strings.hpp"
#include "platform/display/image.hpp"
#include "platform/widgets/theme.hpp"

namespace platform {
namespace {

constexpr int boldWeight = 600;
constexpr int largestFontSize = 400;
constexpr int mostTiles = 2000;

Colour toColour(const litehtml::web_color& colour) {
    return {colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, colour.alpha / 255.0};
}

Bounds toBounds(const litehtml::position& box) {
    const double x = box.x;
    const double y = box.y;
    return {x, y, x + box.width, y + box.height};
}

int toPixels(double length) {
    return static_cast<int>(std::lround(length));
}

// Only the first family counts, and only by its kind, so that a page looks the same on every machine.
std::string_view fontName(const std::string& families, bool isBold, bool isItalic) {
    const std::string family = strings::toLower(families.substr(0, families.find(',')));
    const auto names = [&](const char* word) { return family.find(word) != std::string::npos; };
    if (names("mono") || names("courier"))
        return theme::typewriterFont;
    if (names("spartan"))
        return theme::titleFont;
    return isBold ? Font::systemBold : isItalic ? Font::systemItalic : Font::system;
}

// Where tiles begin and end along one axis, to cover from `low` to `high`.
std::pair<double, double> tileSpan(double origin, double step, bool repeats, double low, double high) {
    if (!repeats)
        return {origin, origin + step};
    return {origin + std::floor((low - origin) / step) * step, high};
}

} // namespace

void WebPainter::paint(litehtml::document& document, const GroupHandle& group, double top, double bottom) {
    band_ = {0, top, viewport.width, bottom};
    targets_ = {group};
    const litehtml::position clip(0, toPixels(top), toPixels(viewport.width), toPixels(bottom - top));
    document.draw(0, 0, 0, &clip);
    targets_.clear();
}

litehtml::uint_ptr WebPainter::create_font(const char* families, int size, int weight, litehtml::font_style style,
                                           unsigned decoration, litehtml::font_metrics* metrics) {
    const Font font(fontName(families, weight >= boldWeight, style == litehtml::fontStyleItalic),
                    std::clamp(size, 1, largestFontSize));
    metrics->height = toPixels(font.lineHeight());
    metrics->ascent = toPixels(font.ascent());
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = toPixels(font.size() / 2);
    metrics->draw_spaces = decoration != litehtml::font_decoration_none;
    styles_.push_back({font, decoration});
    return styles_.size();
}

int WebPainter::text_width(const char* text, litehtml::uint_ptr font) {
    return font ? toPixels(styles_[font - 1].font.width(text)) : 0;
}

void WebPainter::transform_text(std::string& text, litehtml::text_transform transform) {
    if (transform == litehtml::text_transform_uppercase)
        text = strings::toUpper(text);
    else if (transform == litehtml::text_transform_lowercase)
        text = strings::toLower(text);
    else if (transform == litehtml::text_transform_capitalize)
        text.replace(0, 1, strings::toUpper(text.substr(0, 1)));
}

void WebPainter::get_image_size(const char* source, const char* base, litehtml::size& size) {
    const PictureRef image = findImage(source, base);
    size.width = image ? toPixels(image->size.width) : 0;
    size.height = image ? toPixels(image->size.height) : 0;
}

void WebPainter::get_client_rect(litehtml::position& client) const {
    client = {0, 0, toPixels(viewport.width), toPixels(viewport.height)};
}

void WebPainter::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = toPixels(viewport.width);
    media.height = media.device_height = toPixels(viewport.height);
    media.color = 8;
    media.resolution = 96;
}

void WebPainter::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color colour,
                           const litehtml::position& box) {
    if (!font)
        return;
    const Style& style = styles_[font - 1];
    const Bounds bounds = toBounds(box);
    const auto word = theme::addText(target(), {.text = text}, toColour(colour));
    word->setFont(style.font);
    word->anchorX = word->anchorY = 0;
    word->setPosition({bounds.xMin, bounds.yMin});

    const auto rule = [&](double belowBaseline) {
        const double y = bounds.yMin + style.font.ascent() + belowBaseline * style.font.size();
        theme::addRect(target(), {bounds.xMin, y, bounds.xMax, y + style.font.size() / 16}, toColour(colour));
    };
    if (style.decoration & litehtml::font_decoration_underline)
        rule(0.12);
    if (style.decoration & litehtml::font_decoration_linethrough)
        rule(-0.3);
}

void WebPainter::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    const Bounds box = toBounds(marker.pos);
    const double radius = marker.marker_type == litehtml::list_style_type_square ? 0 : box.width() / 2;
    theme::addPlate(target(), box.size(), radius, toColour(marker.color))->setPosition(box.centre());
}

void WebPainter::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) {
    if (background.color.alpha > 0) {
        const Bounds box = background.is_root ? band_ : toBounds(background.clip_box);
        theme::addRect(target(), box, toColour(background.color))->cornerRadius = background.border_radius.top_left_x;
    }
    if (background.image.empty() || background.image_size.width <= 0 || background.image_size.height <= 0)
        return;
    if (const PictureRef image = findImage(background.image.c_str(), background.baseurl.c_str())) {
        set_clip(background.clip_box, {}, true, true);
        drawTiles(image, background);
        del_clip();
    }
}

void WebPainter::drawTiles(const PictureRef& image, const litehtml::background_paint& background) {
    const Size tile{static_cast<double>(background.image_size.width),
                    static_cast<double>(background.image_size.height)};
    const Bounds box = toBounds(background.clip_box);
    const auto repeats = [&](litehtml::background_repeat axis) {
        return background.repeat == axis || background.repeat == litehtml::background_repeat_repeat;
    };
    const auto [left, right] =
        tileSpan(background.position_x, tile.width, repeats(litehtml::background_repeat_repeat_x),
                 std::max(box.xMin, band_.xMin), std::min(box.xMax, band_.xMax));
    const auto [top, bottom] =
        tileSpan(background.position_y, tile.height, repeats(litehtml::background_repeat_repeat_y),
                 std::max(box.yMin, band_.yMin), std::min(box.yMax, band_.yMax));
    int count = 0;
    for (double y = top; y < bottom; y += tile.height) {
        for (double x = left; x < right && count < mostTiles; x += tile.width, ++count)
            target().add<ImageObject>(image, tile)->setPosition({x + tile.width / 2, y + tile.height / 2});
    }
}

void WebPainter::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& position,
                              bool) {
    const auto isDrawn = [](const litehtml::border& side) {
        return side.width > 0 && side.style > litehtml::border_style_hidden;
    };
    const Bounds box = toBounds(position);
    if (borders.radius.top_left_x > 0 && isDrawn(borders.top) && isDrawn(borders.left)) {
        const double width = borders.top.width;
        const auto outline = theme::addPlate(target(), {box.width() - width, box.height() - width},
                                             borders.radius.top_left_x, colours::clear, toColour(borders.top.color));
        outline->strokeWidth = width;
        outline->setPosition(box.centre());
        return;
    }
    const auto drawSide = [&](const litehtml::border& side, const Bounds& strip) {
        if (isDrawn(side))
            theme::addRect(target(), strip, toColour(side.color));
    };
    drawSide(borders.top, {box.xMin, box.yMin, box.xMax, box.yMin + borders.top.width});
    drawSide(borders.bottom, {box.xMin, box.yMax - borders.bottom.width, box.xMax, box.yMax});
    drawSide(borders.left, {box.xMin, box.yMin, box.xMin + borders.left.width, box.yMax});
    drawSide(borders.right, {box.xMax - borders.right.width, box.yMin, box.xMax, box.yMax});
}

void WebPainter::set_clip(const litehtml::position& position, const litehtml::border_radiuses&, bool, bool) {
    const Bounds box = toBounds(position);
    const auto window = target().add<ContainerObject>(box.size());
    window->setPosition(box.centre());
    targets_.push_back(window->add<GroupObject>());
    target().setPosition(box.centre() * -1);
}

} // namespace platform

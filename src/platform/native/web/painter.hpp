#pragma once

#include "platform/display/font.hpp"
#include "platform/display/group.hpp"
#include "platform/render/frame.hpp"

#include <litehtml/litehtml.h>

#include <deque>

namespace platform {

/// The half of the layout engine's host that measures text and turns boxes into display objects, one unit a pixel.
class WebPainter : public litehtml::document_container {
public:
    explicit WebPainter(Size viewport) : viewport(viewport) {}
    virtual ~WebPainter() = default;

    const Size viewport;

protected:
    /// Adds what lies between two heights of the document to the group.
    void paint(litehtml::document& document, const GroupHandle& group, double top, double bottom);
    /// Null when it is not there.
    virtual PictureRef findImage(const char* source, const char* base) = 0;

private:
    struct Style {
        Font font;
        unsigned decoration = 0;
    };

    litehtml::uint_ptr create_font(const char* families, int size, int weight, litehtml::font_style style,
                                   unsigned decoration, litehtml::font_metrics* metrics) override;
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const char* text, litehtml::uint_ptr font) override;
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 12; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color colour,
                   const litehtml::position& box) override;
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool isRoot) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool, bool) override;
    void del_clip() override { targets_.pop_back(); }

    void drawTiles(const PictureRef& image, const litehtml::background_paint& background);
    GroupObject& target() { return *targets_.back(); }

    /// A font's handle is its place here, from 1.
    std::deque<Style> styles_;
    /// While painting: the group, and one more for each clip in force. All have the document's coordinates.
    std::vector<GroupHandle> targets_;
    Bounds band_;
};

} // namespace platform

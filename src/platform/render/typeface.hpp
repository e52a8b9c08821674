#pragma once

#include "platform/base/geometry.hpp"
#include "platform/display/bitmap.hpp"

#include <map>
#include <memory>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace platform {

/// A font file. Its measures are in ems and unhinted, so that text takes the same room at every scale.
class Typeface {
public:
    struct Glyph {
        unsigned index = 0;
        Point position;
    };

    /// A line as kerned glyphs along a baseline.
    struct Run {
        std::vector<Glyph> glyphs;
        double width = 0;
    };

    /// Null when the file is no scalable font.
    static std::shared_ptr<const Typeface> load(const std::filesystem::path& path);

    double ascent() const;
    double descent() const;
    double lineHeight() const;
    Run shape(std::string_view line) const;
    void draw(Bitmap& target, const Run& run, double pixelsPerEm, Point baseline, Colour colour) const;

private:
    std::shared_ptr<FT_LibraryRec_> library_;
    std::shared_ptr<FT_FaceRec_> face_;
    std::shared_ptr<hb_font_t> shaper_;
};

/// The typefaces of this run, by the names that `Font` takes.
class Typefaces : public Current<Typefaces> {
public:
    /// Null only when not even the system font can be had.
    std::shared_ptr<const Typeface> named(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<const Typeface>, std::less<>> known_;
};

} // namespace platform

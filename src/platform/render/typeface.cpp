/*
 * Finds a font by file or family name, shapes lines with HarfBuzz and draws their glyphs with
 * FreeType. Measures and runs are in ems, so a shaped run does not depend on a size; `draw`
 * multiplies by the pixels per em. `Typefaces` remembers what each name gave, failures included,
 * and falls back to the system font.
 */
#include "platform/render/typeface.hpp"

#include "platform/base/log.hpp"
#include "platform/display/font.hpp"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <hb.h>

#include <cmath>

namespace platform {
namespace {

constexpr std::uintmax_t absurdSize = 64 << 20;
// FreeType counts in 64ths of a pixel.
constexpr double subpixels = 64;

std::optional<std::filesystem::path> findInstalled(const std::string& family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())), FcPatternDestroy);
    if (!wanted)
        return std::nullopt;
    // The configuration's substitutions and the defaults must be in the pattern before matching.
    // The match is the closest font, so an unknown family usually still gives a file.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    // The text belongs to `match`, so it is copied into the path before that is released.
    return reinterpret_cast<const char*>(file);
}

bool namesFile(std::string_view name) {
    return name.find('/') != std::string_view::npos || name.ends_with(".ttf") || name.ends_with(".otf");
}

void stamp(Bitmap& target, const FT_Bitmap& glyph, int left, int top, Colour colour) {
    for (int y = 0; y < static_cast<int>(glyph.rows); ++y) {
        for (int x = 0; x < static_cast<int>(glyph.width); ++x) {
            if (const int coverage = glyph.buffer[y * glyph.pitch + x])
                target.blend(left + x, top + y, colour.withAlpha(colour.alpha * coverage / 255));
        }
    }
}

} // namespace

std::shared_ptr<const Typeface> Typeface::load(const std::filesystem::path& path) {
    std::error_code unreadable;
    FT_Library library = nullptr;
    // When the size cannot be read, file_size returns its largest value, so a missing file is
    // refused here too.
    if (std::filesystem::file_size(path, unreadable) > absurdSize || FT_Init_FreeType(&library) != 0)
        return nullptr;
    const auto typeface = std::make_shared<Typeface>();
    typeface->library_.reset(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
        return nullptr;
    typeface->face_.reset(face, FT_Done_Face);
    // The measures divide by units_per_EM, which has a meaning only for scalable faces.
    if (!FT_IS_SCALABLE(face) || !FT_IS_SFNT(face))
        return nullptr;
    const std::shared_ptr<hb_blob_t> bytes(hb_blob_create_from_file(path.c_str()), hb_blob_destroy);
    const std::shared_ptr<hb_face_t> tables(hb_face_create(bytes.get(), 0), hb_face_destroy);
    // No scale is set, so positions come out in font units. The font keeps its own references to
    // the face and the bytes.
    typeface->shaper_.reset(hb_font_create(tables.get()), hb_font_destroy);
    return typeface;
}

double Typeface::ascent() const {
    return 1.0 * face_->ascender / face_->units_per_EM;
}

double Typeface::descent() const {
    // FreeType's descender is negative below the baseline: -500 of 2000 units becomes 0.25.
    return -1.0 * face_->descender / face_->units_per_EM;
}

double Typeface::lineHeight() const {
    // Some display faces leave no room at all between their lines.
    return std::max({1.0 * face_->height / face_->units_per_EM, ascent() + descent(), 1.1});
}

Typeface::Run Typeface::shape(std::string_view line) const {
    // Broken bytes become a character that is never shown, which is then removed.
    constexpr hb_codepoint_t wordJoiner = 0x2060;
    const std::shared_ptr<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_replacement_codepoint(buffer.get(), wordJoiner);
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_add_utf8(buffer.get(), line.data(), static_cast<int>(line.size()), 0, -1);
    // Script and direction are guessed from the text, so it has to be added first.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(shaper_.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const double em = face_->units_per_EM;
    Run run;
    run.glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` is a glyph index. HarfBuzz counts y upwards, the bitmap
        // downwards. With 1000 units per em, advances of 500 and 600 put the second glyph at 0.5
        // and make the run 1.1 wide.
        run.glyphs.push_back({glyphs[i].codepoint, {run.width + places[i].x_offset / em, -places[i].y_offset / em}});
        run.width += places[i].x_advance / em;
    }
    return run;
}

void Typeface::draw(Bitmap& target, const Run& run, double pixelsPerEm, Point baseline, Colour colour) const {
    // At 72 dots per inch a point is a pixel, so 12.5 pixels are passed as 800.
    if (FT_Set_Char_Size(face_.get(), 0, std::lround(pixelsPerEm * subpixels), 72, 72) != 0)
        return;
    for (const Glyph& glyph : run.glyphs) {
        const Point pen = baseline + glyph.position * pixelsPerEm;
        // The spare em leaves room for glyphs that reach back to the left of the pen.
        if (pen.x > target.width + pixelsPerEm)
            break;
        // A pen at 10.25 shifts the outline by 16 64ths and stamps from column 10, so letter
        // spacing is not rounded to whole pixels.
        FT_Vector fraction{std::lround((pen.x - std::floor(pen.x)) * subpixels), 0};
        FT_Set_Transform(face_.get(), nullptr, &fraction);
        if (FT_Load_Glyph(face_.get(), glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            continue;
        const FT_GlyphSlot slot = face_->glyph;
        stamp(target, slot->bitmap, static_cast<int>(std::floor(pen.x)) + slot->bitmap_left,
              static_cast<int>(std::round(pen.y)) - slot->bitmap_top, colour);
    }
}

std::shared_ptr<const Typeface> Typefaces::named(std::string_view name) {
    if (name.empty() || name == "systemFont")
        name = Font::system;
    else if (name == "systemFontBold")
        name = Font::systemBold;
    if (const auto found = known_.find(name); found != known_.end())
        return found->second;
    const std::string key(name);
    const auto path = namesFile(name) ? files::resolve({key}) : findInstalled(key);
    auto typeface = path ? Typeface::load(*path) : nullptr;
    if (!typeface) {
        logWarning("the font {} is missing or broken", name);
        typeface = name == Font::system ? nullptr : named(Font::system);
    }
    // A fallback or a null is stored under the name too, so the warning is not repeated for it.
    // The system font has no fallback, which ends the recursion.
    return known_[key] = typeface;
}

} // namespace platform

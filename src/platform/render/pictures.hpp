#pragma once

#include "platform/display/font.hpp"
#include "platform/render/frame.hpp"
#include "platform/render/recent.hpp"

namespace platform {

/// Hands out the same picture for the same file, line of text or frame, so that nothing is made twice.
class Pictures : public Current<Pictures> {
public:
    /// The file that stands for a name on this display, and its pixels per unit.
    struct Variant {
        FilePath file;
        double scale = 1;
    };

    /// A line's picture, and where it lies in pixels from the start of the baseline.
    struct Lettering {
        PictureRef picture;
        Bounds box;
    };

    static Variant variantOf(const FilePath& file);

    /// Reads only the header. Null for a missing or broken file, with one line in the log.
    PictureRef open(const FilePath& file);
    /// In white, taking the font's size as pixels.
    Lettering lettering(const Font& font, const std::string& line);
    PictureRef layer(Frame frame);
    /// Forgets the layers that were not asked for since the last call.
    void dropUnusedLayers();

private:
    /// A path with its inode, length and time of change: a rewritten file is another file.
    using FileKey = std::tuple<std::string, std::uint64_t, std::int64_t, std::int64_t>;

    struct Layer {
        Frame frame;
        PictureRef picture;
        bool isUsed = true;
    };

    static constexpr double megapixel = 1e6;

    Recent<FileKey, Picture> resources_{12 * megapixel};
    /// There is no end to these, and few are looked at twice.
    Recent<FileKey, Picture> playersFiles_{2 * megapixel};
    Recent<std::pair<Font, std::string>, Picture> lines_{2 * megapixel};
    std::vector<Layer> layers_;
};

} // namespace platform

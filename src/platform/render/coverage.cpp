#include "platform/render/coverage.hpp"

#include <algorithm>
#include <ranges>

namespace platform {
namespace {

/// Reads whether pixels are of one kind, all opaque or all clear.
class Alpha {
public:
    Alpha(const Bitmap& bitmap, std::uint8_t kind) : bitmap_(bitmap), kind_(kind) {}

    bool isAt(int x, int y) const {
        return bitmap_.pixels[(static_cast<std::size_t>(y) * bitmap_.width + x) * 4 + 3] == kind_;
    }
    bool isRow(int y) const {
        return std::ranges::all_of(std::views::iota(0, bitmap_.width), [&](int x) { return isAt(x, y); });
    }
    bool isColumn(int x) const {
        return std::ranges::all_of(std::views::iota(0, bitmap_.height), [&](int y) { return isAt(x, y); });
    }

    // The largest box about the middle of such pixels, a pixel in from its edges. The boxes tried reach across the
    // middle, as tall as the run down the middle column or shorter at either end by twentieths.
    Bounds middle() const {
        const int width = bitmap_.width;
        const int height = bitmap_.height;
        const int middleX = width / 2;
        const int middleY = height / 2;
        if (width < 3 || height < 3 || !isAt(middleX, middleY))
            return {};
        int top = middleY;
        int bottom = middleY;
        while (top > 0 && isAt(middleX, top - 1))
            --top;
        while (bottom < height - 1 && isAt(middleX, bottom + 1))
            ++bottom;
        std::vector<int> lefts(height);
        std::vector<int> rights(height);
        for (int y = top; y <= bottom; ++y) {
            int& left = lefts[y] = middleX;
            int& right = rights[y] = middleX;
            while (left > 0 && isAt(left - 1, y))
                --left;
            while (right < width - 1 && isAt(right + 1, y))
                ++right;
        }
        constexpr int steps = 20;
        Bounds best;
        double bestArea = 0;
        for (int step = 0; step < steps; ++step) {
            const int first = top + (middleY - top) * step / steps + 1;
            const int last = bottom - (bottom - middleY) * step / steps - 1;
            if (first > last)
                break;
            const int left = *std::max_element(&lefts[first], &lefts[last] + 1) + 1;
            const int right = *std::min_element(&rights[first], &rights[last] + 1) - 1;
            const double area = 1.0 * (right - left + 1) * (last - first + 1);
            if (right >= left && area > bestArea) {
                bestArea = area;
                best = {1.0 * left / width, 1.0 * first / height, (right + 1.0) / width, (last + 1.0) / height};
            }
        }
        return best;
    }

    // The bands of such pixels along the four edges, each a pixel short of its inner edge; those of no width are left
    // out.
    std::vector<Bounds> edges() const {
        const int width = bitmap_.width;
        const int height = bitmap_.height;
        int top = 0;
        int bottom = height;
        int left = 0;
        int right = width;
        while (top < height && isRow(top))
            ++top;
        while (bottom > top && isRow(bottom - 1))
            --bottom;
        while (left < width && isColumn(left))
            ++left;
        while (right > left && isColumn(right - 1))
            --right;
        const double w = width;
        const double h = height;
        std::vector<Bounds> bands;
        for (const Bounds& band : {Bounds{0, 0, 1, (top - 1) / h}, Bounds{0, (bottom + 1) / h, 1, 1},
                                   Bounds{0, 0, (left - 1) / w, 1}, Bounds{(right + 1) / w, 0, 1, 1}}) {
            if (band.width() > 0 && band.height() > 0)
                bands.push_back(band);
        }
        return bands;
    }

private:
    const Bitmap& bitmap_;
    std::uint8_t kind_;
};

} // namespace

Coverage Coverage::of(const Bitmap& bitmap) {
    constexpr std::uint8_t opaque = 255;
    const Alpha solid(bitmap, opaque);
    Coverage coverage{.opaque = solid.edges(), .clear = Alpha(bitmap, 0).middle()};
    if (const Bounds middle = solid.middle(); middle.width() > 0)
        coverage.opaque.push_back(middle);
    return coverage;
}

} // namespace platform

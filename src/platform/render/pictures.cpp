/*
 * Finds or makes pictures for files, lines of text and frames, and remembers them so that equal
 * requests share one. A file is looked up by its state on disk before its header is read, and its
 * pixels are made later by functions handed to the picture. Lines are remembered in a similar way,
 * while layers live by whether they were asked for between two calls of `dropUnusedLayers`.
 */
#include "platform/render/pictures.hpp"

#include "platform/base/log.hpp"
#include "platform/display/stage.hpp"
#include "platform/render/picture_header.hpp"

#include <sys/stat.h>

#include <array>
#include <cmath>
#include <future>

namespace platform {
namespace {

// A new scene's large pictures are decoded side by side.
std::shared_ptr<Picture> pictureOfFile(const FilePath& file, Size pixels) {
    constexpr double worthAThread = 50'000;
    if (pixels.width * pixels.height < worthAThread)
        return std::make_shared<Picture>(pixels, [file] { return Bitmap::load(file).value_or(Bitmap{}); });

    // Both functions share this future, so `finish` takes up a decoding that `begin` started, or
    // starts it itself. `get` leaves the future invalid, and a later call would decode afresh.
    const auto decoding = std::make_shared<std::future<std::optional<Bitmap>>>();
    const auto begin = [file, decoding] {
        if (!decoding->valid())
            *decoding = std::async(std::launch::async, Bitmap::decode, files::read(file).value_or(""));
    };
    const auto finish = [file, decoding, begin] {
        begin();
        auto bitmap = decoding->get();
        // The second attempt fails too, but on the thread that may log it.
        return bitmap ? std::move(*bitmap) : Bitmap::load(file).value_or(Bitmap{});
    };
    return std::make_shared<Picture>(pixels, finish, begin);
}

} // namespace

Pictures::Variant Pictures::variantOf(const FilePath& file) {
    using Order = std::array<int, 3>;
    const std::string_view wanted = display::imageSuffix();
    const Order scales = wanted == "@4x" ? Order{4, 2, 1} : wanted == "@2x" ? Order{2, 1, 4} : Order{1, 2, 4};
    const std::size_t dot = file.name.size() - std::filesystem::path(file.name).extension().string().size();
    for (const int scale : scales) {
        FilePath variant = file;
        if (scale > 1)
            variant.name.insert(dot, fmt::format("@{}x", scale));
        if (files::exists(variant))
            return {variant, 1.0 * scale};
    }
    return {file};
}

PictureRef Pictures::open(const FilePath& file) {
    const auto path = files::resolve(file);
    if (!path)
        return nullptr;
    struct stat status {};
    if (::stat(path->c_str(), &status) != 0) {
        logWarning("there is no picture {}", file.name);
        return nullptr;
    }
    FileKey key{*path, status.st_ino, status.st_size, status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec};
    auto& recent = file.base == BaseDir::Resources ? resources_ : playersFiles_;
    if (PictureRef known = recent.find(key))
        return known;
    const auto size = readPictureSize(*path);
    if (!size) {
        logWarning("the picture {} is broken or too large", file.name);
        return nullptr;
    }
    // The cost is in pixels: a picture of 1000 by 1000 takes one megapixel of the budget.
    return recent.add(std::move(key), pictureOfFile(file, *size), size->width * size->height);
}

Pictures::Lettering Pictures::lettering(const Font& font, const std::string& line) {
    // Accents and slanted letters reach beyond a line's measures.
    const double margin = std::ceil(font.size() / 4) + 1;
    // At size 20, ascent 15.2 and descent 4.8 the margin is 6, the baseline lies 22 down and the
    // picture is 33 high, so the box runs from -22 to 11.
    const Point baseline{margin, margin + std::ceil(font.ascent())};
    std::pair key{font, line};
    PictureRef picture = lines_.find(key);
    if (!picture) {
        const Size size{std::min<double>(std::ceil(font.width(line)) + 2 * margin, maxPictureSide),
                        baseline.y + std::ceil(font.descent()) + margin};
        picture = std::make_shared<Picture>(size, [=] {
            Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
            font.draw(bitmap, line, baseline, colours::white);
            return bitmap;
        });
        lines_.add(std::move(key), picture, size.width * size.height);
    }
    return {picture, {-baseline.x, -baseline.y, picture->size.width - baseline.x, picture->size.height - baseline.y}};
}

PictureRef Pictures::layer(Frame frame) {
    const auto known = std::ranges::find(layers_, frame, &Layer::frame);
    if (known != layers_.end()) {
        known->isUsed = true;
        return known->picture;
    }
    // The frame is passed on before the next line moves it away.
    const auto picture = std::make_shared<Picture>(frame);
    layers_.push_back({std::move(frame), picture});
    return picture;
}

void Pictures::dropUnusedLayers() {
    // A layer stays if it was made or asked for since the last call; clearing the marks starts the
    // next round.
    std::erase_if(layers_, [](const Layer& layer) { return !layer.isUsed; });
    for (Layer& layer : layers_)
        layer.isUsed = false;
}

} // namespace platform

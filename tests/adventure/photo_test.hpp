#pragma once

#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "support/full_disk.hpp"
#include "support/game_session.hpp"
#include "support/pixels.hpp"

namespace adventure::test {

/// The sampler's hall, with photographs that tests tell apart by their number.
class PhotoTest : public GameTest {
protected:
    static constexpr Colour ink{1, 0, 0};
    static constexpr Colour seaBlue{0, 0.4, 0.8};

    static std::string photoName(int number) { return fmt::format("{0}-{0}.jpg", 1'700'000'000 + number); }

    /// Enters the game with photographs 1 to `count`, all blue.
    void playWithPhotos(int count, Options options = {}) {
        launchSampler({}, std::move(options));
        const PhotoListing folders(1);
        for (int number = 1; number <= count; ++number) {
            for (const std::string& folder : {folders.fullPath, folders.thumbnailsPath})
                Bitmap(16, 9, seaBlue).save(inDocuments(folder + photoName(number)));
        }
        play("hall");
    }

    void openAlbum() {
        pressHudButton("photoAlbum");
        settle();
    }

    std::string alertMessage() const { return pilot->alert() ? pilot->alert()->message : ""; }
};

} // namespace adventure::test

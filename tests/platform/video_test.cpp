/*
 * Plays a short film through the native video object and checks its pictures, its sound and the
 * phases it reports. The fixture collects the phases in order, so a test compares the whole
 * history and also notices an event too many.
 */
#include "platform/native/video.hpp"
#include "support/pixels.hpp"
#include "support/platform_test.hpp"
#include "support/sound.hpp"

namespace platform::test {
namespace {

using ::testing::ElementsAre;
using enum VideoEvent::Phase;

class Video : public PlatformTest {
protected:
    // This replaces the base SetUp, so it has to call boot() itself before it makes the video.
    void SetUp() override {
        boot();
        video = native::newVideo({200, 200});
        video->setPosition({100, 100});
        video->onVideo.add([this](const VideoEvent& event) { phases.push_back(event.phase); });
    }

    void load(std::string_view bytes) {
        const FilePath file{"film.ogv", BaseDir::Documents};
        files::write(file, bytes);
        video->load(file);
    }

    // Read while the fixture is constructed, before SetUp; value() throws if the film cannot be
    // read.
    const std::string film = files::readAt(fixture("video/colours.ogv")).value();
    Handle<VideoObject> video;
    std::vector<VideoEvent::Phase> phases;
};

TEST_F(Video, PlaysPicturesAndSoundOnTheClock) {
    load(film);
    EXPECT_EQ(loudness(*pilot, 700), 0);
    EXPECT_THAT(phases, ElementsAre(Ready));
    EXPECT_THAT(pixelAt({50, 25}), IsColour(colours::black));
    EXPECT_THAT(pixelAt({50, 90}), IsColour(colours::white));

    video->play();
    // Counted from play(), the picture is red at 450 ms and blue at 550, and the end is reported
    // between 950 and 1150.
    EXPECT_GT(loudness(*pilot, 450), 0.05);
    EXPECT_THAT(pixelAt({50, 110}), IsColour(Colour{1, 0, 0}));
    pilot->wait(100);
    EXPECT_THAT(pixelAt({50, 110}), IsColour(Colour{0, 0, 1}));
    pilot->wait(400);
    EXPECT_THAT(phases, ElementsAre(Ready));
    pilot->wait(200);
    EXPECT_THAT(phases, ElementsAre(Ready, Ended));
}

TEST_F(Video, FallsSilentWhenRemoved) {
    load(film);
    video->play();
    EXPECT_GT(loudness(*pilot), 0.05);
    video->removeSelf();
    EXPECT_LT(loudness(*pilot), 0.001);
}

TEST_F(Video, ReportsAFileThatIsMissingOrNoVideo) {
    video->load({"missing.ogv"});
    pilot->frames(2);
    // An empty file, plain text and a film cut off after 400 bytes must each give one Error.
    // Calling play() after a failed load adds no event, so four loads make four entries.
    for (const std::string& bytes : {std::string(), std::string("not a film"), film.substr(0, 400)}) {
        load(bytes);
        video->play();
        pilot->frames(2);
    }
    EXPECT_THAT(phases, ElementsAre(Error, Error, Error, Error));
}

} // namespace
} // namespace platform::test

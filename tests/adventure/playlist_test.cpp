/*
 * Plays three generated tones, a, b and c, through a playlist and judges it by what is heard. The
 * fixture registers the tones under those names, and listen() samples the sounding track once a
 * second, so that a stretch of play becomes a string such as "bc-", with the dash for silence.
 */
#include "adventure/qx/music.hpp"
#include "support/platform_test.hpp"
#include "support/sound.hpp"

namespace adventure {
namespace {

using namespace platform::test;
using testing::ElementsAre;
using testing::IsEmpty;

class Playlist : public PlatformTest {
protected:
    void SetUp() override {
        boot();
        for (const std::string name : {"a", "b", "c"}) {
            writeTone(data.path / (name + ".wav"), 1000);
            music->add(name + ".wav", name, BaseDir::Documents);
        }
    }

    /// The track that plays in each of the next seconds, with "-" for silence.
    std::string listen(int seconds) {
        std::string heard;
        for (int i = 0; i < seconds; ++i) {
            heard += playingSounds().empty() ? "-" : playingSounds().front();
            pilot->wait(1000);
        }
        return heard;
    }

    // Optional so that a completion handler can destroy the list from inside its own call.
    std::optional<QXMusic> music{std::vector{3}};
};

TEST_F(Playlist, MovesOnInOrderOrAtRandomAndEndsWithoutLoop) {
    music->play("unknown");
    EXPECT_EQ(listen(4), "abca");
    music->loop = false;
    EXPECT_EQ(listen(3), "bc-");
    EXPECT_EQ(music->currentTrack()->name, "c");

    music->random = true;
    music->next();
    const std::string shuffled = listen(20);
    // No doubled letter means that a track never follows itself. The next check wants at least one
    // step that play in the order a, b, c, a could not give.
    EXPECT_THAT(shuffled, testing::Not(testing::ContainsRegex("aa|bb|cc|-")));
    EXPECT_THAT(shuffled, testing::ContainsRegex("ba|cb|ac"));
    music->enabled = false;
    EXPECT_EQ(listen(2).back(), '-');
}

TEST_F(Playlist, AHandlerMayHoldItBackOrDestroyIt) {
    music->play("b", {.onComplete = [](const auto&) { return true; }});
    EXPECT_EQ(listen(2), "b-");
    music->play("b", {.onComplete = [this](const auto&) {
                    music.reset();
                    return false;
                }});
    EXPECT_EQ(listen(2), "b-");
}

TEST_F(Playlist, FadesOutAndThenStartsOverAtItsVolume) {
    music->setVolume(0.5);
    music->play("a");
    bool done = false;
    music->fadeOut(400, [&] { done = true; });
    // At volume 0.5 the tone measures 0.25, as further down, and an even fade to nothing averages
    // half of that, 0.125.
    EXPECT_NEAR(loudness(*pilot, 400), 0.125, 0.02);
    EXPECT_TRUE(done);
    EXPECT_THAT(playingSounds(), IsEmpty());

    music->play("a");
    EXPECT_EQ(audio::getPosition(3), 0);
    EXPECT_NEAR(loudness(*pilot), 0.25, 0.02);
    music->play("b");
    music->stop(3);
    EXPECT_THAT(playingSounds(), ElementsAre("b")) << "on a channel of the platform's choice";
}

} // namespace
} // namespace adventure

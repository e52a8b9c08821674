/*
 * Plays the sampler's conversations in the hall and checks timing, answers, the saved counts and
 * what cuts a conversation short. start passes a callback that adds "block answer" to replies, so
 * an empty list means that no answer was reported. Answers are recognised on the stage by their
 * leading "* ", which is also how choose finds what to tap.
 */
#include "adventure/managers/dialogue/callbacks.hpp"
#include "platform/display/text.hpp"
#include "support/game_session.hpp"

namespace adventure::test {
namespace {

using namespace ::testing;

void collectAnswers(const Visual& object, std::vector<TextHandle>& lines) {
    if (const auto text = object.as<TextObject>(); text && text->text().starts_with("* "))
        lines.push_back(text);
    // Walks a copy of the children, depth first, so the lines come in the order of the display
    // tree, on which choose relies.
    for (const Visual& child : std::vector(object.as<GroupObject>()->children()))
        collectAnswers(child, lines);
}

class DialogueTest : public GameTest {
protected:
    void SetUp() override {
        launchSampler();
        play("hall");
    }

    void start(const std::string& block) {
        Dialogue_StartConversationBlock(
            block, [this](const std::string& id, int answer) { replies.push_back(fmt::format("{} {}", id, answer)); });
    }

    static std::vector<TextHandle> answers() {
        std::vector<TextHandle> lines;
        collectAnswers(display::stage(), lines);
        return lines;
    }

    void choose(int position) {
        // Answers appear some time after the last sentence, so the tap waits for them. Positions
        // count from 1.
        waitUntil([] { return !answers().empty(); });
        pilot->tap(answers().at(position - 1)->position());
    }

    bool canUseStairs() {
        // Probes by using the stairs: when they work, the player really is in the cellar
        // afterwards.
        tap("stairs");
        return sceneName() == "cellar";
    }

    std::vector<std::string> replies;
};

TEST_F(DialogueTest, SentencesFollowEachOtherAndTheSceneWaitsForTheAnswer) {
    start("story");
    EXPECT_FALSE(canUseStairs());
    pilot->wait(1800);
    EXPECT_EQ(message(), "It was a dark night.");
    pilot->wait(200);
    EXPECT_EQ(message(), "The lamp had gone out.");

    // Skipping does not bring the answers at once: none after 400 milliseconds, three after 600.
    pressHudButton("skipDialogue");
    pilot->wait(400);
    EXPECT_THAT(answers(), IsEmpty());
    pilot->wait(200);
    EXPECT_EQ(answers().size(), 3U);
    EXPECT_FALSE(isShown("hud/skipDialogue"));

    choose(2);
    // Whatever follows the answer is skipped too, and the long wait shows that nothing returns and
    // no second reply comes.
    Dialogue_SkipCurrentSentence();
    pilot->wait(5000);
    EXPECT_THAT(replies, ElementsAre("story 2"));
    EXPECT_EQ(message(), "");
    EXPECT_THAT(answers(), IsEmpty());
    EXPECT_TRUE(canUseStairs());
}

TEST_F(DialogueTest, AlternativesAreDrawnAnewEachTime) {
    std::set<std::string> heard;
    for (int round = 0; round < 12; ++round) {
        start("riddle");
        heard.insert(message());
        start("greeting");
        pilot->wait(600);
        heard.insert(answers().at(1)->text());
    }
    // The set is sorted, so the order here is alphabetical and says nothing about which was heard
    // first. Twelve rounds give both variants of each line a chance to turn up.
    EXPECT_THAT(heard,
                ElementsAre("* No one.", "* Nobody.", "What has a neck but no head?", "What has keys but no locks?"));
}

TEST_F(DialogueTest, AnswersAreCountedInTheSaveSlot) {
    for (const int position : {1, 2}) {
        start("greeting");
        choose(position);
    }
    // The counts must come back from the saved game, not from memory.
    restart();
    play();
    EXPECT_EQ(Dialogue_GetConversationSeenCount("greeting"), 2);
    EXPECT_EQ(Dialogue_HasConversationBeenSeen("story"), false);
    // A conversation the game does not know gives nullopt, as distinct from false for one not yet
    // seen.
    EXPECT_EQ(Dialogue_HasConversationBeenSeen("gossip"), std::nullopt);
    Game_Reset();
    EXPECT_EQ(Dialogue_HasConversationBeenSeen("greeting"), false);
}

TEST_F(DialogueTest, AChangeOfSceneOrAWantOfAnswersEndsItWithoutAReply) {
    start("story");
    goTo("cellar");
    Dialogue_SkipCurrentSentence();
    pilot->wait(6000);
    EXPECT_EQ(message(), "");
    EXPECT_THAT(answers(), IsEmpty());

    goTo("hall");
    pressHudButton("inventory");
    start("farewell");
    pilot->frames(1);
    EXPECT_FALSE(Inventory_IsOpen());
    // This conversation offers no answers: it runs out, and the inventory button and the stairs
    // work again.
    pilot->wait(5100);
    EXPECT_TRUE(isShown("hud/inventory"));
    EXPECT_TRUE(canUseStairs());
    EXPECT_THAT(replies, IsEmpty());
}

} // namespace
} // namespace adventure::test

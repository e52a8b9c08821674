/*
 * Plays the kitchen's puzzles as a player would and checks what the screen then shows. The cases
 * share a fixture that launches the game, then each starts in the scene it needs with its own
 * saved flags and items. The microwave's counts come from the scene's own data, so a change of the
 * solution there needs none here.
 */
#include "game/modules.hpp"
#include "game/solutions/kitchen.hpp"

namespace game::test {
namespace {

class KitchenTest : public adventure::test::GameTest {
protected:
    KitchenTest() { launch(modules()); }

    // With no category chosen the count label is empty, so the text ends in the space between the
    // two.
    std::string display() const { return element("modeLabel").getText() + " " + element("countLabel").getText(); }
};

TEST_F(KitchenTest, TheRightCountsOpenTheMicrowaveForGood) {
    play("kitchenMicrowave");
    tap("screen");
    EXPECT_EQ(message(), Language_GetString("Description_Kitchen_LockedMicrowave"));
    tap("buttons");
    settle();

    solveMicrowave(*this);
    tap("poem");
    tap("woodenPiece3");
    EXPECT_TRUE(Inventory_HasItemBeenPickedUp("poem"));
    EXPECT_TRUE(Inventory_HasItemBeenPickedUp("woodenPiece3"));

    goTo("kitchenMicrowave");
    tap("screen");
    settle();
    EXPECT_EQ(sceneName(), "kitchenMicrowaveOpen");
    EXPECT_FALSE(isShown("poem"));
}

TEST_F(KitchenTest, OneWrongCountKeepsItLockedAndLeavingAtOnceLosesNothing) {
    play("kitchenMicrowaveButtons");
    const Json required = Scene_GetData("requiredValues").json();
    for (const auto& [mode, count] : json::members(required))
        enterMicrowaveCount(*this, mode, count.get<int>() + (mode == "FISH" ? 1 : 0));
    pilot->wait(1500);
    ASSERT_EQ(sceneName(), "kitchenMicrowaveButtons");

    // One step down makes FISH right. The test leaves at once, without waiting for the door, and
    // the solution must still count.
    pressMicrowaveKeys(*this, {"FISH", "minus"});
    goTo("kitchen");
    tap("microwave");
    waitUntil([&] { return sceneName() == "kitchenMicrowaveOpen"; }, 3000);
}

TEST_F(KitchenTest, TheKeypadEditsOneCountForEachCategory) {
    // The text and the negative number are bad saves that must read as 0, and the saved mode is
    // not taken up again. The 12 is kept: 5 makes it 125, plus 126, and 0 and 8 would make 12608,
    // of which the last four digits, 2608, remain. Start clears only the count on show, and
    // choosing the current category again clears it too.
    play("kitchenMicrowaveButtons", {{"kitchenMicrowaveButtons-currentMode", "FISH"},
                                     {"kitchenMicrowaveButtons-currentValue-POULTRY", 12},
                                     {"kitchenMicrowaveButtons-currentValue-FISH", "many"},
                                     {"kitchenMicrowaveButtons-currentValue-BEVERAGES", -3}});
    const std::vector<std::pair<std::vector<std::string>, std::string>> steps{
        {{}, "SELECT CATEGORY "},      {{"5"}, "POULTRY 0125"},
        {{"plus"}, "POULTRY 0126"},    {{"0", "8"}, "POULTRY 2608"},
        {{"FISH"}, "FISH 0000"},       {{"9", "9", "9", "9", "plus"}, "FISH 9999"},
        {{"start"}, "FISH 0000"},      {{"BEVERAGES", "minus"}, "BEVERAGES 0000"},
        {{"POULTRY"}, "POULTRY 2608"}, {{"POULTRY"}, "POULTRY 0000"},
    };
    for (const auto& [keys, expected] : steps) {
        pressMicrowaveKeys(*this, keys);
        EXPECT_EQ(display(), expected);
    }
}

TEST_F(KitchenTest, TheMagnifyingGlassReadsTheAppleAndIsKept) {
    play("kitchenFruit", {}, {"magnifyingGlass", "sponge"});
    useItem("sponge", "apple");
    EXPECT_EQ(sceneName(), "kitchenFruit");
    useItem("magnifyingGlass", "apple");
    settle();
    EXPECT_EQ(sceneName(), "kitchenFruitClue");
    EXPECT_EQ(Inventory_GetItems().size(), 2U);

    play("kitchen", {}, {"magnifyingGlass"});
    useItem("magnifyingGlass", "fruit");
    settle();
    EXPECT_EQ(sceneName(), "kitchen") << "only the bowl's close-up takes the glass";
}

} // namespace
} // namespace game::test

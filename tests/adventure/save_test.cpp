/*
 * Takes the sampler through saving, restarting, resetting and damaged files, and compares the
 * slot's file with what the game then reports. The fixture launches the game before each test, and
 * stored() reads the file instead of the game's memory, which tells a flag that is set from one
 * that is saved. Keys in the file begin with the branch in braces, as in "{default}old".
 */
#include "adventure/data_box.hpp"
#include "adventure/events.hpp"
#include "adventure/managers/branch/callbacks.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "support/game_session.hpp"

namespace adventure::test {
namespace {

using namespace ::testing;

const FilePath slotFile{"boxes/slot-1.box", BaseDir::Documents};

class SaveSlots : public GameTest {
protected:
    void SetUp() override { launchSampler(); }

    static Json stored(const std::string& key) { return json::at(files::readJson(slotFile).value(), key); }
};

TEST_F(SaveSlots, AGameGoesOnWhereItWasLeft) {
    EXPECT_FALSE(Game_AtleastOneSaveExists());
    play();
    EXPECT_EQ(sceneName(), "hall");
    tap("key");
    goTo("cellar");
    Scene_SetFlag("lit", false);
    Language_SetCurrent("de");
    Game_StartTimer("candle", 6000);
    const int framesPlayed = Game_GetFlag("game-activeFrames").valueOr(0);
    EXPECT_GT(framesPlayed, 0);
    // Given a slot number, the lookup goes to what was saved, not to the flags in play. The key is
    // "cellar-lit" because a scene's flag carries the scene's name in front.
    EXPECT_TRUE(Game_GetFlag("cellar-lit", 1).isNull()) << "not saved yet";

    restart();
    EXPECT_EQ(stored("{default}cellar-lit"), false);
    EXPECT_EQ(Game_GetSaveSlot(1)->getFlag("game-activeFrames"), framesPlayed);
    EXPECT_EQ(Utils::readFile("saveslot"), "1");
    play();
    EXPECT_EQ(sceneName(), "cellar");
    EXPECT_EQ(Language_GetCurrent(), "de");
    EXPECT_TRUE(Inventory_HasItem("key") && Game_HasSceneBeenVisited("hall") && Game_IsTimerActive("candle"));
}

TEST_F(SaveSlots, FlagsAreKeptByBranchAndFallBackOnBareKeys) {
    // The bare "hidden" loses to the entry of its branch, while "old" has no such entry and is
    // found bare. The next save writes "old" under the branch as well.
    files::write(slotFile, R"({"old": 5, "hidden": true, "{default}hidden": false})");
    play();
    EXPECT_EQ(Game_GetFlag("old"), 5);
    EXPECT_EQ(Game_GetFlag("hidden"), false);
    Scene_SetFlag("door", "open");
    Branch_Set("annex");
    EXPECT_TRUE(Scene_GetFlag("door").isNull());
    Scene_SetFlag("door", "shut");
    Game_Save(true);
    EXPECT_EQ(stored("{default}old"), 5);
    EXPECT_EQ(stored("{default}hall-door"), "open");
    // The branch shows twice in this key, in the braces and in the scene's part, so the door of
    // the hall keeps one state per branch.
    EXPECT_EQ(stored("{annex}hall-annex-door"), "shut");
}

TEST_F(SaveSlots, AResetSlotIsEmptyOnlyUntilItIsPlayed) {
    play("cellar", {{"progress", 3}}, {"key"});
    Game_SetPlayedAMirrowGameBefore(false);
    Game_ShowMainMenu();
    Language_SetCurrent("de");
    Game_Reset();
    EXPECT_THAT(files::readJson(slotFile).value(), SizeIs(4));
    EXPECT_EQ(stored("{default}saveSlot-justReset"), true);
    EXPECT_TRUE(Game_AreTooltipsEnabled());
    EXPECT_EQ(Language_GetCurrent(), "en") << "the language file's, which the slot's load wrote";

    Game_ShowFirstGameScene();
    pilot->wait(1100);
    EXPECT_EQ(sceneName(), "hall");
    EXPECT_FALSE(Inventory_HasItem("key") || Game_HasSceneBeenVisited("cellar"));
    // Play turns the mark to false and leaves the entry in place.
    EXPECT_EQ(stored("{default}saveSlot-justReset"), false);
}

TEST_F(SaveSlots, InitialItemsAreGivenOnce) {
    // SetUp has already launched the game with the unpatched file, so the patch takes a second
    // launch to count.
    patchSampler("game/content/data/game.dat", {{"default", {{"initialItems", {"key"}}}}});
    launchSampler();
    play();
    EXPECT_TRUE(Inventory_HasItem("key"));
    Inventory_RemoveItem("key");
    restart();
    play();
    EXPECT_FALSE(Inventory_HasItem("key"));
}

TEST_F(SaveSlots, SuspendingSavesAndAForcedExitNotesTheSlot) {
    play();
    Game_SetFlag("step", 1);
    host->suspend();
    // This value is only in memory. Resuming goes back to the slot as suspending saved it, hence
    // the 1 below.
    Game_SetFlag("step", 2);
    host->resume();
    EXPECT_EQ(Game_GetFlag("step"), 1);
    System_ForceExit();
    EXPECT_EQ(Game_GetLastSaveSlot(), "1");
}

TEST_F(SaveSlots, ADamagedFileIsMovedAsideBeforeItIsReplaced) {
    for (const std::string damage : {R"({"{default}progress": 3)", "", "[1, 2]"}) {
        const FilePath aside{slotFile.name + ".damaged", BaseDir::Documents};
        // Without this, the copy from the round before could pass for the one of this round.
        files::remove(aside);
        files::write(slotFile, damage);
        Game_Load(1);
        Game_Save(true);
        // The second save finds a sound file. If it moved that one aside too, the damaged copy
        // would be overwritten and the player's data lost.
        Game_Save(true);
        EXPECT_EQ(files::read(aside), damage);
        EXPECT_EQ(stored("{default}saveSlot-index"), 1);
        EXPECT_THAT(files::list({"boxes", BaseDir::Documents}), SizeIs(3));
    }
}

TEST_F(SaveSlots, AFailedSaveIsLoggedAndPlayGoesOn) {
    play("hall", {{"progress", 3}});
    files::remove({"boxes", BaseDir::Documents});
    // A plain file now bears the folder's name, so nothing can be created beneath it and the save
    // that comes with the change of scene must fail.
    files::write({"boxes", BaseDir::Documents}, "in the way");
    goTo("cellar");
    EXPECT_THAT(warnings, Contains(HasSubstr("slot-1.box")));
    EXPECT_EQ(Game_GetFlag("progress"), 3);
}

TEST_F(SaveSlots, AnUnknownResumeSceneGivesWayToTheInitialOne) {
    // A name that climbs out of its folder or starts at the root is turned down just like an
    // unknown one, and the slot's other flags survive the fallback.
    for (const char* scene : {"attic", "../../content/layouts/gallery", "/etc"}) {
        warnings.clear();
        play(scene, {{"progress", 3}});
        EXPECT_EQ(sceneName(), "hall");
        EXPECT_EQ(stored("{default}progress"), 3);
        EXPECT_THAT(warnings, Contains(HasSubstr("cannot resume")));
    }
}

TEST_F(SaveSlots, FlagsOfAnyTypeAreHarmless) {
    play();
    Game_SetPlayedAMirrowGameBefore(true);
    Game_SetFlag("display-brightness", 1);
    Game_Save(true);
    // The keys come from a real save, so every entry that it wrote gets a value of the wrong kind
    // or size in turn. The long number is the largest signed 64-bit integer, which overflows if
    // one is added.
    const Json sound = files::readJson(slotFile).value();
    for (const char* nonsense : {"true", "-1e300", "9223372036854775807", R"("../x")", R"([null, {"name": 1}])"}) {
        Json damaged;
        for (const auto& [key, value] : json::members(sound))
            damaged[key] = Json::parse(nonsense);
        launchSampler();
        files::writeJson(slotFile, damaged);
        play();
        pilot->key("back");
        goTo("cellar");
        EXPECT_EQ(sceneName(), "cellar") << nonsense;
    }
}

TEST_F(SaveSlots, ABoxComparesCountsAndRefusesWhatIsNoRecord) {
    DataBox box("scores");
    box.increment("plays");
    box.increment("plays", 4);
    box.setIfHigher("best", 7);
    box.setIfHigher("best", 6);
    // Text is neither lower than a number nor can it be counted down, so "plays" stays 1 + 4 = 5
    // and "name" stays as it is.
    box.setIfLower("plays", "none");
    box.set("name", "Pim");
    box.decrement("name");
    // The second argument names another entry: 7 under "best" is compared with 5 under "plays".
    // "Pim" is therefore taken for a key, and the last comparison fails although "name" holds that
    // text.
    EXPECT_TRUE(box.isValueHigher("best", "plays"));
    EXPECT_FALSE(box.isValueLower("best", "missing") || box.isValueEqual("name", "Pim"));
    box.save();
    const std::string saved = R"({"best":7,"name":"Pim","plays":5})";

    const auto plain = [](std::string_view text) { return OptionalText(text); };
    for (const char* text : {"", "7", "[]", "{"})
        EXPECT_FALSE(box.decode(plain, text)) << text;
    // Refused texts leave the file untouched, whereas an accepted one is stored as it came, spaces
    // included.
    EXPECT_EQ(files::read(box.getFilename()), saved);
    EXPECT_TRUE(box.decode(plain, R"({ "b": 1, "a": 2 })"));
    EXPECT_EQ(files::read(box.getFilename()), R"({ "b": 1, "a": 2 })");
}

TEST_F(SaveSlots, GameTimersCountFramesAndMayCancelEachOther) {
    std::vector<std::string> ended;
    scope.listen<event::TimerEnded>([&](const event::TimerEnded& timer) { ended.push_back(timer.timer); });
    // Both timers are due in frame 3. The handler of "a" runs first and cancels "b", so only "a"
    // is announced; the second start of "a" does not extend it to 99.
    Game_StartTimer("a", 3, {}, false, [] { Game_CancelTimer("b"); });
    Game_StartTimer("a", 99);
    Game_StartTimer("b", 3);
    Game_StartTimer("paused", 90, {}, true);
    pilot->frames(2);
    EXPECT_THAT(ended, IsEmpty());
    pilot->frames(1);
    EXPECT_THAT(ended, ElementsAre("a"));
    EXPECT_THAT(Game_GetTimers(), SizeIs(1));
    // A paused timer keeps its 90 frames, which at 60 a second are 1.5 seconds.
    EXPECT_EQ(Game_GetRemainingTimeOnTimer("paused", true, 1), 1.5);
}

} // namespace
} // namespace adventure::test

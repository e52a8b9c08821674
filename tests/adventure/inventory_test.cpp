/*
 * Plays a sample game and checks how items are collected, kept, combined, split, shown and used on
 * the room, first with the full inventory screen and then with the smaller bar view. InventoryTest
 * builds a cellar of nested squares and fills the inventory silently; its script records each
 * target that is offered an item. Tests then drag and tap like a player and compare the held
 * items, the slots' pictures, messages and flags. InventoryBarTest reuses that setup and aims its
 * taps by fixed offsets from the middle of the bar.
 */
#include "adventure/events.hpp"
#include "adventure/inventoryViews/horizontal_small.hpp"
#include "adventure/managers/branch/callbacks.hpp"
#include "platform/display/sprite.hpp"
#include "support/game_session.hpp"
#include "support/pixels.hpp"
#include "support/sound.hpp"

namespace adventure::test {
namespace {

using namespace ::testing;
using Ids = std::vector<std::string>;

// The order must match the frames of the icon sheet, because slots turns a frame number back into
// an id by its place here. It is also the order in which the paging test collects them.
const Ids elevenItems = {"key", "bulb", "battery", "lamp", "pencil", "paper", "letter", "eraser", "pin", "map", "star"};

/// A door under a pane of glass. The key opens the door; the pane only has a remark.
struct Cellar : SceneScript {
    // Appends the target's name to a flag, so the flag ends up listing the targets in the order
    // they were tried. The pane refuses with a remark, which lets the offer pass on to what lies
    // beneath; true, for the key on anything else, ends it.
    ItemUse onItemUse(Element& target, const Item& item) override {
        setFlag("tried", flag("tried").valueOr("") + target.getName() + " ");
        if (target.is("pane"))
            return ItemUse::refused("Clink.");
        return item.id == "key";
    }
    void onItemCombine() override { setFlag("combined"); }
    void onItemSplit() override { setFlag("split"); }
};

class InventoryTest : public GameTest {
protected:
    // The squares share one centre and are listed from the back to the front. Half their sides are
    // 150 for the wall, 50 for the door and 20 for the pane, so an offset of 40 misses the pane
    // but hits the door, and 200 misses them all. The cobweb covers the door but is passed over by
    // items.
    void enter(const Ids& items, const Json& flags = {}) {
        const auto square = [](const char* name, double side) {
            return Json{{"name", name}, {"visual", {{"type", "shape"}, {"width", side}, {"height", side}}}};
        };
        Json cobweb = square("cobweb", 100);
        cobweb["ignoredByItems"] = true;
        patchSampler("game/content/layouts/house/cellar/scene.layout",
                     {square("wall", 300), square("door", 100), square("pane", 40), cobweb});
        launchSampler({.scripts = {{sceneScriptPath("house/cellar"), script<Cellar>()}}});
        play("cellar", flags);
        for (const std::string& id : items) {
            Inventory_AddItem(id, true);
            // Moves the calendar on between pick-ups, so that each has its own time and newest
            // first is a definite order.
            Clock::get().skipCalendar(1000);
        }
    }

    /// Newest first.
    static Ids held() {
        Ids ids;
        std::ranges::transform(Inventory_GetItems(), std::back_inserter(ids), &Item::id);
        return ids;
    }

    /// The items whose pictures are in the screen's slots.
    Ids slots() const {
        Ids ids;
        for (const Element* slot : Game_GetOverlayScene("inventory")->getElements("item")) {
            // Frames count from 1: frame 1 is elevenItems[0], the key. Empty slots are invisible
            // and are left out.
            if (slot->isVisible())
                ids.push_back(elevenItems.at(slot->getVisual().as<SpriteObject>()->frame() - 1));
        }
        return ids;
    }

    std::string nameShown() const { return element("inventory/name").getText(); }
};

TEST_F(InventoryTest, APickUpIsAnnouncedOnceUnlessItIsSilent) {
    for (const std::string name : {"inventoryPickupItem", "chime"}) {
        writeTone(ownSampler() / "game/content/sounds" / (name + ".wav"), 500);
        patchSampler("game/content/data/sounds.dat", {{"default", {{name, name + ".wav"}}}});
    }
    enter({});
    Ids announced;
    scope.listen<event::ItemPickedUp>([&](const auto& item) { announced.push_back(item.id); });

    // Silence covers the message and the sound but not the event, so pin is still announced.
    // Adding it again while it is held, or adding an unknown id, does nothing at all.
    Inventory_AddItem("pin", true);
    Inventory_AddItem("pin");
    Inventory_AddItem("unicorn");
    EXPECT_EQ(message(), "");
    EXPECT_THAT(playingSounds(), IsEmpty());

    Inventory_AddItem("map");
    Inventory_AddItem("star");
    EXPECT_EQ(message(), "Took the star.");
    EXPECT_THAT(playingSounds(), ElementsAre("inventoryPickupItem", "chime"));
    EXPECT_THAT(announced, ElementsAre("pin", "map", "star"));
    EXPECT_EQ(Game_GetFloatingDisplayObjects().size(), 1U) << "the star has a sheet, and flies";
    // By now the flight is over and the flying picture must have been taken away.
    pilot->wait(4100);
    EXPECT_THAT(Game_GetFloatingDisplayObjects(), IsEmpty());
}

TEST_F(InventoryTest, ItemsBelongToTheirSlotAndBranch) {
    // The record's own id gives way to the key under which it is listed, so the patched "needle"
    // is not used.
    patchSampler("game/content/data/inventory.dat", {{"default", {{"pin", {{"weight", 3}, {"id", "needle"}}}}}});
    enter({"pin", "key", "map"});
    const Json& pin = Inventory_GetItemDefinition("pin")->record;
    EXPECT_EQ(pin["weight"], 3) << "a key that the engine does not read stays in the record";
    EXPECT_EQ(pin["id"], "pin");
    // Removal does not undo the pick-up: after the restart two items are held, but three count as
    // collected.
    Inventory_RemoveItem("key");
    restart();
    play();
    EXPECT_THAT(held(), ElementsAre("map", "pin"));
    EXPECT_TRUE(Inventory_HasItemBeenPickedUp("key"));
    EXPECT_EQ(Inventory_GetCollectedItemCount(), 3);

    // Another branch has its own items and its own definitions. Setting no branch returns to the
    // first one with its items intact.
    Branch_Set("annex");
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_EQ(Inventory_GetItemDefinition("key"), nullptr);
    Branch_Set();
    EXPECT_EQ(Inventory_GetHeldItemCount(), 2);

    Game_Reset();
    EXPECT_THAT(held(), IsEmpty());
    EXPECT_FALSE(Inventory_HasItemBeenPickedUp("key"));
}

TEST_F(InventoryTest, DroppingOneItemOnAnotherFollowsTheirRules) {
    // The first of each pair is dragged onto the second. The other item's rules are consulted just
    // when the dragged one has none: battery has none, so the bulb's rule applies, while paper has
    // rules, none of them for pencil, so nothing happens.
    const struct {
        const char* rule;
        Ids pair;
        Ids result;
    } cases[] = {
        {"the dragged item's", {"bulb", "battery"}, {"lamp"}},
        {"the other's, when the dragged item has none", {"battery", "bulb"}, {"lamp"}},
        {"the later of two, which keeps one and makes two", {"pencil", "paper"}, {"pencil", "letter", "eraser"}},
        {"not the other's, when the dragged item has some", {"paper", "pencil"}, {"paper", "pencil"}},
        {"none", {"key", "pin"}, {"key", "pin"}},
    };
    for (const auto& [rule, pair, result] : cases) {
        // The flag is cleared here and the items are removed at the end of the loop, so that no
        // row sees the results of the one before.
        enter(pair, {{"cellar-combined", false}});
        combineItems(pair[0], pair[1]);
        EXPECT_THAT(held(), UnorderedElementsAreArray(result)) << rule;
        // A row in which nothing happens must list its result in the same order as its pair, as
        // this comparison tells the two kinds apart.
        EXPECT_EQ(Scene_GetFlag("combined"), result != pair) << rule;
        Game_GetInventory().removeAllItems();
    }
}

TEST_F(InventoryTest, PagesPutCombinableItemsFirstAndKeepTheirOwnSlots) {
    enter(elevenItems);
    pressHudButton("inventory");
    // Bulb, pencil and paper have combining rules and come first, oldest first. The rest follow
    // newest first, from star down to key. Nine fit on a page, which leaves battery and key for
    // the second.
    EXPECT_THAT(slots(), ElementsAre("bulb", "pencil", "paper", "star", "map", "pin", "eraser", "letter", "lamp"));
    EXPECT_EQ(nameShown(), "Bulb");
    EXPECT_FALSE(isShown("previousPage"));

    // Slots count from 1, so the fifth holds map. The highlight stays on that place when the page
    // turns.
    tap("inventory/item", 5);
    EXPECT_EQ(Inventory_GetCurrentlySelectedItem(), "map");
    EXPECT_EQ(element("highlight").getPosition(), element("underlay", 5).getPosition());

    tap("nextPage");
    EXPECT_THAT(slots(), ElementsAre("battery", "key"));
    EXPECT_EQ(nameShown(), "Key") << "the highlighted slot is empty here, so the last item is shown";
    EXPECT_FALSE(isShown("nextPage"));
    useItem("key", display::contentCentre() + Point{40, 0});
    EXPECT_EQ(Scene_GetFlag("tried"), "door ");
    EXPECT_EQ(Inventory_GetCurrentlySelectedItem(), std::nullopt);
}

TEST_F(InventoryTest, TheScreenShowsWhatSplittingAndCombiningMake) {
    enter({"pencil", "lamp", "key"});
    // The item is looked up in a statement of its own because that opens the screen if need be,
    // and the split element is on that screen. C++ does not fix the order in which arguments are
    // evaluated.
    const auto dropOnSplit = [this](const std::string& id) {
        const Point from = findInInventory(id);
        pilot->drag(from, element("split").getBounds().centre());
    };
    // The key cannot be split, so the script is not told of anything.
    dropOnSplit("key");
    EXPECT_FALSE(Scene_GetFlag("split"));
    dropOnSplit("lamp");
    // Bulb joins pencil among the combinable items, and the new battery comes before the older
    // key.
    EXPECT_THAT(slots(), ElementsAre("pencil", "bulb", "battery", "key"));
    EXPECT_TRUE(Scene_GetFlag("split"));

    // The drag is spread over half a second of frames. The item it makes becomes the one whose
    // name is shown.
    pilot->drag(findInInventory("battery"), findInInventory("bulb"), framesPerSecond / 2);
    EXPECT_THAT(slots(), ElementsAre("pencil", "lamp", "key"));
    EXPECT_EQ(nameShown(), "Lamp");
    tap("inventory/item", 3);
    EXPECT_EQ(nameShown(), "Key");
}

TEST_F(InventoryTest, ADroppedItemIsOfferedFromTheTopDownUntilItIsUsed) {
    // At the centre the key tries the pane, is refused, and then opens the door; the pane's remark
    // still shows. At 40 the pin tries door and wall, and as neither takes it the general remark
    // appears. At 200 nothing is hit, so there is neither a try nor a message.
    const struct {
        const char* item;
        Point offset;
        const char* tried;
        const char* message;
    } cases[] = {
        {"key", {0, 0}, "pane door ", "Clink."},
        {"pin", {40, 0}, "door wall ", "That does nothing."},
        {"pin", {200, 0}, "", ""},
    };
    enter({"key", "pin"});
    for (const auto& each : cases) {
        // All cases share one game, so the record of the case before has to be emptied.
        Scene_SetFlag("tried", "");
        useItem(each.item, display::contentCentre() + each.offset);
        EXPECT_EQ(Scene_GetFlag("tried"), each.tried);
        EXPECT_EQ(message(), each.message);
        EXPECT_FALSE(Game_IsOverlaySceneLoaded("inventory"));
    }
}

TEST_F(InventoryTest, HoldingAnItemRevealsTheRoomAndATouchBesideClosesTheScreen) {
    enter({"key"});
    // Counted before the screen opens, to show at the end that closing it leaves no object on the
    // stage.
    const std::size_t objectsAtRest = display::stage()->children().size();
    int hidden = 0;
    scope.listen<event::InventoryHidden>([&](const auto&) { ++hidden; });
    Hud_ShowButton("skipPuzzle");
    const Point slot = findInInventory("key");
    EXPECT_FALSE(isShown("hud/skipPuzzle"));

    // A tap followed by the same wait does not hide the screen; the finger has to stay down.
    pilot->tap(slot);
    pilot->wait(1100);
    EXPECT_EQ(hidden, 0);
    pilot->down(slot);
    pilot->wait(1100);
    // So small a move is not a drag: the release brings no drop, and the screen stays open.
    pilot->move(slot + Point{5, 5});
    pilot->up(slot + Point{5, 5});
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(Inventory_IsOpen());

    // The closing touch must not reach the room either, so the script records no try.
    pilot->tap(display::contentCentre());
    settle();
    EXPECT_FALSE(Inventory_IsOpen());
    EXPECT_FALSE(Scene_GetFlag("tried"));
    EXPECT_TRUE(isShown("hud/skipPuzzle"));
    EXPECT_EQ(display::stage()->children().size(), objectsAtRest);
}

TEST_F(InventoryTest, TheLargeIconIsDraggedStraightIntoTheRoom) {
    enter({"key"}, {{"currentObjective", "Description_Clock"}});
    pressHudButton("inventory");
    EXPECT_EQ(element("objective-text").getText(), "It has stopped.");
    EXPECT_NEAR(element("objective-prefix").getBounds().xMax, element("objective-text").getBounds().xMin, 0.01);
    // At 40 the drop lands beside the pane and on the door, which takes the key.
    drag("inventory/icon", display::contentCentre() + Point{40, 0});
    EXPECT_EQ(Scene_GetFlag("tried"), "door ");
}

TEST_F(InventoryTest, TheBackKeyLeavesTheScreenOpenOverTheNextRoom) {
    // The flag gives the back key somewhere to go, since the cellar was entered directly.
    enter({"key"}, {{"game-previousSceneName", "hall"}});
    pressHudButton("inventory");
    pilot->key("back");
    settle();
    EXPECT_EQ(sceneName(), "hall");
    EXPECT_TRUE(Inventory_IsOpen());
    tap("inventory/close");
    settle();
    EXPECT_FALSE(Game_IsOverlaySceneLoaded("inventory"));
    EXPECT_TRUE(isShown("hud/inventory"));
}

TEST_F(InventoryTest, TheTranslationTemplateListsEveryItemsKeys) {
    enter({});
    // Writes inventoryStrings.txt to the working directory. Each item gets three keys with
    // placeholder texts, then a blank line.
    Game_GetInventory().writeOutDataForTranslations();
    EXPECT_THAT(Utils::readFile("inventoryStrings.txt"),
                Optional(HasSubstr("\"Item_Key_Name\":\"NAME\",\n\"Item_Key_Description\":\"DESCRIPTION\",\n"
                                   "\"Item_Key_OnPickup\":\"ONPICKUP\",\n\n")));
}

class InventoryBarTest : public InventoryTest {
protected:
    static InventoryBar& bar() { return Game_GetInventory().getView(); }

    void openBar() {
        // The wait lets the slide finish, because the bar refuses to close while it moves.
        bar().open();
        pilot->wait(200);
    }

    /// Taps at an offset from the middle of the open bar, and gives the selected item.
    OptionalText tapBar(Point offset) {
        pilot->tap(Point{display::contentCentre().x, display::contentSize().height - 29} + offset);
        return Inventory_GetCurrentlySelectedItem();
    }

    // Offsets for tapBar. The first three are slots, next and previous flank the row, and combine
    // sits 40 above next.
    static constexpr Point first{-112, 0}, second{-68, 0}, last{111, 0};
    static constexpr Point next{154, 0}, previous{-154, 0}, combine{154, -40};
};

TEST_F(InventoryBarTest, ItPagesAndSelectsOnlyWhileItIsOpen) {
    enter({"key", "pin", "bulb", "battery", "pencil", "paper", "eraser"});
    // A closed bar ignores this. Had it selected the pin, the first tap below would have
    // deselected it, as a tap on the selected item does.
    Inventory_SelectItem("pin");
    EXPECT_EQ(message(), "");

    bar().open();
    bar().close();
    pilot->wait(200);
    EXPECT_EQ(tapBar(last), "pin") << "closing is refused during the slide";
    EXPECT_EQ(message(), "An ordinary pin.");
    EXPECT_EQ(tapBar(last), std::nullopt);

    // Six items fit on a page, so the seventh, the key, is alone on the second. The second tap
    // finds no further page and stays there.
    tapBar(next);
    tapBar(next);
    EXPECT_EQ(tapBar(second), std::nullopt);
    EXPECT_EQ(tapBar(first), "key");
    tapBar(previous);
    EXPECT_EQ(tapBar(first), "eraser");

    tapBar(next);
    Inventory_RemoveItem("key");
    EXPECT_EQ(tapBar(first), std::nullopt) << "a page that has emptied stays";
    tapBar(previous);
    EXPECT_EQ(tapBar(last), "pin");
    bar().close(true);
    EXPECT_EQ(tapBar(first), std::nullopt);
}

TEST_F(InventoryBarTest, InCombineModeASecondItemIsCombinedWithTheFirst) {
    enter({"bulb", "battery"});
    openBar();
    // Newest first puts battery in the first slot and bulb in the second. Without combine mode the
    // second tap merely moves the selection; with it, tapping battery joins it to the selected
    // bulb.
    tapBar(first);
    EXPECT_EQ(tapBar(second), "bulb");
    tapBar(combine);
    EXPECT_EQ(tapBar(first), "lamp");
    EXPECT_THAT(held(), ElementsAre("lamp"));
}

TEST_F(InventoryBarTest, ACloseUpReplacesTheBarUntilItIsTapped) {
    enter({"letter", "map"});
    const Point middle = display::contentCentre();
    openBar();
    tapBar(first);
    pilot->wait(200);
    EXPECT_FALSE(bar().isOpen());
    const Visual map = Game_GetFloatingDisplayObjects().at(0).object;
    // The finger starts 80 left of the middle and ends at the screen's right edge, which would
    // carry a centred map 80 past that edge. It is held at a quarter of its width past it, so part
    // of it can still be tapped.
    pilot->drag(middle - Point{80, 0}, {display::contentSize().width, middle.y});
    EXPECT_EQ(map->x, display::contentSize().width + map->width() / 4);
    pilot->tap(map->position() - Point{80, 0});
    EXPECT_FALSE(map);

    openBar();
    tapBar(second);
    pilot->wait(200);
    const Visual letter = Game_GetFloatingDisplayObjects().at(0).object;
    pilot->drag(middle, middle + Point{30, 0});
    EXPECT_FALSE(letter) << "one that cannot be dragged goes on any release";
}

TEST_F(InventoryBarTest, GermanPlayShowsTheGermanCopiesOfTheIconsAndOfACloseUp) {
    constexpr Colour blue{0, 0, 1};
    // The copies carry the language as a suffix and are plain blue, so one pixel tells which
    // picture is shown. They are written before enter, which launches the game.
    const std::filesystem::path images = ownSampler() / "game/content/images";
    files::writeAt(images / "inventoryIcons-de.png", Bitmap(432, 36, blue).encodePng());
    files::writeAt(images / "inventory/examine/letter-de.png", Bitmap(180, 120, blue).encodePng());
    enter({"letter"}, {{"game-currentLanguage", "de"}});
    openBar();
    EXPECT_THAT(pixelAt(Point{display::contentCentre().x, display::contentSize().height - 29} + first), IsColour(blue));
    tapBar(first);
    pilot->wait(200);
    EXPECT_THAT(pixelAt(display::contentCentre()), IsColour(blue));
}

} // namespace
} // namespace adventure::test

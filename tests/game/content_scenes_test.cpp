#include "adventure/content.hpp"
#include "adventure/flag_read.hpp"
#include "game/modules.hpp"
#include "game/objects/walkie_talkie.hpp"
#include "platform/display/stage.hpp"
#include "support/game_screens.hpp"
#include "support/game_touches.hpp"

namespace game::test {
namespace {

using namespace adventure;
using namespace adventure::test;
using Aliases = std::set<std::string>;

/// They play by themselves, and then move on.
const Aliases films = {"cutscene", "endCredits"};
const Aliases animated = {"mainRoomComputerScreen"};
/// No single press leads to these, but an item or a solved puzzle. The rooms' own tests go there.
const std::multimap<std::string, std::string> earnedExits = {
    {"bathroom", "bathroomNotes"},
    {"bedroomBed", "bedroomBedHole"},
    {"corridor1Bookcase", "corridor1BookcaseOpen"},
    {"corridor2Right", "corridor2OxygenTankO2Level"},
    {"kitchenFruit", "kitchenFruitClue"},
};
/// Elements that are meant to cover others until the player removes them.
const std::map<std::string, std::string> lids = {
    {"bedroom", "ladder"},         {"bedroomBed", "ladder"}, {"bedroomDrawersVent", "vent"},
    {"mainRoomTV", "missingDial"}, {"warRoomHatch", "door"},
};

/// Whether a button of the head-up display lies over that point.
bool isUnderTheHud(Point point) {
    const std::vector<Scene*> overlays = Game_GetAllOverlayScenes();
    const auto hud = std::ranges::find(overlays, "hud", &Scene::getName);
    return hud != overlays.end() && std::ranges::any_of((*hud)->getElements(), [&](const Element* button) {
               return button->isVisible() && !button->field("ignoredByTouch") && button->getBounds().contains(point);
           });
}

// A large area may run over the edge, as long as a fingertip of it is left.
bool isWellOnScreen(const Bounds& area) {
    constexpr double fingertip = 16;
    const Size screen = display::contentSize();
    const auto fits = [&](double from, double to, double limit) {
        return std::min(to, limit) - std::max(from, 0.0) >= std::min(fingertip, to - from);
    };
    return fits(area.xMin, area.xMax, screen.width) && fits(area.yMin, area.yMax, screen.height);
}

/// Visits scene after scene in one game, without fades, and each as a new game would find it.
class EveryScene : public GameTest {
protected:
    void start(Options options = {}) {
        launch(game::modules(), std::move(options));
        play("mainRoom");
        Game_DisableSceneTransitions();
        const Json table = content::readTable("scenes.dat");
        for (const auto& [alias, folder] : json::members(json::at(table, "default", "aliases")))
            aliases.insert(alias);
        scope.listen<event::FlagRead>([this](const event::FlagRead& read) {
            if (aliases.contains(std::string(read.key.substr(0, read.key.find('-')))))
                flagsRead.emplace(read.key);
        });
    }

    /// One alias for each scene that the player can stay in.
    Aliases rooms() const {
        Aliases found;
        for (const std::string& alias : aliases)
            found.insert(usualAlias(alias));
        std::erase_if(found, [](const std::string& alias) { return films.contains(alias); });
        return found;
    }

    static std::string usualAlias(const std::string& alias) {
        return Scene_GetAlias(Scene_GetSceneFromAlias(alias).value_or(alias)).value_or(alias);
    }

    /// Clears the flags that the last scene read, and starts to note those of this one.
    void enterAfresh(const std::string& alias) {
        for (const std::string& key : std::exchange(flagsRead, {}))
            Game_SetFlag(key, nullptr);
        enter(alias, nullptr);
    }

    /// Gives that value to every scene flag that has been read since `enterAfresh`.
    void enter(const std::string& alias, const Json& flagValue) {
        for (const std::string& key : std::set(flagsRead))
            Game_SetFlag(key, flagValue);
        Game_ChangeScene(alias);
    }

    /// In a few long frames, which is much cheaper than waiting.
    void skip(int seconds) {
        for (int second = 0; second < seconds; ++second)
            host->step(1000);
    }

    void sitOutConversationAndMessages() {
        constexpr int longest = 120;
        int quiet = 0;
        for (int second = 0; second < longest && quiet < 5; ++second) {
            skip(1);
            quiet = findWalkieTalkie()->isRaised() || !message().empty() ? 0 : quiet + 1;
        }
    }

    /// Where pressing each thing in the scene leads.
    Aliases pressEverything(const std::string& alias, const Json& flagValue) {
        Aliases reached;
        enter(alias, flagValue);
        for (std::size_t i = 0; i < Game_GetCurrentScene()->getElements().size(); ++i) {
            Element& element = *Game_GetCurrentScene()->getElements()[i];
            if (!element.isVisible() || element.field("ignoredByTouch"))
                continue;
            element.press();
            if (sceneName() != alias) {
                reached.insert(sceneName());
                enter(alias, flagValue);
            }
        }
        return reached;
    }

    void expectTouchAreasInReach(const std::string& alias) const {
        if (lids.contains(alias))
            element(lids.at(alias)).hide();
        for (const Element* element : Game_GetCurrentScene()->getElements()) {
            const bool isScenery = element->is("background") || element->getType() == Element::Type::Group;
            if (isScenery || !element->getVisual() || element->field("ignoredByTouch"))
                continue;
            if (!isWellOnScreen(element->getBounds()))
                ADD_FAILURE() << alias << ": " << element->getName() << " is off the screen";
            else if (element->isVisible() && !reachablePointOn(*element))
                ADD_FAILURE() << alias << ": " << element->getName() << " is buried";
            else if (element->isVisible() && isUnderTheHud(element->getBounds().centre()))
                ADD_FAILURE() << alias << ": " << element->getName() << " lies under a button of the HUD";
        }
    }

    Aliases aliases;
    std::set<std::string> flagsRead;
};

Aliases reachableFrom(const std::string& start, const std::multimap<std::string, std::string>& exits) {
    Aliases reached{start};
    for (std::size_t known = 0; known != reached.size();) {
        known = reached.size();
        for (const auto& [from, to] : exits) {
            if (reached.contains(from))
                reached.insert(to);
        }
    }
    return reached;
}

TEST_F(EveryScene, CanBeReachedAndLeadsBack) {
    start();
    auto exits = earnedExits;
    std::multimap<std::string, std::string> waysBack;
    for (const std::string& alias : rooms()) {
        enterAfresh(alias);
        if (const auto parent = Game_GetPreviousSceneName())
            waysBack.emplace(usualAlias(*parent), alias);
        Aliases targets = pressEverything(alias, nullptr);
        if (!flagsRead.empty())
            targets.merge(pressEverything(alias, true));
        for (const std::string& target : targets)
            exits.emplace(alias, target);
    }
    const Aliases reached = reachableFrom("mainRoom", exits);
    const Aliases leadingBack = reachableFrom("mainRoom", waysBack);
    for (const std::string& alias : rooms()) {
        EXPECT_TRUE(reached.contains(alias)) << "nothing leads to " << alias;
        EXPECT_TRUE(leadingBack.contains(alias)) << "the back button does not lead home from " << alias;
    }
    EXPECT_THAT(warnings, ::testing::IsEmpty());
}

TEST_F(EveryScene, KeepsItsTouchAreasInReachAndComesToRest) {
    for (const auto& [width, language] : {std::pair{1280, "en"}, {960, "de"}}) {
        SCOPED_TRACE(width);
        start({.width = width, .height = 720});
        Language_SetCurrent(language);
        for (const std::string& alias : rooms()) {
            enterAfresh(alias);
            sitOutConversationAndMessages();
            EXPECT_EQ(keepsMoving(*this), animated.contains(alias)) << alias;
            expectTouchAreasInReach(alias);
        }
    }
    EXPECT_THAT(warnings, ::testing::IsEmpty());
}

TEST_F(EveryScene, BearsFlagsOfAnyTypeAndSizeInEveryAliasAndEveryTouch) {
    start();
    Json hostileValues = Json::parse(R"([true, "odd", "", "../../escaped", -1, 0.5, -0.0, 2147483647, -2147483648,
        9223372036854775807, -9223372036854775808, 18446744073709551615, 1e300, 1e308, -1e308, [null], [[[[]]]],
        {"a": 1}, {"": {"": null}}])");
    hostileValues.push_back(std::string(100'000, '9'));
    int hostileEntries = 0;
    for (const std::string& alias : aliases) {
        enterAfresh(alias);
        // The flags that touches read as well.
        pressEverything(alias, nullptr);
        if (flagsRead.empty())
            continue;
        hostileEntries += std::ssize(hostileValues);
        for (const Json& flagValue : hostileValues) {
            pressEverything(alias, flagValue);
            skip(2);
            // A film that a flag names but that does not exist is passed over, and that is noted.
            if (!films.contains(alias)) {
                EXPECT_THAT(warnings, ::testing::IsEmpty()) << alias << " with " << flagValue.dump().substr(0, 40);
            }
            warnings.clear();
        }
    }
    fmt::print("{} aliases entered {} times with hostile flags\n", aliases.size(), hostileEntries);
}

} // namespace
} // namespace game::test

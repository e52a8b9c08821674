/*
 * Plays the desk, the diary and the terminal. Terminal entries go through answerTerminal, which
 * waits for a field to type into before it types and submits. The solvers chain such entries from
 * the main menu and then wait for the terminal to give way to another scene.
 */
#include "game/solutions/computer.hpp"

#include "game/prelude.hpp"
#include "game/solutions/reveal.hpp"

namespace game::test {
namespace {

void awaitHandOver(GameSession& player) {
    beginReveal(3000);
    // Any other scene will do, so both solvers can share this wait though they end in different
    // places.
    player.waitUntil([&] { return player.sceneName() != "mainRoomComputerScreen"; }, 6000);
}

} // namespace

void takeWrench(GameSession& player) {
    player.tap("drawerHotspot");
    player.tap("drawerHotspot");
}

std::vector<std::string> readDiary(GameSession& player) {
    std::vector<std::string> read;
    const Json symbols = Scene_GetData("symbolPositions").json();
    for (const Json& offset : symbols) {
        // The symbols are stored as offsets from the centre of the content, so the centre is added
        // to get a place on screen.
        player.drag("glassPlate", display::contentCentre() + Point{offset["x"], offset["y"]});
        read.push_back(player.message());
        player.dismissMessage();
    }
    return read;
}

void awaitPrompt(GameSession& player) {
    const auto isPrompting = [&] {
        return player.isShown("passwordField") || player.isShown("menuInput") || player.isShown("textField");
    };
    // A page that follows another after a while is typed from its start, so the skip is pressed again.
    for (int tries = 0; !isPrompting() && tries < 20; ++tries) {
        player.tap("tube");
        // Checking frame by frame stops the skipping as soon as a field shows. Twenty tries of up
        // to 30 frames are made before the last wait.
        for (int frame = 0; frame < 30 && !isPrompting(); ++frame)
            player.pilot->frames(1);
    }
    player.waitUntil(isPrompting, 1000);
}

void answerTerminal(GameSession& player, const std::string& entry) {
    awaitPrompt(player);
    player.pilot->type(entry);
    player.pilot->submit();
}

void logIn(GameSession& player) {
    // The list holds the German password at index 1; any other language uses index 0.
    answerTerminal(player, Scene_GetData("requiredPasswords")[Language_GetCode() == "de" ? 1 : 0].valueOr(""));
}

void solveDate(GameSession& player) {
    // Two menu choices lead to the date, and each entry waits for its own prompt.
    for (const std::string& entry : {std::string("1"), std::string("2"), Scene_GetData("requiredDate").valueOr("")})
        answerTerminal(player, entry);
    awaitHandOver(player);
}

void solveOverride(GameSession& player) {
    for (const std::string& entry : {std::string("4"), std::string("1"), Scene_GetData("requiredCode").valueOr("")})
        answerTerminal(player, entry);
    awaitHandOver(player);
}

} // namespace game::test

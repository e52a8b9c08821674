/*
 * Turns one line of text into an action on the running game and answers in JSON. execute() splits
 * off the first word, perform() picks the action by it, and the helpers check the arguments. A
 * command that cannot be carried out throws a Refusal, which execute() turns into an answer with
 * "ok" false, so the next line can still be tried.
 */
#include "drive/driver.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/game_state.hpp"
#include "platform/base/strings.hpp"
#include "platform/display/capture.hpp"

namespace drive {
namespace {

using namespace platform;

/// A command that cannot be carried out.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool condition, const std::string& otherwise) {
    if (!condition)
        throw Refusal(otherwise);
}

// "down 100 200" gives "down" and "100 200"; "state" gives itself and an empty rest. The bounds
// keep substr() from starting past the end, which would throw.
std::pair<std::string, std::string> splitFirstWord(std::string_view text) {
    const auto blank = std::min(text.find(' '), text.size());
    return {std::string(text.substr(0, blank)), std::string(text.substr(std::min(blank + 1, text.size())))};
}

double number(const std::string& text, double low, double high) {
    const auto value = strings::toNumber(text);
    // The check throws before the value is read, so an empty result is never dereferenced.
    require(value && *value >= low && *value <= high, fmt::format("expected a number from {} to {}", low, high));
    return *value;
}

Point point(const std::string& text) {
    constexpr double farAway = 10'000;
    const auto [x, y] = splitFirstWord(strings::trim(text));
    return {number(x, -farAway, farAway), number(y, -farAway, farAway)};
}

std::string word(const std::string& text) {
    std::string trimmed = strings::trim(text);
    require(!trimmed.empty(), "expected an argument");
    return trimmed;
}

} // namespace

Json Driver::execute(std::string_view line) {
    if (line.empty() || line.starts_with('#'))
        return {{"ok", true}};
    // Only a Refusal is caught; any other exception passes on to the caller.
    try {
        const auto [command, argument] = splitFirstWord(line);
        Json answer = perform(command, argument);
        answer["ok"] = true;
        return answer;
    } catch (const Refusal& refusal) {
        return {{"ok", false}, {"error", refusal.what()}};
    }
}

// Commands that report something return early; those that act fall through to an empty object, to
// which execute() adds "ok". The text for "type" goes on untrimmed, so further blanks in it count.
Json Driver::perform(const std::string& command, const std::string& argument) {
    constexpr double day = 24 * 60 * 60 * 1000;
    require(!host_.hasExited(), "the game has closed");
    if (command == "state")
        return state();
    if (command == "flag")
        return {{"value", adventure::Game_GetFlag(word(argument)).json()}};

    if (command == "wait")
        pilot_.wait(number(argument, 0, day));
    else if (command == "down")
        pilot_.down(point(argument));
    else if (command == "move")
        pilot_.move(point(argument));
    else if (command == "up")
        pilot_.up(point(argument));
    else if (command == "tap")
        pilot_.tap(point(argument));
    else if (command == "key")
        pilot_.key(word(argument));
    else if (command == "type")
        require(pilot_.type(argument), "there is no text field");
    else if (command == "submit")
        require(pilot_.submit(), "there is no text field");
    else if (command == "answer")
        require(pilot_.answer(static_cast<int>(number(argument, 1, 99))), "there is no alert with that button");
    else if (command == "suspend")
        host_.suspend();
    else if (command == "resume")
        host_.resume();
    else if (command == "shot")
        require(files::writeAt(word(argument), display::screenshot().encodePng()), "the file could not be written");
    else
        throw Refusal(fmt::format("unknown command \"{}\"", command));
    return Json::object();
}

Json Driver::state() const {
    Json answer = adventure::describeGameState();
    // Set even without an alert, so that the field is there as null.
    answer["alert"] = nullptr;
    if (const auto alert = pilot_.alert())
        answer["alert"] = {{"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
    return answer;
}

} // namespace drive

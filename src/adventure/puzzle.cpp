/*
 * Tests the steps of a puzzle against the game's state: items, flags, photos, visited scenes and
 * conversations. Nothing is cached, so each question is answered afresh from the record and the
 * managers. A step number leads through stepAt to its record, and the record's type picks the
 * test. isComplete also writes the outcome to a flag and announces it with an event, so asking has
 * side effects.
 */
#include "adventure/puzzle.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/events.hpp"
#include "adventure/managers/dialogue/callbacks.hpp"
#include "adventure/managers/inventory/callbacks.hpp"
#include "adventure/managers/photoAlbum/callbacks.hpp"
#include "adventure/managers/scene/callbacks.hpp"
#include "platform/base/scope.hpp"

namespace adventure {
namespace {

using Step = Puzzle::Step;

// The spellings that a step's `type` may have. A type not listed here makes isStepComplete answer
// false.
constexpr std::pair<std::string_view, Step> stepTypes[] = {
    {"item", Step::Item},   {"items", Step::Items}, {"flag", Step::Flag},
    {"photo", Step::Photo}, {"scene", Step::Scene}, {"conversation", Step::Conversation},
    {"none", Step::None},
};

template <class... Events>
void listenToEach(Scope& scope) {
    (scope.listen<Events>([](const Events&) {}), ...);
}

// A value that is missing or not a text fails without the test being run.
template <class Test>
bool isText(const Json& value, Test test) {
    const auto text = json::as<std::string>(value);
    return text && test(*text);
}

// Whether the value is a text that passes the test, or a list of which one member does.
template <class Test>
bool anyOf(const Json& value, Test test) {
    return value.is_array() ? std::ranges::any_of(json::list<std::string>(value), test) : isText(value, test);
}

// An empty list passes, while a missing one, or a single text in place of a list, fails.
template <class Test>
bool allOf(const Json& list, Test test) {
    return list.is_array() && std::ranges::all_of(json::list<std::string>(list), test);
}

bool hasSeenConversation(const std::string& id) {
    return Dialogue_HasConversationBeenSeen(id).value_or(false);
}

// A step with only the name "doorOpen" wants that flag to be true; with a `value` of 2 the flag
// must equal 2. A `scene` makes it that scene's flag instead of the game's. Without a name the
// step is never done.
bool isFlagAsWanted(const Json& step) {
    const auto name = json::get<std::string>(step, "name");
    if (!name)
        return false;
    const auto alias = json::get<std::string>(step, "scene");
    const Json& wanted = json::at(step, "value");
    return (alias ? Scene_GetFlag(*name, *alias) : Game_GetFlag(*name)) == (wanted.is_null() ? Json(true) : wanted);
}

} // namespace

Puzzle::Puzzle(int index, Json record)
    : index_(index), record_(std::move(record)), subscription_(std::make_shared<Scope>()) {
    using namespace event;
    listenToEach<GamePaused, GameResumed, GameSaved, GameLoaded, GameReset, FlagSet, SceneLoading, SceneLoaded,
                 SceneVisited, SceneActivated, SceneDeactivated, ScenePreDestroy, SceneDestroy, OverlaySceneLoaded,
                 OverlaySceneClosed, ItemUsed, ItemPickedUp, ItemRemoved, ItemSelected, TimerEnded, PuzzleComplete,
                 PuzzleIncomplete, BranchSet, AudioVolumeSet, PhotoTaken, PhotoAnimationComplete, InventoryShown,
                 InventoryHidden>(*subscription_);
}

void Puzzle::cleanUp() {
    // Copies share the scope, so this ends the listening for all of them.
    subscription_->clear();
}

// The name "Safe" gives "Puzzle_Safe_Completed", and with the suffix "2" it gives
// "Puzzle_Safe_2_Completed". Two puzzles of the same name share a flag.
std::string Puzzle::getCompletionFlagName(const OptionalText& suffix) const {
    return "Puzzle_" + getName() + (suffix ? "_" + *suffix : "") + "_Completed";
}

void Puzzle::markComplete() const {
    // Set before the event, so that a listener reading the flag finds the new value.
    Game_SetFlag(getCompletionFlagName(), true, true);
    runtime::dispatch(event::PuzzleComplete{getName()});
}

void Puzzle::markIncomplete() const {
    Game_SetFlag(getCompletionFlagName(), false, true);
    runtime::dispatch(event::PuzzleIncomplete{getName()});
}

// Only the last step is tested: of three steps, the first two may still be open. A puzzle without
// steps counts as complete. Each call sets the flag and dispatches an event, even if nothing has
// changed since the last one.
bool Puzzle::isComplete() const {
    const bool complete = getSteps().empty() || isStepComplete(getTotalSteps());
    if (complete)
        markComplete();
    else
        markIncomplete();
    return complete;
}

const Json& Puzzle::stepAt(int step) const {
    // Turns the count from 1 into an index from 0. Step 1 becomes 0, while 0 and every negative
    // step become -1, where there is no element.
    return json::at(record_, "steps", std::max(step, 0) - 1);
}

OptionalText Puzzle::getStepType(int step) const {
    return json::get<std::string>(stepAt(step), "type");
}

bool Puzzle::isStepComplete(int step) const {
    const std::string given = getStepType(step).value_or("");
    const auto* known = std::ranges::find(stepTypes, given, &std::pair<std::string_view, Step>::first);
    if (known == std::ranges::end(stepTypes))
        return false;
    const Json& record = stepAt(step);
    switch (known->second) {
    case Step::Item: return anyOf(json::at(record, "id"), Inventory_HasItemBeenPickedUp);
    case Step::Items: return allOf(json::at(record, "ids"), Inventory_HasItemBeenPickedUp);
    case Step::Flag: return isFlagAsWanted(record);
    case Step::Photo: return isText(json::at(record, "scene"), PhotoAlbum_HasPhotoBeenTakenInScene);
    case Step::Scene:
        // `name` takes precedence when both are present; `names` requires a visit to every scene
        // listed.
        return record.contains("name") ? isText(json::at(record, "name"), Game_HasSceneBeenVisited)
                                       : allOf(json::at(record, "names"), Game_HasSceneBeenVisited);
    case Step::Conversation: return isText(json::at(record, "id"), hasSeenConversation);
    case Step::None: return true;
    }
    return false;
}

// Steps are judged independently, so gaps are allowed: with steps 1 and 3 done out of three, the
// result is 2.
int Puzzle::getTotalCompletedSteps() const {
    int done = 0;
    for (int step = 1; step <= getTotalSteps(); ++step)
        done += isStepComplete(step);
    return done;
}

} // namespace adventure

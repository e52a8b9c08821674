#pragma once

#include "adventure/prelude.hpp"

namespace platform {
class Scope;
}

namespace adventure {

/// A puzzle as the hints see it: steps, each with a text and a test of the game's state. Steps count from 1.
class Puzzle {
public:
    enum class Step { Item, Items, Flag, Photo, Scene, Conversation, None };

    /// Listens to the engine's events, which it does not act on, until `cleanUp`; copies share the listening.
    Puzzle(int index, Json record);

    const Json& getID() const { return json::at(record_, "id"); }
    int getIndex() const { return index_; }
    std::string getName() const { return json::get(record_, "name", ""); }
    const Json::array_t& getSteps() const { return json::elements(json::at(record_, "steps")); }

    std::string getCompletionFlagName(const OptionalText& suffix = {}) const;
    void markComplete() const;
    void markIncomplete() const;
    /// Whether the last step is done. Marks the puzzle either way.
    bool isComplete() const;

    /// The step's `type` as written, also one this engine does not know; none for a step that does not exist.
    OptionalText getStepType(int step) const;
    bool isStepComplete(int step) const;
    int getTotalSteps() const { return static_cast<int>(getSteps().size()); }
    int getTotalCompletedSteps() const;
    OptionalText getStepText(int step) const { return json::get<std::string>(stepAt(step), "text"); }
    bool hasSubstep(int step) const { return getSubstep(step).has_value(); }
    OptionalText getSubstep(int step) const { return json::get<std::string>(stepAt(step), "substep"); }
    OptionalText getSubstepButtonText(int step) const { return json::get<std::string>(stepAt(step), "substepButton"); }
    void cleanUp();

private:
    const Json& stepAt(int step) const;

    int index_;
    Json record_;
    std::shared_ptr<Scope> subscription_;
};

} // namespace adventure

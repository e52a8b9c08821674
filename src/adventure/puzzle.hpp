#pragma once

#include "adventure/prelude.hpp"

namespace adventure {

/// A puzzle as the hints see it: steps, each with a text and a test of the game's state. Steps count from 1.
class Puzzle {
public:
    enum class Step { Item, Items, Flag, Photo, Scene, Conversation, None };

    Puzzle(int index, Json record) : index_(index), record_(std::move(record)) {}

    const Json& getID() const { return json::at(record_, "id"); }
    int getIndex() const { return index_; }
    std::string getName() const { return json::get(record_, "name", ""); }
    const Json::array_t& getSteps() const { return json::elements(json::at(record_, "steps")); }

    std::string getCompletionFlagName(const OptionalText& suffix = {}) const;
    void markComplete() const;
    void markIncomplete() const;
    /// Whether the last step is done. Marks the puzzle either way.
    bool isComplete() const;

    std::optional<Step> getStepType(int step) const;
    bool isStepComplete(int step) const;
    int getTotalSteps() const { return static_cast<int>(getSteps().size()); }
    int getTotalCompletedSteps() const;
    OptionalText getStepText(int step) const { return json::get<std::string>(stepAt(step), "text"); }
    bool hasSubstep(int step) const { return getSubstep(step).has_value(); }
    OptionalText getSubstep(int step) const { return json::get<std::string>(stepAt(step), "substep"); }
    OptionalText getSubstepButtonText(int step) const { return json::get<std::string>(stepAt(step), "substepButton"); }

private:
    const Json& stepAt(int step) const;

    int index_;
    Json record_;
};

} // namespace adventure

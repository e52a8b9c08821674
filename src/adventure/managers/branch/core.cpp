/*
 * Keeps the name of the current branch and announces changes of it, so that listeners such as the
 * game objects can rebuild themselves.
 */
#include "adventure/managers/branch/core.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/events.hpp"
#include "adventure/managers/branch/callbacks.hpp"

namespace adventure::managers {

void Branch::set(const OptionalText& name) {
    current_ = name.value_or(DEFAULT);
    // The new name is stored first, so a listener that asks for the branch gets the new one.
    // Setting the same branch again also dispatches.
    runtime::dispatch(event::BranchSet{current_});
}

} // namespace adventure::managers

namespace adventure::Callbacks {

void Branch_Set(const OptionalText& name) {
    manager<managers::Branch>().set(name);
}

const std::string& Branch_Get() {
    return manager<managers::Branch>().get();
}

const std::string& Branch_GetDefaultBranchName() {
    return managers::Branch::DEFAULT;
}

void Branch_Reset(const OptionalText& name) {
    // Without a name this takes the current branch, where Branch_Set takes the default one.
    Game_Reset(name.value_or(Branch_Get()));
}

} // namespace adventure::Callbacks

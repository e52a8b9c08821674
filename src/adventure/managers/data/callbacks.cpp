/*
 * Passes the call to the data manager, where a new box replaces the one kept under that id.
 */
#include "adventure/managers/data/callbacks.hpp"

#include "adventure/managers/data/core.hpp"

namespace adventure::Callbacks {

std::shared_ptr<DataBox> Data_LoadBox(const std::string& id) {
    return manager<managers::Data>().loadBox(id);
}

} // namespace adventure::Callbacks

#pragma once

#include "adventure/data_box.hpp"

namespace adventure::Callbacks {

/// A new box, read from its file.
std::shared_ptr<DataBox> Data_LoadBox(const std::string& id);

} // namespace adventure::Callbacks

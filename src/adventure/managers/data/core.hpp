#pragma once

#include "adventure/data_box.hpp"
#include "adventure/manager.hpp"

namespace adventure::managers {

/// Opens data boxes. Each belongs to whoever asked for it.
class Data : public ManagerOf<Data> {
public:
    Data() : ManagerOf("data") {}

    std::shared_ptr<DataBox> loadBox(const std::string& id) const { return std::make_shared<DataBox>(id); }
};

} // namespace adventure::managers

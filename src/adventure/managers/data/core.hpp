#pragma once

#include "adventure/data_box.hpp"
#include "adventure/manager.hpp"

namespace adventure::managers {

/// Opens data boxes, and keeps the last one opened under each id. A box stays valid for whoever holds it.
class Data : public ManagerOf<Data> {
public:
    Data() : ManagerOf("data") {}

    std::shared_ptr<DataBox> loadBox(const std::string& id) {
        auto box = std::make_shared<DataBox>(id);
        boxes_[id] = box;
        return box;
    }

    /// Empties every box kept.
    void destroy() {
        for (const auto& [id, box] : std::exchange(boxes_, {}))
            box->destroy();
    }

private:
    std::map<std::string, std::shared_ptr<DataBox>> boxes_;
};

} // namespace adventure::managers

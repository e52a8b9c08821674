/*
 * Keeps shared values in a map and counts those that only the map still holds as idle. Each
 * addition drops the least recently used idle ones beyond the budget; a value held elsewhere costs
 * nothing and is not trimmed.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {

/// Shares things by key. Of those that nobody holds any more it keeps the latest, up to a total cost.
template <class Key, class Value>
class Recent {
public:
    using Shared = std::shared_ptr<const Value>;

    explicit Recent(double budget) : budget_(budget) {}

    Shared find(const Key& key) {
        const auto found = entries_.find(key);
        if (found == entries_.end())
            return nullptr;
        found->second.lastUse = ++uses_;
        return found->second.value;
    }

    Shared add(Key key, Shared value, double cost) {
        // The parameter `value` is a second holder during `trim`, so the new entry is spared even
        // if it alone exceeds the budget.
        entries_[std::move(key)] = {value, cost, ++uses_};
        trim();
        return value;
    }

private:
    struct Entry {
        Shared value;
        double cost = 0;
        std::uint64_t lastUse = 0;
    };

    void trim() {
        std::vector<typename std::map<Key, Entry>::iterator> idle;
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (entry->second.value.use_count() == 1)
                idle.push_back(entry);
        }
        std::ranges::sort(idle, std::greater(), [](const auto& entry) { return entry->second.lastUse; });
        double total = 0;
        for (const auto& entry : idle) {
            // The total keeps counting dropped entries: with a budget of 2, costs of 1, 1.5 and
            // 0.5 keep only the first.
            total += entry->second.cost;
            if (total > budget_)
                entries_.erase(entry);
        }
    }

    double budget_;
    std::uint64_t uses_ = 0;
    std::map<Key, Entry> entries_;
};

} // namespace platform

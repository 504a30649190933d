#pragma once

#include "engine/device/key_value_store.h"

#include <map>
#include <optional>
#include <string>

namespace engine::device {

/// A key/value store in memory, counting saves.
class MemoryStore : public KeyValueStore {
public:
    std::optional<std::string> GetString(std::string_view key) const override
    {
        const auto it = values.find(std::string(key));
        return it == values.end() ? std::nullopt : std::optional(it->second);
    }
    void SetString(std::string_view key, std::string value) override { values[std::string(key)] = std::move(value); }
    void Save() override { ++saves; }
    bool Damaged() const override { return damaged; }

    std::map<std::string, std::string> values;
    int saves = 0;
    /// As a store whose file could not be read at start.
    bool damaged = false;
};

} // namespace engine::device

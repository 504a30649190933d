#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::device {

/// The local key/value storage the device services keep their few values in (the device id).
/// The game's preferences implement it.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual std::optional<std::string> GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
    /// Writes pending changes to disk.
    virtual void Save() = 0;
    /// Whether the store found its earlier values damaged when it was read, and started empty.
    virtual bool Damaged() const { return false; }
};

} // namespace engine::device

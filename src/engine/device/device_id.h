#pragma once

#include "engine/device/key_value_store.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine::device {

/// The device's unique identifier: made once, at random; it is what logs the player in.
///
/// Given a folder, it lives there in a file of its own ("device_id.json") and in a copy
/// ("device_id.copy.json"), each written atomically, so losing the preferences, or one of the two files,
/// never loses it; the local store keeps it too, under `key`, as it always has. A file that cannot be read
/// is set aside (numbered, never overwritten) and written again from the copy that could be.
class DeviceId {
public:
    explicit DeviceId(KeyValueStore& store, std::filesystem::path folder = {});
    const std::string& Value() const { return value; }

    /// Set when an earlier identity existed but none of its copies could be read, so a new one was made:
    /// what happened, in words for the player. Empty on a first start and whenever the identity was found.
    const std::optional<std::string>& Lost() const { return lost; }
    /// The player has been told; Lost() is empty from now on.
    void Acknowledge() { lost.reset(); }

    static constexpr const char* key = "device_id";
    static constexpr const char* fileName = "device_id.json";
    static constexpr const char* copyName = "device_id.copy.json";

    /// Whether `text` has the form of an identifier this class makes.
    static bool Valid(const std::string& text);

private:
    void Keep(const std::filesystem::path& folder, bool fileGood, bool copyGood) const;

    std::string value;
    std::optional<std::string> lost;
};

} // namespace engine::device

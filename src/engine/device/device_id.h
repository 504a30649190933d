#pragma once

#include "engine/device/key_value_store.h"

#include <string>

namespace engine::device {

/// The device's unique identifier: made once, at random, and kept in the local store.
class DeviceId {
public:
    explicit DeviceId(KeyValueStore& store);
    const std::string& Value() const { return value; }

    static constexpr const char* key = "device_id";

private:
    std::string value;
};

} // namespace engine::device

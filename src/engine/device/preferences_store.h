#pragma once

#include "engine/device/key_value_store.h"

namespace engine::device {

/// The device's preferences as the key/value store the outside services keep their state in.
KeyValueStore& PreferencesStore();

} // namespace engine::device

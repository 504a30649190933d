#include "engine/device/device_id.h"

#include <random>

namespace engine::device {

DeviceId::DeviceId(KeyValueStore& store)
{
    if (auto stored = store.GetString(key); stored && !stored->empty()) {
        value = *stored;
        return;
    }
    // Two installs must never share an id, so it cannot come from the game's seeded generator.
    std::random_device entropy;
    static constexpr char digits[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i)
        value.push_back(digits[entropy() & 0xF]);
    store.SetString(key, value);
    store.Save();
}

} // namespace engine::device

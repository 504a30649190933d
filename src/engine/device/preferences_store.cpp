/*
 * Passes key/value calls on to the process-wide preferences and holds no values itself, so its
 * keys share one name space and one file with the game's own settings.
 */
#include "engine/device/preferences_store.h"

#include "engine/device/preferences.h"
#include "engine/scene/statics.h"

namespace engine::device {
namespace {

class Store final : public KeyValueStore {
public:
    std::optional<std::string> GetString(std::string_view key) const override
    {
        // Tells a stored empty text from a missing key; GetString alone returns an empty text for
        // both.
        if (!Prefs().Has(key))
            return std::nullopt;
        return Prefs().GetString(key);
    }
    void SetString(std::string_view key, std::string value) override { Prefs().SetString(key, value); }
    void Save() override { Prefs().Save(); }
    bool Damaged() const override { return !Prefs().SetAside().empty(); }
};

Static<Store> store;

} // namespace

KeyValueStore& PreferencesStore()
{
    return *store;
}

} // namespace engine::device

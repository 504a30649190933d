#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "game/data/save/saveable_currency_effect_data.h"

#include <memory>
#include <string_view>
#include <vector>

class CurrencyObject;

/// The timed effects the player holds, stored under the account. A new effect is refused while an
/// owned effect has a tag that one of its tags contains; nothing here ends an effect when it expires.
class CurrencyEffectSaveData : public JSONableData {
public:
    using Effect = std::shared_ptr<SaveableCurrencyEffectData>;

    static constexpr const char* ownedKey = "ownedKey";
    static constexpr const char* totalEffectsKey = "totalEffects";

    /// Shared by every record: an effect was added or removed.
    static engine::Static<engine::Event<Effect>> onCurrencyEffectsAdded;
    static engine::Static<engine::Event<Effect>> onCurrencyEffectsRemoved;

    std::vector<Effect> ownedEffects;

    int totalEffects() const { return static_cast<int>(ownedEffects.size()); }

    /// The first effect with this master id; nullptr when none.
    Effect GetSaveableCurrency(std::string_view masterID) const;
    Effect GetSaveableCurrency(const CurrencyObject* currencyObject) const;
    /// The first effect, in list order, with a tag that contains `tag`; nullptr when none.
    Effect GetByTag(std::string_view tag) const;
    /// Appends `effect` unless it is null or one of its tags contains a tag of an owned effect.
    bool AddEffect(Effect effect);
    /// Removes what GetByTag finds; false when it finds nothing.
    bool RemoveEffectByTag(std::string_view tag);

    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;
};

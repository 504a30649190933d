/*
 * Keeps the list of held effects, finds entries by master id or tag, and tells listeners about
 * each accepted add and each removal. Lookups are linear and the first match wins, so list order
 * matters. AddEffect keeps null out of the list, which the lookups and ToJSON rely on because they
 * dereference each entry unchecked. Loading replaces the list without raising either event.
 */
#include "game/data/save/currency_effect_save_data.h"

#include "game/data/definitions/currency_object.h"
#include "game/data/save/record_json.h"

#include <algorithm>

engine::Static<engine::Event<CurrencyEffectSaveData::Effect>> CurrencyEffectSaveData::onCurrencyEffectsAdded;
engine::Static<engine::Event<CurrencyEffectSaveData::Effect>> CurrencyEffectSaveData::onCurrencyEffectsRemoved;

CurrencyEffectSaveData::Effect CurrencyEffectSaveData::GetSaveableCurrency(std::string_view masterID) const
{
    const auto found =
        std::ranges::find_if(ownedEffects, [masterID](const Effect& e) { return e->masterID == masterID; });
    return found == ownedEffects.end() ? nullptr : *found;
}

CurrencyEffectSaveData::Effect CurrencyEffectSaveData::GetSaveableCurrency(const CurrencyObject* currencyObject) const
{
    return currencyObject ? GetSaveableCurrency(currencyObject->MasterId()) : nullptr;
}

CurrencyEffectSaveData::Effect CurrencyEffectSaveData::GetByTag(std::string_view tag) const
{
    const auto found = std::ranges::find_if(ownedEffects, [tag](const Effect& e) { return e->HasTagContaining(tag); });
    return found == ownedEffects.end() ? nullptr : *found;
}

bool CurrencyEffectSaveData::AddEffect(Effect effect)
{
    if (!effect)
        return false;
    // The test runs one way only. If "boost" is owned, a new "boost_xp" is refused; if "boost_xp"
    // is owned, a new "boost" is accepted.
    for (const Effect& owned : ownedEffects)
        for (const std::string& ownedTag : owned->tags)
            if (effect->HasTagContaining(ownedTag))
                return false;
    ownedEffects.push_back(effect);
    onCurrencyEffectsAdded->Raise(effect);
    return true;
}

bool CurrencyEffectSaveData::RemoveEffectByTag(std::string_view tag)
{
    // This shared pointer keeps the effect alive after the erase, so listeners still receive a
    // valid object and already see the list without it.
    Effect found = GetByTag(tag);
    if (!found)
        return false;
    std::erase(ownedEffects, found);
    onCurrencyEffectsRemoved->Raise(found);
    return true;
}

boost::json::object CurrencyEffectSaveData::ToJSON() const
{
    boost::json::object node;
    node[totalEffectsKey] = totalEffects();
    for (std::size_t i = 0; i < ownedEffects.size(); ++i)
        node[RecordJson::Key(ownedKey, "_", i)] = ownedEffects[i]->ToJSON();
    return node;
}

void CurrencyEffectSaveData::InitFromJSON(std::string_view jsonString)
{
    const auto node = RecordJson::ParseObject(jsonString);
    ownedEffects.clear();
    // The stored total is not read. The entry count is a sufficient bound for what ToJSON writes:
    // two effects give three entries, so 0 to 2 are tried and 2 is skipped.
    for (std::size_t i = 0; i < node.size(); ++i) {
        const std::string key = RecordJson::Key(ownedKey, "_", i);
        if (!node.contains(key))
            continue;
        auto effect = std::make_shared<SaveableCurrencyEffectData>();
        effect->InitFromJSON(RecordJson::NodeText(node, key));
        ownedEffects.push_back(std::move(effect));
    }
}

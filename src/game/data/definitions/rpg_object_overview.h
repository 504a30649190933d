#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/master_id_manager.h"

#include <span>
#include <spdlog/spdlog.h>
#include <string>
#include <vector>

/// A catalogue of authored definitions of one kind, found by name, with a default: the first
/// usable entry, remembered across lookups.
template <class T> class RPGObjectOverview : public engine::assets::DataAsset {
public:
    std::vector<engine::assets::DefinitionRef<T>> AllData;

    /// The entry named so (after the registry's alternative names). A blank name, or a name not
    /// found when `useDefaultIfNotFound` is set, gives the default; each such case logs a warning.
    const T* FindData(std::string_view assetName, bool useDefaultIfNotFound) const
    {
        const std::string name(assetName);
        return FindDataList(std::span<const std::string>(&name, 1), useDefaultIfNotFound).front();
    }

    /// One entry per name, in order, by the rule of FindData.
    std::vector<const T*> FindDataList(std::span<const std::string> assetNames, bool useDefaultIfNotFound) const
    {
        std::vector<const T*> result(assetNames.size(), nullptr);
        for (std::size_t j = 0; j < assetNames.size(); ++j) {
            const std::string name = MasterIDManager::GetAlternativeAssetName(assetNames[j]);
            for (const auto& ref : AllData) {
                const T* entry = ref.Get();
                if (!entry)
                    continue;
                if (!defaultValueCache)
                    defaultValueCache = useDefaultIfNotFound ? entry : nullptr;
                if (name.empty() && defaultValueCache)
                    break;
                if (entry->MasterId() == name) {
                    result[j] = entry;
                    break;
                }
            }
            const std::string fallback = defaultValueCache ? defaultValueCache->MasterId() : "Null";
            if (name.empty())
                spdlog::warn("Will use default:'{}'.", fallback);
            else if (!result[j])
                spdlog::warn("Can't find '{}' in the asset.{}", name,
                             useDefaultIfNotFound ? " Will use default:'" + fallback + "' instead." : "");
            if (useDefaultIfNotFound && !result[j])
                result[j] = defaultValueCache;
        }
        return result;
    }

    /// The first usable entry.
    const T* GetDefault() const { return FindData("", true); }

    BOOST_DESCRIBE_CLASS(RPGObjectOverview, (engine::assets::DataAsset), (AllData), (), ())

private:
    mutable const T* defaultValueCache = nullptr;
};

class AffinityAttackObject;
class CardRarityData;
class CharacterElement;
class CharacterObject;
class CompositeMaterialData;
class CurrencyEffectObject;
class CurrencyObject;
class CurveMinMaxByExpTemplate;
class DropTable;
class EquipableObject;
class LevelData;
class OriginData;
class PartyObject;
class RegionData;
class SkillObject;
class StatusConditionalObject;
class StatusEffectObject;

// The catalogues of each kind of authored record.
using SkillObjectOverview = RPGObjectOverview<SkillObject>;
using EquipableObjectOverview = RPGObjectOverview<EquipableObject>;
using CardRarityOverview = RPGObjectOverview<CardRarityData>;
using CharacterObjectOverview = RPGObjectOverview<CharacterObject>;
using CurrencyObjectOverview = RPGObjectOverview<CurrencyObject>;
using LevelObjectOverview = RPGObjectOverview<LevelData>;
using PartyObjectOverview = RPGObjectOverview<PartyObject>;
using RegionObjectOverview = RPGObjectOverview<RegionData>;
using DroptableObjectOverview = RPGObjectOverview<DropTable>;
using StatusEffectObjectOverview = RPGObjectOverview<StatusEffectObject>;
using CharacterElementOverview = RPGObjectOverview<CharacterElement>;
using CurveMinMaxByExpTemplateOverview = RPGObjectOverview<CurveMinMaxByExpTemplate>;
using StatusConditionalObjectOverview = RPGObjectOverview<StatusConditionalObject>;
using CompositeMaterialDataOverview = RPGObjectOverview<CompositeMaterialData>;
using OriginDataOverview = RPGObjectOverview<OriginData>;
using CurrencyEffectObjectOverview = RPGObjectOverview<CurrencyEffectObject>;

/// The attack effects of each element.
class AffinityAttackObjectOverview : public RPGObjectOverview<AffinityAttackObject> {
public:
    /// The first entry keyed to the element's type; none without one.
    const AffinityAttackObject* GetAAO_ByAffinity(const CharacterElement* ce) const;

    BOOST_DESCRIBE_CLASS(AffinityAttackObjectOverview, (RPGObjectOverview<AffinityAttackObject>), (), (), ())
};

#pragma once

#include "game/data/definitions/base_data.h"
#include "game/data/definitions/rpg_object_data.h"

#include <memory>
#include <string>
#include <vector>

/// A currency or material: what inventories count in stacks.
class CurrencyObject : public RPGObjectData {
public:
    std::string _displayName;
    engine::assets::PictureKey displayIcon;
    std::string description;
    /// The heading the material inventory groups this under.
    std::string category;
    bool isUsable = false;
    /// The tag of the timed effect that using the item starts; empty for none.
    std::string effectID;
    bool isVc = false;
    std::string parentPlayfabId;
    EconomyValueData BuyData;
    /// Experience per unit fed in a power-up.
    int scrapForXPValue = 0;
    int scrapForXPCost = 0;

    bool IsVc() const { return isVc; }
    const std::string& ParentPlayfabId() const { return parentPlayfabId; }
    std::string displayName() const override { return _displayName; }
    engine::assets::PictureKey displaySprite() const override { return displayIcon; }
    std::string descriptionText() const override { return description; }

    BOOST_DESCRIBE_CLASS(CurrencyObject, (RPGObjectData),
                         (_displayName, displayIcon, description, category, isUsable, effectID, isVc, parentPlayfabId,
                          BuyData, scrapForXPValue, scrapForXPCost),
                         (), ())
};

/// The timed effect that using an item starts.
class CurrencyEffectObject : public RPGObjectData {
public:
    engine::assets::DefinitionRef<CurrencyObject> currencyObjectReference;

    BOOST_DESCRIBE_CLASS(CurrencyEffectObject, (RPGObjectData), (currencyObjectReference), (), ())
};

/// Where a hero or item comes from, for the codex.
class OriginData : public engine::assets::DataAsset {
public:
    std::string originName;
    engine::assets::PictureKey originIcon;

    BOOST_DESCRIBE_CLASS(OriginData, (engine::assets::DataAsset), (originName, originIcon), (), ())
};

struct CompositeFragmentData {
    int fragmentCountRequirement = 10;
    std::string currencyObjectID;

    /// The fragment currency while it is loaded.
    const CurrencyObject* currencyObject() const;

    BOOST_DESCRIBE_CLASS(CompositeFragmentData, (), (fragmentCountRequirement, currencyObjectID), (), ())
};

class SaveableCurrencyData;

/// A hero made from fragments; the first fragment is the main one.
class CompositeMaterialData : public engine::assets::DataAsset {
public:
    std::string compositeObjectID;
    std::vector<CompositeFragmentData> compositeFragments;

    const RPGObjectData* compositeObject() const;
    const CompositeFragmentData* GetMainFragment() const;
    /// The player's stack of the main fragment; none without a main fragment, a currency id or a stack.
    std::shared_ptr<SaveableCurrencyData> GetMainCurrencyRequirement() const;
    int FragmentTotalRequired() const;
    /// FragmentTotalOwned over the player's own amounts.
    int FragmentTotalOwned() const;
    /// Each fragment counts only up to its own requirement, so a surplus of one never makes up
    /// for a shortfall of another. `owned` gives the player's amount of a currency master id.
    template <class Owned> int FragmentTotalOwned(Owned&& owned) const
    {
        int total = 0;
        for (const CompositeFragmentData& f : compositeFragments) {
            const int have = owned(f.currencyObjectID);
            total += have < f.fragmentCountRequirement ? have : f.fragmentCountRequirement;
        }
        return total;
    }

    BOOST_DESCRIBE_CLASS(CompositeMaterialData, (engine::assets::DataAsset), (compositeObjectID, compositeFragments),
                         (), ())
};

/// What reviving a beaten party costs and restores.
struct ReviveData {
    engine::assets::DefinitionRef<CurrencyObject> _reviveCost_CurrencyType;
    int _reviveCost_Amount = 0;
    int _successiveReviveCost = 0;
    float _restorePartyHP_Percent = 1;
    bool _restorePartyMana = false;
    bool _resetEnemyCountdown = false;

    BOOST_DESCRIBE_CLASS(ReviveData, (),
                         (_reviveCost_CurrencyType, _reviveCost_Amount, _successiveReviveCost, _restorePartyHP_Percent,
                          _restorePartyMana, _resetEnemyCountdown),
                         (), ())
};

class ReviveDataObject : public engine::assets::DataAsset {
public:
    ReviveData _reviveData;

    const ReviveData& reviveData() const { return _reviveData; }

    BOOST_DESCRIBE_CLASS(ReviveDataObject, (engine::assets::DataAsset), (_reviveData), (), ())
};

/// A drop table of the backend catalog, shown by its picture.
class PlayfabDropTableObjectData : public RPGObjectData {
public:
    engine::assets::PictureKey sprite;

    engine::assets::PictureKey displaySprite() const override { return sprite; }

    BOOST_DESCRIBE_CLASS(PlayfabDropTableObjectData, (RPGObjectData), (sprite), (), ())
};

/// A definition and an amount.
struct EZRawData {
    const RPGObjectData* rpgObject = nullptr;
    int amount = 0;

    bool isRequirementCharacter() const;
    bool isRequirementCurrency() const;
    bool isRequirementGadget() const;
    /// "(3 Gold)".
    std::string ToString() const;
};

/// A definition offered on some days of the week.
class ScheduledData : public BaseData {
public:
    enum class Schedule {
        None = 0,
        Sunday = 1,
        Monday = 2,
        Tuesday = 4,
        Wednesday = 8,
        Thursday = 16,
        Friday = 32,
        Saturday = 64,
        Weekdays = 62,
        Weekends = 65,
        ALL = 127
    };
    BOOST_DESCRIBE_NESTED_ENUM(Schedule, None, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Weekdays,
                               Weekends, ALL)

    Schedule m_DataSchedule = Schedule::None;

    Schedule DataSchedule() const { return m_DataSchedule; }
    /// Whether the schedule includes every day of `days`.
    bool IsScheduled(Schedule days) const
    {
        return (static_cast<int>(m_DataSchedule) & static_cast<int>(days)) == static_cast<int>(days);
    }

    BOOST_DESCRIBE_CLASS(ScheduledData, (BaseData), (m_DataSchedule), (), ())
};

#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/rpg_object_data.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

class CharacterObject;
class CurrencyObject;
class EquipableObject;

/// An item that a definition can drop or produce (the hero a training slot yields, the item a
/// loot node carries), named by its definition.
struct Droppable_Item {
    engine::assets::DefinitionRef<RPGObjectData> rpgObjectData;

    virtual ~Droppable_Item() = default;
    const std::string& masterID() const { return rpgObjectData.MasterId(); }

    BOOST_DESCRIBE_CLASS(Droppable_Item, (), (rpgObjectData), (), ())
};

struct Droppable_Character : Droppable_Item {
    std::int32_t currentXP = 0;
    std::int32_t tierLevel = 0;
    std::int32_t awakenlevel = 0;

    /// The definition as a hero, nullptr when it is not one.
    const CharacterObject* _characterMasterData() const;

    BOOST_DESCRIBE_CLASS(Droppable_Character, (Droppable_Item), (currentXP, tierLevel, awakenlevel), (), ())
};

struct Droppable_Gadget : Droppable_Item {
    std::int32_t tierLevel = 0;

    /// The definition as gear, nullptr when it is not gear.
    const EquipableObject* _gadgetData() const;

    BOOST_DESCRIBE_CLASS(Droppable_Gadget, (Droppable_Item), (tierLevel), (), ())
};

/// An item that drops in a random amount.
struct Droppable_StackableItem : Droppable_Item {
    struct StackableDropAmount {
        std::int32_t minRange = 0;
        std::int32_t maxRange = 0;

        /// A whole number from `minRange` up to, not including, `maxRange`.
        int randomAmountInstance() const;

        BOOST_DESCRIBE_CLASS(StackableDropAmount, (), (minRange, maxRange), (), ())
    };

    StackableDropAmount _stackableAmount;
    std::int32_t currentStackableValue = 0;

    /// A fresh random amount on every call.
    virtual int stackableValue() const { return _stackableAmount.randomAmountInstance(); }

    BOOST_DESCRIBE_CLASS(Droppable_StackableItem, (Droppable_Item), (_stackableAmount, currentStackableValue), (), ())
};

struct Droppable_Currency : Droppable_StackableItem {
    const CurrencyObject* _currencyObjectMasterData() const;

    BOOST_DESCRIBE_CLASS(Droppable_Currency, (Droppable_StackableItem), (), (), ())
};

/// Materials are currency definitions.
struct Droppable_Material : Droppable_StackableItem {
    const CurrencyObject* _materialObjectMasterData() const;

    BOOST_DESCRIBE_CLASS(Droppable_Material, (Droppable_StackableItem), (), (), ())
};

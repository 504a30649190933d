#pragma once

#include "game/base/building_upgrade_requirement.h"
#include "game/data/definitions/drop_table.h"
#include "game/data/definitions/rpg_object_data.h"
#include "game/data/save/universal_time_span.h"

#include <string>
#include <vector>

class CharacterObject;

/// One training option of the training centre: what it costs to start and to rush, how long it
/// takes, the centre level it needs and what it yields.
struct TrainingSlotData {
    engine::assets::DefinitionRef<DropTable> _dropTable;
    BuildingUpgradeRequirement_Currency _rerozodeCost;
    BuildingUpgradeRequirement_Currency _goldCost;
    /// Paid in gems by the training window.
    BuildingUpgradeRequirement_Currency _rushCost;
    /// Authored; no flow tests it.
    BuildingUpgradeRequirement_LeveledBuilding _commandCenterRequirement;
    UniversalTimeSpan _trainingDuration;
    std::string _descriptionString;
    engine::assets::PictureKey _displayIcon;
    /// The training centre level the slot needs.
    int _levelRequirement = 0;

    const DropTable* dropTable() const { return _dropTable.Get(); }
    const BuildingUpgradeRequirement_Currency& rerozodeCost() const { return _rerozodeCost; }
    const BuildingUpgradeRequirement_Currency& goldCost() const { return _goldCost; }
    const BuildingUpgradeRequirement_Currency& rushCost() const { return _rushCost; }
    const BuildingUpgradeRequirement_LeveledBuilding& commandCenterRequirement() const
    {
        return _commandCenterRequirement;
    }
    const UniversalTimeSpan& trainingDuration() const { return _trainingDuration; }
    const std::string& descriptionString() const { return _descriptionString; }
    engine::assets::PictureKey displayIcon() const { return _displayIcon; }
    int levelRequirement() const { return _levelRequirement; }
    /// Retired: logs an error and gives none. The hero a claim yields comes from the drop table.
    const CharacterObject* droppableCharacterInstance() const;

    BOOST_DESCRIBE_CLASS(TrainingSlotData, (),
                         (_dropTable, _rerozodeCost, _goldCost, _rushCost, _commandCenterRequirement, _trainingDuration,
                          _descriptionString, _displayIcon, _levelRequirement),
                         (), ())
};

/// A training slot definition, found by master id.
class TrainingSlotObject : public RPGObjectData {
public:
    TrainingSlotData _data;

    const TrainingSlotData& data() const { return _data; }
    std::string descriptionText() const override { return _data.descriptionString(); }
    engine::assets::PictureKey displaySprite() const override { return _data.displayIcon(); }

    BOOST_DESCRIBE_CLASS(TrainingSlotObject, (RPGObjectData), (_data), (), ())
};

/// What a producer or a slot yields, for authored data; no flow reads these.
struct ProducedData {
    BOOST_DESCRIBE_CLASS(ProducedData, (), (), (), ())
};

struct ProducedCharacter : ProducedData {
    engine::assets::DefinitionRef<DropTable> characterDropTable;
    int _xp = 0;
    int _rank = 0;

    int xp() const { return _xp; }
    int rank() const { return _rank; }
    /// Retired: logs an error and gives none.
    const CharacterObject* producedCharacter() const;

    BOOST_DESCRIBE_CLASS(ProducedCharacter, (ProducedData), (characterDropTable, _xp, _rank), (), ())
};

struct ProducedCurrency : ProducedData {
    engine::assets::DefinitionRef<CurrencyObject> _producedCurrency;
    int _amount = 0;

    const CurrencyObject* producedCurrency() const { return _producedCurrency.Get(); }
    int amount() const { return _amount; }

    BOOST_DESCRIBE_CLASS(ProducedCurrency, (ProducedData), (_producedCurrency, _amount), (), ())
};

struct ProducibleData {
    BOOST_DESCRIBE_CLASS(ProducibleData, (), (), (), ())
};

struct ProducibleCharacter : ProducibleData {
    std::vector<ProducedCharacter> _producedCharacters;

    BOOST_DESCRIBE_CLASS(ProducibleCharacter, (ProducibleData), (_producedCharacters), (), ())
};

struct ProducibleCurrency : ProducibleData {
    std::vector<ProducedCurrency> _producedCurrencies;

    BOOST_DESCRIBE_CLASS(ProducibleCurrency, (ProducibleData), (_producedCurrencies), (), ())
};

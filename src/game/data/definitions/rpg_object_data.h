#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/economy_value_data.h"
#include "game/data/definitions/leveled_data.h"

#include <string>

class CardRarityData;

/// Base of the definitions found by master id: heroes, gear, currencies and materials, currency
/// effects and the like. Two definitions are the same thing when their master ids are equal,
/// whatever object holds them.
class RPGObjectData : public engine::assets::DataAsset {
public:
    /// The class of a hero or gadget, which picks its requirement data.
    enum class ObjectClass {
        GenericClass,
        FighterCharacter,
        GoblinCharacter,
        MechCharacter,
        SorcererCharacter,
        FighterGadget,
        GoblinGadget,
        MechGadget,
        SorcererGadget
    };
    BOOST_DESCRIBE_NESTED_ENUM(ObjectClass, GenericClass, FighterCharacter, GoblinCharacter, MechCharacter,
                               SorcererCharacter, FighterGadget, GoblinGadget, MechGadget, SorcererGadget)

    engine::assets::DefinitionRef<::CardRarityData> cardRarityData;
    /// Per level, what selling an owned instance pays.
    LeveledDataList<EconomyValueData> sellData;

    /// The rarity: the stored one here, the display stats' one for heroes and gear. May be nullptr.
    virtual const ::CardRarityData* CardRarityData() const;
    void SetCardRarityData(engine::assets::DefinitionRef<::CardRarityData> value) { cardRarityData = std::move(value); }
    /// The name shown to the player; the master id unless a kind says otherwise.
    virtual std::string displayName() const { return MasterId(); }
    virtual engine::assets::PictureKey displaySprite() const { return {}; }
    virtual std::string descriptionText() const { return {}; }

    /// Both none, or both present with equal master ids.
    static bool Equals(const RPGObjectData* a, const RPGObjectData* b);
    /// The position of the master id in the registry's references, −1 when it has none.
    int Index() const;

    BOOST_DESCRIBE_CLASS(RPGObjectData, (engine::assets::DataAsset), (cardRarityData, sellData), (), ())
};

#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/card_rarity_data.h"

#include <string>
#include <vector>

class CharacterElement;

/// An element: its board tile, icon and colours, and whom it hurts more or less.
class CharacterElement : public engine::assets::DataAsset {
public:
    enum class ElementType { Red, Blue, Green, Yellow, Orange, Purple, Rainbow, Generic };
    BOOST_DESCRIBE_NESTED_ENUM(ElementType, Red, Blue, Green, Yellow, Orange, Purple, Rainbow, Generic)

    struct ElementModifierGroup {
        float damageMultiplier = 1;
        std::vector<engine::assets::DefinitionRef<CharacterElement>> values;

        bool Contains(ElementType type) const;

        BOOST_DESCRIBE_CLASS(ElementModifierGroup, (), (damageMultiplier, values), (), ())
    };

    ElementType element = ElementType::Red;
    std::string displayName;
    /// The board tile type whose matches make heroes of this element attack.
    std::string tileType;
    engine::assets::PictureKey affinityIcon;
    DefinitionColor baseColor;
    DefinitionColor hpFillColor;
    DefinitionColor hpBGColor;
    ElementModifierGroup weakAgainst;
    ElementModifierGroup strongAgainst;
    /// The effect template of a player attack of this element.
    std::string playerAttackVfx;

    /// The damage multiplier against an element: the weak group is asked first, then the strong
    /// group; 1 when neither lists it.
    float GetModifierVS(ElementType type) const;
    bool DoesWeaknessContain(ElementType type) const { return weakAgainst.Contains(type); }
    bool DoesStrongAgainstContain(ElementType type) const { return strongAgainst.Contains(type); }

    BOOST_DESCRIBE_CLASS(CharacterElement, (engine::assets::DataAsset),
                         (element, displayName, tileType, affinityIcon, baseColor, hpFillColor, hpBGColor, weakAgainst,
                          strongAgainst, playerAttackVfx),
                         (), ())
};

/// The mana a hero adds per match, by element, in authored order.
class CharacterManaContributionInterpreter : public engine::assets::DataAsset {
public:
    struct Entry {
        engine::assets::DefinitionRef<CharacterElement> element;
        int mana = 0;

        BOOST_DESCRIBE_CLASS(Entry, (), (element, mana), (), ())
    };

    std::vector<Entry> manaContributionDict;
    int defaultManaContribution = 1;

    /// The table in use: the one set with SetInstance, else the first of the loaded content.
    static const CharacterManaContributionInterpreter* Instance();
    static void SetInstance(const CharacterManaContributionInterpreter* table);

    /// The first entry whose element has the same type; the default when none has.
    int GetManaContribution(const CharacterElement* characterElement) const;

    BOOST_DESCRIBE_CLASS(CharacterManaContributionInterpreter, (engine::assets::DataAsset),
                         (manaContributionDict, defaultManaContribution), (), ())
};

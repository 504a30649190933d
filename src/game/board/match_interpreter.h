#pragma once

#include "engine/assets/data_asset.h"
#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "game/board/shared_lists.h"
#include "game/data/definitions/character_element.h"

#include <functional>
#include <vector>

namespace HalvernCore::Match {
class MatchGrid;
class TileType;
} // namespace HalvernCore::Match

/// The table between board tile types and the battle's elements.
class MatchInterpreterData : public engine::assets::DataAsset {
public:
    struct TileTypeLink {
        engine::assets::DefinitionRef<HalvernCore::Match::TileType> tileType;
        CharacterElement::ElementType element = CharacterElement::ElementType::Red;
        /// The element's definition; may be unset (the wild tile's link).
        engine::assets::DefinitionRef<CharacterElement> characterElement;

        BOOST_DESCRIBE_CLASS(TileTypeLink, (), (tileType, element, characterElement), (), ())
    };

    std::vector<TileTypeLink> _data;

    /// The element of the last link whose type has exactly this mask; Blue when none has.
    CharacterElement::ElementType Get_Element_OfTileType(const HalvernCore::Match::TileType* tileType) const;
    /// The type of the last link of that element; the first link's when none is; nullptr when empty.
    const HalvernCore::Match::TileType* Get_TileType_OfElement(CharacterElement::ElementType elementType) const;
    /// Likewise for the element definition.
    const CharacterElement* Get_CharacterElement(CharacterElement::ElementType elementType) const;

    BOOST_DESCRIBE_CLASS(MatchInterpreterData, (engine::assets::DataAsset), (_data), (), ())
};

/// Turns each chain of a clear into an element and a tile count for the battle, and prices the
/// battle turn's match multiplier with the battle's formula.
class MatchInterpreter : public engine::Component {
public:
    /// One interpreted chain.
    class MatchData {
    public:
        MatchData(CharacterElement::ElementType element, int tileCount) : _element(element), _tileCount(tileCount) {}
        CharacterElement::ElementType element() const { return _element; }
        int tileCount() const { return _tileCount; }

    private:
        CharacterElement::ElementType _element;
        int _tileCount;
    };

    /// The battle's match damage formula: the worth of the turn's first chain and of every later
    /// one, by tile count. Unset parts are worth 0.
    struct DamageFormula {
        std::function<float(int)> GetDamage_FirstMatch;
        std::function<float(int)> GetDamage_SucceedingMatches;
    };

    engine::Ref<HalvernCore::Match::MatchGrid> _matchGrid;
    const MatchInterpreterData* _data = nullptr;
    DamageFormula _matchDamageFormula;
    /// The current battle turn's chains, in the order they were interpreted.
    std::vector<MatchData> totalMatchList;
    float damageMultiplier = 0;

    /// Raised for each chain as it is interpreted, with the number of chains in its clear: the
    /// battle credits the match and queues the heroes of that element.
    engine::Event<const MatchData&, int> onMatchInterpreted;

    static MatchInterpreter* Instance();

    void Try_InterpretMatch(const HalvernCore::Match::ChainList& chains);
    /// Prices totalMatchList; an empty list keeps the last multiplier.
    void ComputeDamage();
    void ClearDamage() { totalMatchList.clear(); }

    CharacterElement::ElementType Get_Element_OfTileType(const HalvernCore::Match::TileType* tileType) const;
    const HalvernCore::Match::TileType* Get_TileType_OfElement(CharacterElement::ElementType elementType) const;
    const CharacterElement* Get_CharacterElement(CharacterElement::ElementType elementType) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

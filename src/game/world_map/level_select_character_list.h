#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/data/save/support_ally.h"

#include <string>
#include <vector>

namespace Brelvik::Tavorin::SupportCharacter {
class SupportCharacterSet;
class SupportCharacterSetPreset;
} // namespace Brelvik::Tavorin::SupportCharacter
class CharacterObject;
class CharacterCardSupport;

/// The support card list of the older level-select display: small cards three to a row, one
/// highlighted at a time.
class LevelSelectCharacterList : public engine::Component {
public:
    static constexpr int MAX_CARDS_PER_ROW = 3;
    static constexpr float CARD_HEIGHT_OFFSET = 10.0f;

    /// The allies shown when none are given.
    const Brelvik::Tavorin::SupportCharacter::SupportCharacterSetPreset* _supportCharacterSetPreset = nullptr;
    float default_Anchored_y = -800.0f;
    /// The scale of each card's face; a layout whose template is drawn at its shown size sets 1.
    float cardScale = 0.3f;
    std::vector<SupportAlly> _supportAllies;
    /// The registered card template (a `CharacterCardSupport` on its root).
    std::string _prefabCharacterCard;
    /// The card template's height, which sizes the list.
    float cardTemplateHeight = 0;
    engine::Ref<engine::Node> _parentRect;
    std::vector<engine::Ref<CharacterCardSupport>> _instances;

    /// Shows these allies, or the preset's without any.
    void Initialize(const Brelvik::Tavorin::SupportCharacter::SupportCharacterSet* supportCharacterSet = nullptr);
    void DeselectAllCards();

    /// The last highlighted card in list order; none when no card is highlighted.
    CharacterCardSupport* activeSupportCharacterCard() const;
    int activeSupportCardIndex() const;
    const SupportAlly* activeSupportAlly() const;
    std::vector<const CharacterObject*> _supportCharacters() const;
    std::vector<std::string> _supportPlayerNames() const;
};

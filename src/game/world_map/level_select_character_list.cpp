/*
 * Shows the support allies as a grid of cards of which the player picks one. Initialize takes the
 * allies from its parameter or from the preset, replaces the old cards with new ones and sizes the
 * parent to fit the rows. The choice is not stored here: each query finds it by asking the cards
 * whether they are selected. Rebuilding the cards therefore also drops the earlier choice.
 */
#include "game/world_map/level_select_character_list.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/card_instance.h"
#include "game/social/support_character_set.h"

#include <spdlog/spdlog.h>

using Brelvik::Tavorin::SupportCharacter::SupportCharacterSet;

void LevelSelectCharacterList::Initialize(const SupportCharacterSet* supportCharacterSet)
{
    spdlog::info("LevelChaarcterList Initialize");
    // A given set wins even when it holds no allies; the preset serves only when the pointer is
    // null, and without a preset the list is empty.
    if (supportCharacterSet) {
        spdlog::info("[Init Support allies from param {}", supportCharacterSet->supportAllies().size());
        _supportAllies = supportCharacterSet->supportAllies();
    } else {
        _supportAllies = _supportCharacterSetPreset
                             ? _supportCharacterSetPreset->supportCharacterSetData().supportAllies()
                             : std::vector<SupportAlly>{};
        spdlog::info("[Init Support allies from Preset {}", _supportAllies.size());
    }
    for (const auto& card : _instances)
        if (card)
            card->Node().Destroy();
    // Cleared ahead of the check below, so a list without a parent or a template ends up with no
    // cards.
    _instances.clear();
    if (!_parentRect || _prefabCharacterCard.empty())
        return;
    for (const SupportAlly& ally : _supportAllies) {
        engine::Node& node = engine::World::Current().Instantiate(_prefabCharacterCard, _parentRect.Get());
        auto* card = node.Get<CharacterCardSupport>();
        // A template without the card component cannot show an ally, so its node is removed again
        // at once.
        if (!card) {
            node.Destroy();
            continue;
        }
        const engine::Ref<LevelSelectCharacterList> self(this);
        const engine::Ref<CharacterCardSupport> cardRef(card);
        // The index passed is the card's place in _instances, since the card is appended only
        // after this call.
        card->Initialize(ally.saveableCharacterData(), static_cast<int>(_instances.size()), cardScale,
                         [self, cardRef](int) {
                             // The tap may come after the list or the card was destroyed; the
                             // tracked references turn it into nothing then.
                             if (!self || !cardRef)
                                 return;
                             // Clearing every card first and marking the tapped one after it
                             // leaves a single choice; in the other order the tapped card would be
                             // cleared too.
                             self->DeselectAllCards();
                             cardRef->ToggleSelected(true);
                         });
        card->SetPlayerOwner(ally.playerDisplayName());
        node.SetActive(true);
        _instances.push_back(cardRef);
    }
    // A partly filled last row still needs its height.
    const int rows = (static_cast<int>(_instances.size()) + MAX_CARDS_PER_ROW - 1) / MAX_CARDS_PER_ROW;
    auto& rect = engine::ui::RectOf(*_parentRect);
    rect.SetSizeDelta({rect.SizeDelta().x, cardTemplateHeight * static_cast<float>(rows) + CARD_HEIGHT_OFFSET});
    // Puts the grid back to its starting height after a refill; the horizontal place is kept.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, default_Anchored_y});
}

void LevelSelectCharacterList::DeselectAllCards()
{
    for (const auto& card : _instances)
        if (card)
            card->ToggleSelected(false);
}

// Searches from the end, so the last selected card would win if several were; -1 means none is
// selected.
int LevelSelectCharacterList::activeSupportCardIndex() const
{
    for (int i = static_cast<int>(_instances.size()) - 1; i >= 0; --i)
        if (const auto& card = _instances[static_cast<std::size_t>(i)]; card && card->isSelected())
            return i;
    return -1;
}

CharacterCardSupport* LevelSelectCharacterList::activeSupportCharacterCard() const
{
    const int index = activeSupportCardIndex();
    return index < 0 ? nullptr : _instances[static_cast<std::size_t>(index)].Get();
}

// The pointer leads into _supportAllies itself, so don't keep it across Initialize, which assigns
// that list anew.
const SupportAlly* LevelSelectCharacterList::activeSupportAlly() const
{
    const int index = activeSupportCardIndex();
    return index < 0 || index >= static_cast<int>(_supportAllies.size())
               ? nullptr
               : &_supportAllies[static_cast<std::size_t>(index)];
}

std::vector<const CharacterObject*> LevelSelectCharacterList::_supportCharacters() const
{
    std::vector<const CharacterObject*> heroes;
    for (const SupportAlly& ally : _supportAllies)
        heroes.push_back(ally.characterObject());
    return heroes;
}

std::vector<std::string> LevelSelectCharacterList::_supportPlayerNames() const
{
    std::vector<std::string> names;
    for (const SupportAlly& ally : _supportAllies)
        names.push_back(ally.playerDisplayName());
    return names;
}

/*
 * Fills two panels with the fixed allies of a preset. Each populate call first has MasterIDManager
 * swap the ids in heldIds for the new ones, and only its callback builds the cards. A fill clears
 * the previous cards, instantiates the prefab under the root, drops instances without the expected
 * component, and finally switches between the content and empty panels. Enabling a panel that has
 * a preset starts this through Init. Disabling gives the held ids back, while the cards stay until
 * the next fill.
 */
#include "game/world_map/level_select_preset_ally_panels.h"

#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/card_instance.h"
#include "game/social/support_character_set.h"
#include "game/tutorials/identifier.h"
#include "game/tutorials/rect_fetcher_register.h"
#include "game/world_map/level_select_loadout_popup.h"
#include "game/world_map/level_select_support_ally_card.h"

#include <string>

namespace {

using Brelvik::Tavorin::SupportCharacter::MockNames;
using Brelvik::Tavorin::SupportCharacter::SupportCharacterSetPreset;

/// A name drawn from the mock names; the ally's own when there are none.
std::string MockName(const std::vector<std::string>& names, const SupportAlly& ally)
{
    // An empty list has no element to index, whatever the draw returns.
    if (names.empty())
        return ally.playerDisplayName();
    // The index relies on Range leaving out its upper bound: with 5 names the draw must fall in 0
    // to 4. Draws are independent, so two cards can get the same name.
    return names[static_cast<std::size_t>(engine::Rng().Range(0, static_cast<int>(names.size())))];
}

/// Names the card for tutorials, and lets them point at it when it carries a register.
void Identify(engine::Node& card, const std::string& id)
{
    // Each component that implements the interface takes the id, not just the first one found.
    for (const auto& component : card.Components())
        if (auto* identifier = dynamic_cast<IIdentifier*>(component.get()))
            identifier->SetId(id);
    if (auto* fetcher = card.Get<RectFetcherRegister>()) {
        // An id already set on the register wins; the generated one only fills a gap. It has to be
        // in place before Register is called.
        if (fetcher->Id().empty()) {
            fetcher->overrideId = true;
            fetcher->id = id;
        }
        fetcher->Register();
    }
}

} // namespace

void LevelSelectSupportPanel::PopulateSupportAllies(bool /*canRefresh*/)
{
    const auto* preset = GameDefinitions::Set().Find<SupportCharacterSetPreset>(m_DebugSupportPresetRef);
    if (!preset)
        return;
    std::vector<std::string> ids = preset->HeroMasterIds();
    // The preset's own id is held along with its heroes', as the callback below keeps a bare
    // pointer to the preset.
    ids.push_back(m_DebugSupportPresetRef);
    // The load may finish after the panel is gone, so the callback tests this reference instead of
    // using a bare pointer to the panel.
    const engine::Ref<LevelSelectSupportPanel> self(this);
    MasterIDManager::ReplaceHeldReferences(heldIds, std::move(ids), this, [self, preset] {
        if (self)
            self->ShowPreset(*preset);
    });
}

void LevelSelectSupportPanel::ShowPreset(const SupportCharacterSetPreset& preset)
{
    ClearPresetCards();
    if (!supportAllyRoot || supportAllyPrefab.empty())
        return;
    const std::vector<std::string> names = MockNames();
    // The made-up names are written into this local list; the preset itself stays as it was.
    std::vector<SupportAlly> allies = preset.supportAllies();
    for (std::size_t i = 0; i < allies.size(); ++i) {
        SupportAlly& ally = allies[i];
        engine::Node& node = engine::World::Current().Instantiate(supportAllyPrefab, supportAllyRoot.Get());
        auto* card = node.Get<CharacterCardSupport>();
        if (!card) {
            node.Destroy();
            continue;
        }
        // The number is the ally's place in the preset, counted from 0, so a skipped instance
        // leaves a gap in the ids.
        Identify(node, identifierPrefix + std::to_string(i));
        // The name must be set before the tap handler copies the ally, so that the popup receives
        // the same name the card shows.
        ally.SetPlayerDisplayName(MockName(names, ally));
        const engine::Ref<LevelSelectSupportPanel> self(this);
        const engine::Ref<CharacterCardSupport> cardRef(card);
        // A tap is a choice like a live card's: the fills still under way compare with it.
        card->Initialize(ally.saveableCharacterData(), static_cast<int>(i), 1.0f, [self, cardRef, ally](int) {
            if (self && cardRef)
                self->SelectSupportAlly(ally, cardRef.Get());
        });
        card->SetPlayerOwner(ally.playerDisplayName());
        node.SetActive(true);
        presetCards.push_back(cardRef);
    }
    SetHasSupportAllyContent(!presetCards.empty());
}

void LevelSelectSupportPanel::ClearPresetCards()
{
    for (const auto& card : presetCards) {
        if (!card)
            continue;
        // Done while the card still exists, so its highlight can be taken off. Only the card is
        // dropped: the chosen ally stays in the shared selection.
        if (SelectedSupportCard() == card.Get())
            SetSelectedSupportCard(nullptr);
        // The new cards take the same ids before these are gone at the frame's end, so these
        // let theirs go now and not again as they go.
        if (auto* fetcher = card->Node().Get<RectFetcherRegister>()) {
            fetcher->Unregister();
            fetcher->unregisterOnDisable = fetcher->unregisterOnDestroy = false;
        }
        card->Node().Destroy();
    }
    presetCards.clear();
}

void LevelSelectSupportPanel::OnEnable()
{
    // The popup fills only the live lists; the fixed allies come each time the panel is shown.
    if (!m_DebugSupportPresetRef.empty())
        Init();
}

void LevelSelectSupportPanel::OnDisable()
{
    // The base gives up the shared choice and its own masterIds. The ids in heldIds are a separate
    // list and are released here, then cleared so that the next fill does not start from ids
    // already given back.
    LevelSelectSupportAllyPanel::OnDisable();
    MasterIDManager::UnloadAddressableReferences(heldIds);
    heldIds.clear();
}

void LevelSelectAllyPanel::PopulateSupportAllies(bool /*canRefresh*/)
{
    if (!m_DebugSupportPreset) {
        ClearAllyCards();
        return;
    }
    const engine::Ref<LevelSelectAllyPanel> self(this);
    MasterIDManager::ReplaceHeldReferences(heldIds, m_DebugSupportPreset->HeroMasterIds(), this, [self] {
        if (self)
            self->ShowPreset();
    });
}

// The preset is read again here and not captured by the callback: if it was taken away while the
// heroes loaded, the old cards go and none are made.
void LevelSelectAllyPanel::ShowPreset()
{
    ClearAllyCards();
    if (!m_DebugSupportPreset || !supportAllyRoot || supportAllyPrefab.empty())
        return;
    const std::vector<std::string> names = MockNames();
    // Each ally is a copy, so renaming it leaves the preset untouched.
    for (SupportAlly ally : m_DebugSupportPreset->supportAllies()) {
        engine::Node& node = engine::World::Current().Instantiate(supportAllyPrefab, supportAllyRoot.Get());
        auto* card = node.Get<LevelSelectSupportAllyCard>();
        if (!card) {
            node.Destroy();
            continue;
        }
        ally.SetPlayerDisplayName(MockName(names, ally));
        card->supportAllyPanel = this;
        card->Init(ally);
        node.SetActive(true);
        allyCards.emplace_back(card);
    }
    SetHasSupportAllyContent(!allyCards.empty());
}

// Needs no care for the shared choice, which holds cards of another type. An entry may be empty
// when its card was destroyed elsewhere.
void LevelSelectAllyPanel::ClearAllyCards()
{
    for (const auto& card : allyCards)
        if (card)
            card->Node().Destroy();
    allyCards.clear();
}

void LevelSelectAllyPanel::OnEnable()
{
    if (m_DebugSupportPreset)
        Init();
}

void LevelSelectAllyPanel::OnDisable()
{
    LevelSelectSupportAllyPanel::OnDisable();
    MasterIDManager::UnloadAddressableReferences(heldIds);
    heldIds.clear();
}

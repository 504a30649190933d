/*
 * Opens the details of one map node's level and starts its battle, paying from the account data
 * held on the device. Initialize finds the level, hands it to the panels and asks for the support
 * heroes' definitions; the ally cards are filled when those arrive. Closing runs the scale-down
 * animation, whose end deactivates the node, and OnDisable then gives the definitions back.
 * UI_StartBattle relies on the level kept by Initialize and writes level, party and ally to the
 * shared game data before it asks for the battle scene.
 */
#include "game/world_map/level_select_display.h"

#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/animation/generic_animation.h"
#include "game/core/popups/message_box_popup.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/party_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/heroes/loaded_party.h"
#include "game/heroes/loadout_display.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/scene_transition.h"
#include "game/social/support_character_set.h"
#include "game/world_map/level_select_chapter_data.h"
#include "game/world_map/level_select_character_list.h"
#include "game/world_map/level_select_enemy_affinity.h"
#include "game/world_map/level_select_node.h"
#include "game/world_map/level_select_node_3d.h"

#include <utility>

namespace {

// Tries the flat and then the raised node type, as each has its own level accessor. Another kind
// of node gives null, which shows a cost of 0 and makes UI_StartBattle return at once.
const LevelData* LevelOf(const LevelSelectNode& node)
{
    if (const auto* flat = dynamic_cast<const LevelSelectNode2D*>(&node))
        return flat->LevelData();
    if (const auto* raised = dynamic_cast<const LevelSelectNode3D*>(&node))
        return raised->LevelData();
    return nullptr;
}

} // namespace

std::string LevelSelectDisplay::resourceCost() const
{
    return std::to_string(level ? level->StaminaCost() : 0);
}

// A level costing 6 reads "Start battle x6"; with no level the text ends in x0.
std::string LevelSelectDisplay::startButtontext() const
{
    return "Start battle x" + resourceCost();
}

// Adds up heights only, with no spacing between parts: children 200 and 350 high give 550. Empty
// references are skipped, and the width is 0 without a scrolling transform.
glm::vec2 LevelSelectDisplay::totalChildSize() const
{
    glm::vec2 size{_scrollingRectTransform ? _scrollingRectTransform->LocalRect().width : 0.0f, 0.0f};
    for (const auto& child : _childRectTransforms)
        if (child)
            size.y += child->LocalRect().height;
    return size;
}

void LevelSelectDisplay::Initialize(LevelSelectNode& levelNode)
{
    // The handler outlives this call, so it holds a tracked reference and does nothing once the
    // display is gone.
    const engine::Ref<LevelSelectDisplay> self(this);
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self] {
        if (self)
            self->BackButtonEvent();
    });
    node = &levelNode;
    level = LevelOf(levelNode);
    if (_chapterAndLevelData)
        _chapterAndLevelData->Initialize(&levelNode);
    if (_enemyAffinity)
        _enemyAffinity->Initialize(level);
    if (_enemyPower)
        _enemyPower->Initialize(level);
    if (_resourceCostLabel)
        _resourceCostLabel->SetText(startButtontext());
    Node().SetActive(true);
    // The party of the coming battle is the current saved party, which the display loads.
    if (_playerLoadoutDisplay)
        _playerLoadoutDisplay->LoadData();
    if (_supportCharacterList)
        ShowSupportAllies();
    if (_scaleUpAnim)
        _scaleUpAnim->PlayAnim(0);
    if (_scaleDownAnim) {
        // Initialize runs for each node opened, so the old handler is cleared first; otherwise the
        // finish handler would pile up. This drops listeners added by others as well.
        _scaleDownAnim->onEndAnim.Clear();
        _scaleDownAnim->onEndAnim.Add(this, &LevelSelectDisplay::OnScaleDownAnimFinish);
    }
}

void LevelSelectDisplay::ShowSupportAllies()
{
    // The cards show the heroes' portraits, so their definitions come in first.
    const auto* preset = _supportCharacterList->_supportCharacterSetPreset;
    // The display or its list may be gone by the time the definitions arrive, so both are checked
    // before the cards are built.
    const engine::Ref<LevelSelectDisplay> self(this);
    MasterIDManager::ReplaceHeldReferences(heldIds, preset ? preset->HeroMasterIds() : std::vector<std::string>{}, this,
                                           [self] {
                                               if (self && self->_supportCharacterList)
                                                   self->_supportCharacterList->Initialize();
                                           });
}

void LevelSelectDisplay::OnDisable()
{
    // The ids are unloaded before the list is emptied, because the list is the record of what is
    // held. Once it is empty, a second disable has no ids left to release.
    MasterIDManager::UnloadAddressableReferences(heldIds);
    heldIds.clear();
}

void LevelSelectDisplay::BackButtonEvent()
{
    // An animation on an inactive node is not played; the display is hidden directly instead.
    // Otherwise hiding waits for the end handler that Initialize registered.
    if (_scaleDownAnim && _scaleDownAnim->Node().ActiveInHierarchy())
        _scaleDownAnim->PlayAnim(0);
    else
        OnScaleDownAnimFinish();
}

void LevelSelectDisplay::OnScaleDownAnimFinish()
{
    Node().SetActive(false);
}

void LevelSelectDisplay::UI_Back()
{
    const engine::Ref<LevelSelectDisplay> self(this);
    AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [self] {
        if (self)
            self->BackButtonEvent();
    });
}

void LevelSelectDisplay::UpdateSize()
{
    // The width delta is kept and only the height follows the children. The scroll position is
    // relative to the content height, so it is set after the resize.
    if (_scrollingRectTransform) {
        const glm::vec2 size = totalChildSize();
        _scrollingRectTransform->SetSizeDelta({_scrollingRectTransform->SizeDelta().x, size.y});
    }
    if (_scrollRect)
        _scrollRect->SetVerticalNormalizedPosition(1);
}

void LevelSelectDisplay::UI_StartBattle()
{
    if (!level)
        return;
    auto& hub = RPGGameData::Instance();
    auto& account = hub.AccountData();
    const std::string energy = _missionResourceCost ? _missionResourceCost->MasterId() : std::string();
    // A balance equal to the cost is enough: with a cost of 6, 6 starts the battle and 5 shows the
    // message with nothing spent or written.
    if (account.GetSaveableCurrencyCurrentValue(energy) < level->StaminaCost()) {
        MessageBoxPopup::CreateOk("INSUFFICIENT ENERGY", "You need more energy to play!", "Ok").Show();
        return;
    }
    // No later step here refuses the start or pays the energy back, so every check has to stay
    // above this line.
    account.ConsumeResource(energy, level->StaminaCost(), false);
    if (_playerLoadoutDisplay)
        hub.SetActivePlayerParty(
            std::shared_ptr<const PartyObject>(_playerLoadoutDisplay->loadedParty().ToPartyObject()));
    hub.SetLevelData(level);
    // The ally is copied by value, so the hub does not depend on the card list. With no
    // highlighted card the hub's ally is cleared, and one from an earlier battle is not carried
    // along.
    const SupportAlly* ally = _supportCharacterList ? _supportCharacterList->activeSupportAlly() : nullptr;
    hub.activeSupportAlly = ally ? std::optional<SupportAlly>(*ally) : std::nullopt;
    SceneTransition::LoadScene(battleScene, engine::LoadMode::Single, 0.5f);
}

/*
 * Closes the open unit panels on a tap by listening to the Button on its own node while enabled.
 * Inside a battle the manager does the closing; otherwise both panels are told to hide here and
 * the button switches itself off.
 */
#include "game/battle_view/hud/hide_info_overlay_button.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle_view/hud/character_info_ui.h"

void HideInfoOverlayButton::OnEnable()
{
    if (auto* button = Node().Get<engine::ui::Button>())
        button->onClick.Add(this, &HideInfoOverlayButton::Pressed);
}

void HideInfoOverlayButton::OnDisable()
{
    // Pairs with OnEnable, so enabling the node again does not register the handler twice.
    if (auto* button = Node().Get<engine::ui::Button>())
        button->onClick.Remove(this, &HideInfoOverlayButton::Pressed);
}

void HideInfoOverlayButton::Pressed()
{
    if (RPGGameManager* battle = RPGGameManager::Instance()) {
        battle->HideInfoOverlay();
        return;
    }
    // Without a battle (a gallery) the panels close themselves.
    if (auto* panel = CharacterAllInfoUI_Player::Instance())
        panel->Hide(0.5f);
    if (auto* panel = CharacterAllInfoUI_Enemy::Instance())
        panel->Hide(0.5f);
    Node().SetActive(false);
}

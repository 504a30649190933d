/*
 * Drives the failure screen's revive buttons. A click asks the battle's ReviveHandler whether this
 * kind of revive is possible, then starts it or opens a message box, and writes the label again
 * from the handler. ReviveHandlerUI repeats that label refresh for its buttons when it is enabled
 * and when the battle ends without being completed.
 */
#include "game/battle_view/results/revive_button.h"

#include "engine/flow/machine.h"
#include "engine/render/textures.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle/manager/revive_handler.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/hub/shop_focus.h"
#include "game/shell/scene_transition.h"

void ReviveButton::Start()
{
    if (_button)
        _button->onClick.Add(this, &ReviveButton::OnClicked);
    Initialize();
}

void ReviveButton::Initialize()
{
    const ReviveHandler* handler = ReviveHandler::Instance();
    if (!_reviveCostLabel)
        return;
    // Without a handler there is no revive to price: the label is blanked here, and OnClicked
    // returns without doing anything.
    if (!handler) {
        _reviveCostLabel->SetText("");
        return;
    }
    switch (_reviveButtonType) {
    case ReviveButtonType::Gems:
        _reviveCostLabel->SetText(engine::ToText(handler->costToReviveWithGems(), "N0"));
        break;
    case ReviveButtonType::Ads:
        // Either condition is enough, so a revive still under way already reads "Ad Used", even
        // before the advert revive counts as used.
        _reviveCostLabel->SetText(handler->adRevivesUsed() || handler->isReviving() ? "Ad Used" : "Watch");
        break;
    }
}

void ReviveButton::OnClicked()
{
    ReviveHandler* handler = ReviveHandler::Instance();
    if (!handler)
        return;
    if (_reviveButtonType == ReviveButtonType::Ads) {
        if (!handler->canReviveWithAds())
            MessageBoxPopup::CreateOk("Notice", "You already watch an ad.", "Ok").Show();
        else
            handler->TryRevive_Ads();
    } else if (handler->canReviveWithGems()) {
        handler->TryRevive_Gems();
    } else {
        OfferGems();
    }
    // The attempt may have changed the handler's state, for example to reviving, so the label is
    // read from it again.
    Initialize();
}

// Called from OnClicked after its own null check, which is why the handler is used here without
// another one.
void ReviveButton::OfferGems()
{
    const int price = ReviveHandler::Instance()->costToReviveWithGems();
    MessageBoxPopup::CreateOkCancel("Notice", "You don't have enough Gems.\nWould you like to purchase more?", "Yes",
                                    "Cancel")
        .AddIcon(engine::render::Textures::Sprite("art/icons/gem"), NumberFormatter::ToRPGNumber(price, 0), true)
        .AddCallbacks({},
                      [](MessageBoxPopup::ButtonType answer) {
                          if (answer != MessageBoxPopup::ButtonType::Yes_Ok)
                              return;
                          // The destination is stored in the hub before the scene changes, so that
                          // the main menu can open on the shop's gem section. Any answer but Yes
                          // leaves the player on the failure screen.
                          RPGGameData& hub = RPGGameData::Instance();
                          hub.navigationMenuState = NavigationMenuState::Shop;
                          hub.shopTabToFocus = ShopTab::Currency;
                          hub.shopSectionToFocus = ShopSection::Gem;
                          engine::flow::Broadcast("OnShopBtn");
                          SceneTransition::LoadScene("MainMenu", engine::LoadMode::Single, 0.5f);
                      },
                      {})
        .Show();
}

void ReviveHandlerUI::Awake()
{
    // Registered from Awake to OnDestroy rather than by enabling, so a game over also reaches this
    // component while it is disabled. The removal matters because the event would otherwise keep
    // pointing at a destroyed object.
    RPGGameManager::onGameOver().Add(this, &ReviveHandlerUI::OnGameOver);
}

void ReviveHandlerUI::OnDestroy()
{
    RPGGameManager::onGameOver().Remove(this, &ReviveHandlerUI::OnGameOver);
}

void ReviveHandlerUI::OnGameOver(bool completed)
{
    if (!completed)
        UpdateButtonUI();
}

void ReviveHandlerUI::UpdateButtonUI()
{
    for (const auto& button : _reviveButtons)
        if (button)
            button->Initialize();
}

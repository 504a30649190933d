/*
 * Fills sidebar buttons from their data and shows the menu in its coloured or monochrome look. The
 * menu registers itself on waking, so Instance is useful only after that, and a menu that wakes
 * later takes the place.
 */
#include "game/core/ui/sidebar_menu.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/definitions/sidebar_data.h"
#include "game/data/hub/rpg_game_data.h"

namespace {

engine::Static<engine::Ref<SidebarMenu>> instance;

} // namespace

void SidebarMenuButton::Initialize()
{
    if (!_sidebarData)
        return;
    const auto sprite = _sidebarData->displaySprite();
    // Without a sprite the image keeps what it shows; the label is set either way.
    if (_displayImage && !sprite.Empty())
        _displayImage->SetSprite(engine::render::Textures::Sprite(sprite.key));
    if (_displayLabel)
        _displayLabel->SetText(_sidebarData->displayName());
}

SidebarMenu* SidebarMenu::Instance()
{
    return instance->Get();
}

void SidebarMenu::Awake()
{
    *instance = engine::Ref<SidebarMenu>(this);
    ToggleUISet();
}

void SidebarMenu::ToggleVisible(bool val)
{
    Node().SetActive(val);
}

void SidebarMenu::ToggleUISet()
{
    // The setting is read at each call, so a later change shows only after another call.
    const bool colored = RPGGameData::Instance().USE_COLORED_UI;
    if (_uiSet_Colored)
        _uiSet_Colored->SetActive(colored);
    if (_uiSet_Monochrome)
        _uiSet_Monochrome->SetActive(!colored);
}

void SidebarMenu::UpdateNavigationButtons()
{
    for (const auto& button : _sidebarButtons)
        if (button)
            button->Initialize();
}

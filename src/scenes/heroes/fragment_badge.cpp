/*
 * Adds the dot as a child of the button and puts the component that drives it on the button
 * itself, handing it the dot and the full list of CompositeMaterialData definitions.
 */
#include "scenes/heroes/fragment_badge.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/heroes/character_fragments.h"
#include "scenes/kit/theme.h"

namespace scenes {

void AddFragmentBadge(engine::Node& button)
{
    namespace ui = engine::ui;
    // Beside the tab's icon, clear of its caption whether the tab is lifted or not.
    engine::Node& dot = button.AddChild("FragmentBadge");
    ui::RectOf(dot).Place({0.5f, 1}, {36, 36}, {46, -40}, {0.5f, 0.5f});
    auto& mark = dot.Add<ui::Image>();
    mark.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
    mark.SetColor(theme::danger);
    // The dot must not catch taps meant for the button under it.
    mark.SetRaycastTarget(false);
    auto& badge = button.Add<FragmentAvailableNotification>();
    badge.notificationIcon = engine::Ref<engine::Node>(&dot);
    // The list is copied once, here, so the definitions must be loaded before the badge is added.
    const auto recipes = GameDefinitions::Set().All<CompositeMaterialData>();
    badge.compositeMaterialDataList = {recipes.begin(), recipes.end()};
}

} // namespace scenes

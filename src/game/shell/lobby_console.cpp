/*
 * Fills the lobby console from the account and the current party. Nothing is watched here: a new
 * level or a changed party shows only after another Refresh. The lights are built anew each time,
 * and `lit` is refilled in the same loop, which keeps it in the row's order.
 */
#include "game/shell/lobby_console.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/definitions/character_element.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"

#include <algorithm>
#include <glm/common.hpp>
#include <set>

void LobbyConsole::Refresh()
{
    ShowLevel();
    ShowElements();
}

void LobbyConsole::ShowLevel()
{
    const auto& data = RPGGameData::Instance();
    if (levelText)
        levelText->SetText("Lv " + std::to_string(data.currentLevel()));
    if (experienceFill) {
        // The progress becomes the right anchor, so 0.25 fills a quarter of the bar's width; a
        // value above 1 would run past its end. The zero size delta makes the fill match its
        // anchors exactly.
        const float progress = glm::clamp(data.currentProgressToNextLevel(), 0.0f, 1.0f);
        auto& rect = engine::ui::RectOf(*experienceFill);
        rect.SetAnchors({0, 0}, {progress, 1});
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        experienceFill->SetActive(progress > 0.001f);
    }
}

void LobbyConsole::ShowElements()
{
    if (!elementRow)
        return;
    const auto& account = RPGGameData::Instance().AccountData();
    // A set, so two heroes of one element count once. A hero that is not owned, has no definition
    // or has no element adds nothing.
    std::set<std::string> inParty;
    // The heroes' definitions are read from the set itself: a hero's downloadable art need not be loaded.
    if (auto party = account.partySaveData.CurrentSelectedParty())
        for (const auto& id : party->saveableCharacters.idList)
            if (auto hero = account.inventorySaveData.ownedCharacters.FindSavableCharacterData(id))
                if (const auto* definition = GameDefinitions::Set().Find<CharacterObject>(hero->masterID);
                    definition && definition->Element())
                    inParty.insert(definition->Element()->MasterId());
    // The old lights go first, or each Refresh would add another full row.
    for (const auto& child : elementRow->Children())
        child->Destroy();
    lit.clear();
    for (const CharacterElement* element : GameDefinitions::Set().All<CharacterElement>()) {
        engine::Node& light = elementRow->AddChild(element->MasterId());
        auto& rect = engine::ui::RectOf(light);
        rect.Place({0.5f, 0.5f}, {lightSize, lightSize});
        auto& layout = light.Add<engine::ui::LayoutElement>();
        layout.SetPreferredWidth(lightSize);
        layout.SetPreferredHeight(lightSize);
        auto& image = light.Add<engine::ui::Image>();
        image.SetSprite(engine::render::Textures::Sprite("art/ui/circle"));
        image.SetRaycastTarget(false);
        engine::Color color = element->baseColor.ToColor();
        // An unlit light keeps its hue and only fades: with the default share, an alpha of 1
        // becomes 0.22 and an alpha of 0.5 becomes 0.11.
        const bool on = inParty.contains(element->MasterId());
        if (on)
            lit.push_back(element->MasterId());
        else
            color.a *= unlitAlpha;
        image.SetColor(color);
    }
}

/*
 * Lists the mission's non-stacking loot once, when the screen starts, by making a row from the
 * template for each item in the stored result. The row counter names the rows and also decides
 * whether the empty marker shows. The continue button hands over to MissionRewards to leave the
 * battle.
 */
#include "game/battle_view/results/mission_loot_screen.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/manager/mission_rewards.h"
#include "game/battle/rewards/rpg_mission_result_data.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/droppable_item_object.h"

#include <fmt/format.h>

void MissionLootScreen::Start()
{
    const auto& record = MissionRewards::missionResult();
    if (record && record->nonstackingLoot && listParent) {
        for (const auto& item : *record->nonstackingLoot) {
            if (!item)
                continue;
            engine::Node& node = engine::World::Current().Instantiate(rowTemplate, listParent.Get());
            // Counted as soon as the node exists, so a template without a MissionLootRow still
            // counts as a row and keeps the empty marker hidden.
            node.SetName(fmt::format("LootRow{}", rows++));
            auto* row = node.Get<MissionLootRow>();
            if (!row)
                continue;
            const RPGObjectData* definition = item->masterID.Get();
            if (row->nameLabel)
                row->nameLabel->SetText(definition ? definition->displayName() : item->masterID.MasterId());
            if (row->amountLabel)
                row->amountLabel->SetText("x" + NumberFormatter::ToRPGNumber(item->amount, 0));
            if (row->icon) {
                const auto picture = item->displaySprite();
                // An item without a picture hides the icon's node, so the template's own image
                // does not show in its place.
                row->icon->Node().SetActive(!picture.Empty());
                if (!picture.Empty())
                    row->icon->SetSprite(engine::render::Textures::Sprite(picture.key));
            }
        }
    }
    // A missing result, an absent loot list and an unset list parent all add no rows, just like an
    // empty list.
    if (emptyMarker)
        emptyMarker->SetActive(rows == 0);
}

void MissionLootScreen::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "ContinueButton")
        MissionRewards::ExitGame();
}

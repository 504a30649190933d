/*
 * Fills one entry of the dungeon list and answers its tap. InitValues stores a copy of the dungeon
 * and the tap action, then draws the labels, pass count and pictures. OnClick asks the enclosing
 * DungeonWindow whether the day is over, and runs the stored action only if it is not.
 */
#include "game/world_map/dungeons/dungeon_item.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/world_map/dungeons/dungeon_window.h"

#include <algorithm>

bool DungeonItem::ended() const
{
    // An item outside a DungeonWindow counts as not ended, so its tap still runs the action.
    const DungeonWindow* window = Node().GetInParent<DungeonWindow>(true);
    return window != nullptr && window->DungeonDayEnded();
}

void DungeonItem::Awake()
{
    if (button)
        button->onClick.Add(this, &DungeonItem::OnClick);
}

void DungeonItem::InitValues(const DungeonData& dungeonData, std::function<void()> action,
                             DungeonData::Difficulty difficulty)
{
    // The copy comes first because ShowPassCount and SetDungeonSprite read _dungeonData, not the
    // parameter.
    _dungeonData = dungeonData;
    onClick = std::move(action);
    if (dangeonNameLabel)
        dangeonNameLabel->SetText(dungeonData.dungeonName);
    if (dangeonDifficultyLabel)
        dangeonDifficultyLabel->SetText(engine::Format(" ({0})", DungeonData::DifficultyName(difficulty)));
    ShowPassCount();
    if (keyImage)
        if (const CurrencyObject* pass = dungeonData.keyObject(); pass && !pass->displaySprite().Empty())
            keyImage->SetSprite(engine::render::Textures::Sprite(pass->displaySprite().key));
    SetDungeonSprite(difficulty);
    Node().SetActive(true);
}

void DungeonItem::ShowPassCount()
{
    const int owned = RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue(_dungeonData.keyObjectID);
    if (keyCost)
        keyCost->SetText(
            engine::Format("<size=35>{0}</size>/{1}", NumberFormatter::ToRPGNumber(owned, 0), DungeonData::MaxKey));
}

// Extreme shares the Hard picture, since the tier is capped at 2. Exp gives 0 to 2 and GoldRush 3
// to 5, so GoldRush on Extreme is 2 + 3 = 5. Affinity ignores the tier: schedule 36 (Tuesday and
// Friday) gives 7, and weekend-only 65 gives 11.
int DungeonItem::SpriteIndex(const DungeonData& dungeonData, DungeonData::Difficulty difficulty)
{
    const int tier = std::min(static_cast<int>(difficulty), 2);
    switch (dungeonData.dungeonType) {
    case DungeonData::DungeonType::Exp:
        return tier;
    case DungeonData::DungeonType::GoldRush:
        return tier + 3;
    case DungeonData::DungeonType::Afinity:
        break;
    }
    // The affinity dungeons are told apart by the first weekday they open on.
    using Day = DungeonData::Schedule;
    constexpr Day weekdays[] = {Day::Monday, Day::Tuesday, Day::Wednesday, Day::Thursday, Day::Friday};
    for (int i = 0; i < 5; ++i)
        if ((dungeonData.schedule & static_cast<int>(weekdays[i])) != 0)
            return 6 + i;
    return 11;
}

void DungeonItem::SetDungeonSprite(DungeonData::Difficulty difficulty)
{
    // SpriteIndex stays within 0 to 11 for the declared difficulties, which matches the 12 sprite
    // keys; a new picture group must grow both.
    const auto& key = dungeonTypeSprites[static_cast<std::size_t>(SpriteIndex(_dungeonData, difficulty))];
    if (dangeonImage && !key.empty())
        dangeonImage->SetSprite(engine::render::Textures::Sprite(key));
}

void DungeonItem::OnClick()
{
    // The day is checked at the tap, not when the item is filled, because the list may stay open
    // past the day's end.
    if (ended()) {
        MessageBoxPopup::CreateOk("DUNGEON ENDED", "Dungeon has Ended.", "Ok").Show();
        return;
    }
    if (onClick)
        onClick();
}

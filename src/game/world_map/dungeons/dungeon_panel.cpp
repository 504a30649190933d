/*
 * Shows the details of a chosen dungeon and holds its assets meanwhile. DungeonPanel::Show starts
 * a chain: load the level, then the definitions its battle needs, then Fill the widgets and turn
 * the node on. Each step waits for the one before, because the definition ids come from the loaded
 * level. Closing runs through BackButtonEvent, and OnDisable releases what was loaded.
 * DungeonUI_Schedule draws the week row, and DungeonUI_EnemyIntel shows a power and an element.
 */
#include "game/world_map/dungeons/dungeon_panel.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/shell/app_event_listener.h"
#include "game/world_map/dungeons/daily_mission_manager.h"
#include "game/world_map/dungeons/dungeon_window.h"
#include "game/world_map/level_select_enemy_panel.h"

#include <map>

void DungeonUI_Schedule::InitValues(int scheduleMask)
{
    // Index and bit run together from Sunday at 0. Mask 34 turns off objects 1 and 5, Monday and
    // Friday, and turns on the rest.
    for (std::size_t day = 0; day < scheduleCheckList.size(); ++day)
        if (scheduleCheckList[day])
            scheduleCheckList[day]->SetActive((scheduleMask & (1 << day)) == 0);
}

void DungeonUI_EnemyIntel::InitValues(int enemyTeamPower, CharacterElement::ElementType elementType)
{
    if (enemyTeamPowerLabel)
        enemyTeamPowerLabel->SetText(std::to_string(enemyTeamPower));
    if (!elementTypeImage)
        return;
    // The first definition that matches and has an icon wins. If none does, the image keeps its
    // current sprite.
    for (const CharacterElement* element : GameDefinitions::Set().All<CharacterElement>())
        if (element->element == elementType && !element->affinityIcon.Empty()) {
            elementTypeImage->SetSprite(engine::render::Textures::Sprite(element->affinityIcon.key));
            return;
        }
}

const CharacterElement* DungeonUI_EnemyIntel::MainElement(const ::LevelData& level)
{
    // A vector keeps the elements in the order they are first seen, and the strict comparison
    // below relies on that for ties. Three enemies of one element, then two and one of another,
    // count 3 and 3, and the first stays best.
    std::vector<std::pair<const CharacterElement*, int>> counts;
    for (const auto& [enemy, count] : level.GetAllUniqueEnemyObjectWithCount()) {
        const CharacterElement* element = enemy ? enemy->Element() : nullptr;
        if (!element)
            continue;
        auto found = std::ranges::find(counts, element, &std::pair<const CharacterElement*, int>::first);
        if (found == counts.end())
            counts.emplace_back(element, count);
        else
            found->second += count;
    }
    const CharacterElement* best = nullptr;
    int most = 0;
    for (const auto& [element, count] : counts)
        if (count > most) {
            best = element;
            most = count;
        }
    return best;
}

void DungeonPanel::Show(const DungeonData& dungeonData)
{
    levelDataID = dungeonData.levelDataID;
    // Loading may outlast the panel, so the callbacks hold a Ref and test it before use. They
    // capture the dungeon by value because the caller's reference may be gone by then.
    const engine::Ref<DungeonPanel> self(this);
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self] {
        if (self)
            self->BackButtonEvent();
    });
    DungeonData::LoadLevel(levelDataID, this, [self, dungeonData] {
        if (self)
            self->OnLevelLoaded(dungeonData);
    });
}

void DungeonPanel::OnLevelLoaded(const DungeonData& dungeonData)
{
    const ::LevelData* level = dungeonData.levelData();
    // The ids are kept in the member so that OnDisable can release the same set that is requested
    // here. Without a level the set is empty.
    masterIds = level ? DailyMissionManager::BattleMasterIds(*level) : std::vector<std::string>{};
    const engine::Ref<DungeonPanel> self(this);
    MasterIDManager::LoadAddressableReferences(masterIds, this, [self, dungeonData] {
        if (self)
            self->Fill(dungeonData);
    });
}

void DungeonPanel::Fill(const DungeonData& dungeonData)
{
    if (dungeonName)
        dungeonName->SetText(dungeonData.dungeonName);
    if (description)
        description->SetText(dungeonData.description);
    auto& hub = RPGGameData::Instance();
    // Opening a dungeon drops the support ally held in the shared hub, so one set earlier does not
    // carry over.
    hub.activeSupportAlly.reset();
    if (schedule) {
        schedule->Node().SetActive(dungeonData.showSchedule);
        if (dungeonData.showSchedule)
            schedule->InitValues(dungeonData.schedule);
    }
    if (enemyIntel) {
        const ::LevelData* level = dungeonData.levelData();
        // The intel needs both the dungeon's flag and a loaded level; otherwise its node is hidden
        // and Initialize is not called.
        enemyIntel->Node().SetActive(dungeonData.showEnemyIntel && level != nullptr);
        if (dungeonData.showEnemyIntel && level != nullptr)
            enemyIntel->Initialize(level);
    }
    if (keyIcon)
        if (const CurrencyObject* pass = dungeonData.keyObject(); pass && !pass->displaySprite().Empty())
            keyIcon->SetSprite(engine::render::Textures::Sprite(pass->displaySprite().key));
    ShowPassCount(dungeonData);
    // The node is turned on last, so the panel appears with its texts and pictures already set.
    Node().SetActive(true);
}

void DungeonPanel::ShowPassCount(const DungeonData& dungeonData)
{
    const int owned = RPGGameData::Instance().AccountData().GetSaveableCurrencyCurrentValue(dungeonData.keyObjectID);
    if (keyCostLabel)
        keyCostLabel->SetText(
            engine::Format("Start {0}/{1}", NumberFormatter::ToRPGNumber(owned, 0), DungeonData::MaxKey));
}

// Closing goes through the listener rather than calling BackButtonEvent directly, so the entry
// made in Show is used up along with it.
void DungeonPanel::Hide()
{
    const engine::Ref<DungeonPanel> self(this);
    AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [self] {
        if (self)
            self->BackButtonEvent();
    });
}

void DungeonPanel::BackButtonEvent()
{
    Node().SetActive(false);
    // The back key closes the details too, and must not leave the screen with neither view.
    if (const DungeonWindow* window = Node().GetInParent<DungeonWindow>(true))
        if (engine::Node* list = window->DungeonMainPanel())
            list->SetActive(true);
}

void DungeonPanel::OnDisable()
{
    MasterIDManager::UnloadAddressableReferences(masterIds);
    // Clearing the list keeps a later disable from releasing the same definitions again.
    masterIds.clear();
    if (!levelDataID.empty())
        DungeonData::UnloadLevel(levelDataID);
}

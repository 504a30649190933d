/*
 * Leads a new player through the first levels of the first region, then gets out of the way. While
 * enabled, a single handler holds two hooks: one at the initial scene load, which picks the first
 * uncleared level, and one at the result screen, which goes on to the second level or ends the
 * prologue. Either leads to a chain of loads that ends in the battle scene, or to a cleanup that
 * runs the default routine and destroys the handler. The loads call back later, so their callbacks
 * test that the handler still exists. Small menu components read the same completion state.
 */
#include "game/tutorials/sequences/prologue_handler.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle_view/results/rpg_mission_result_canvas_manager.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/party_object.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/level_save_data.h"
#include "game/data/save/region_save_data.h"
#include "game/shell/cdn_loader.h"
#include "game/shell/scene_transition.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/sequences/cutscene_manager.h"
#include "game/tutorials/sequences/scripted_sequence_data.h"

#include <algorithm>

namespace KTR::Sequencing {

namespace {

struct PrologueState {
    engine::Ref<PrologueHandler> instance;
};

engine::Static<PrologueState> prologue;

// An index past the end gives null: with a single region on record, index 1 has no region. Callers
// must test the result.
std::shared_ptr<RegionSaveData> RegionAt(std::size_t index)
{
    const auto& regions = RPGGameData::Instance().AccountData().campaignData.regionSaveDataList;
    return index < regions.size() ? regions[index] : nullptr;
}

// A negative count means the level has not been won yet; zero and above count as cleared.
bool IsCleared(const LevelSaveData& level)
{
    return level.lowestTurnCount >= 0;
}

bool TutorialsOn()
{
    return KTR::Tutorials::GlobalSettings::IsEnabled();
}

} // namespace

PrologueHandler* PrologueHandler::Instance()
{
    return prologue->instance.Get();
}

std::shared_ptr<RegionSaveData> PrologueHandler::PrologueRegion()
{
    return RegionAt(0);
}

std::shared_ptr<RegionSaveData> PrologueHandler::AlphaRegion()
{
    return RegionAt(1);
}

// A missing region counts as completed, so the menu components leave their elements alone when
// there is no record to go by.
bool PrologueHandler::IsPrologueCompleted()
{
    const auto region = PrologueRegion();
    return !region || region->IsRegionComplete();
}

// Narrower than the opposite of IsPrologueCompleted: tutorials must be on and some level must be
// uncleared. HandleLoadInitialScene decides by the same tests, so a change to one needs the same
// change in the other.
bool PrologueHandler::IsProloguePending()
{
    const auto region = PrologueRegion();
    if (!TutorialsOn() || !region || region->IsRegionComplete())
        return false;
    return std::ranges::any_of(region->levelSaveDataList,
                               [](const auto& level) { return level && !IsCleared(*level); });
}

void PrologueHandler::Awake()
{
    if (prologue->instance && prologue->instance.Get() != this) {
        // Tells OnEnable and OnDisable to keep away from the hooks. Without it, the second
        // handler's OnDisable would empty the hooks the first one still needs.
        duplicate = true;
        Node().Destroy();
        return;
    }
    prologue->instance = this;
    // The handler has to survive the change to the battle scene, because its proceed hook is
    // called from the results there.
    engine::World::Current().DontDestroyOnLoad(Node());
}

void PrologueHandler::OnEnable()
{
    if (duplicate)
        return;
    // The hooks hold a reference they can test. If the handler is gone, they run the routine
    // themselves, so the game's own flow continues.
    const engine::Ref<PrologueHandler> self(this);
    *RPGMissionResultCanvasManager::proceedHook = [self](std::function<void()> routine) {
        if (self)
            self->HandleProceed(std::move(routine));
        else
            routine();
    };
    CDN::CDNLoader::loadSceneHook() = [self](std::function<void()> routine) {
        if (self)
            self->HandleLoadInitialScene(std::move(routine));
        else
            routine();
    };
}

void PrologueHandler::OnDisable()
{
    if (duplicate)
        return;
    *RPGMissionResultCanvasManager::proceedHook = {};
    CDN::CDNLoader::loadSceneHook() = {};
    ReleaseReferences();
}

// Called from both Cleanup and OnDisable; clearing the list leaves a second call no ids to unload
// twice.
void PrologueHandler::ReleaseReferences()
{
    if (const auto* regions = RPGGameData::Instance().regionDataMasterList)
        regions->UnloadAllAddressableReferences();
    MasterIDManager::UnloadAddressableReferences(masterIds);
    masterIds.clear();
}

void PrologueHandler::HandleLoadInitialScene(std::function<void()> defaultRoutine)
{
    const auto region = PrologueRegion();
    if (!TutorialsOn() || !region || region->IsRegionComplete()) {
        Cleanup(defaultRoutine);
        return;
    }
    const auto& levels = region->levelSaveDataList;
    // Null records are passed over. With lowest turn counts of 4 and -1, the search stops at the
    // second record and level index 1 is loaded, so an interrupted prologue resumes where it
    // stopped.
    const auto first = std::ranges::find_if(levels, [](const auto& level) { return level && !IsCleared(*level); });
    if (first == levels.end()) {
        Cleanup(defaultRoutine);
        return;
    }
    const engine::Ref<PrologueHandler> self(this);
    LoadPrologueLevel(static_cast<std::size_t>(first - levels.begin()), [self] {
        if (!self)
            return;
        // Party and result setter are put in place before the level is played, since the battle
        // scene is requested by PlayLoadedLevel.
        RPGGameData::Instance().SetActivePlayerParty(self->party);
        *RPGMissionResultCanvasManager::didFinishedLevelSetter = &PrologueHandler::HandleDidLevelFinishedSetting;
        self->PlayLoadedLevel();
    });
}

// Goes on to level index 1 until that level is cleared. Turn counts of 5 and -1 load the second
// level; 5 and 7 end the prologue through Cleanup, as does a region with fewer than two levels.
void PrologueHandler::HandleProceed(std::function<void()> defaultRoutine)
{
    const auto region = PrologueRegion();
    const bool secondDone = region && region->levelSaveDataList.size() > 1 && region->levelSaveDataList[1] &&
                            IsCleared(*region->levelSaveDataList[1]);
    if (!TutorialsOn() || !region || secondDone || region->levelSaveDataList.size() < 2) {
        Cleanup(defaultRoutine);
        return;
    }
    const engine::Ref<PrologueHandler> self(this);
    LoadPrologueLevel(1, [self] {
        if (self)
            self->PlayLoadedLevel();
    });
}

// Works in three waits: region data, then the level's environment, then the master ids, each
// started from the callback of the one before. `then` runs only after the last, so it may count on
// all three.
void PrologueHandler::LoadPrologueLevel(std::size_t levelIndex, std::function<void()> then)
{
    auto& hub = RPGGameData::Instance();
    const auto* regions = hub.regionDataMasterList;
    if (!regions)
        return;
    const std::string key[] = {PrologueRegionKey};
    const engine::Ref<PrologueHandler> self(this);
    regions->LoadAddressableReferences(key, this, [self, regions, levelIndex, then = std::move(then)] {
        // Region and record are looked up inside the callback, as the data is there only after the
        // load and the record may have changed meanwhile. A failed lookup ends the chain without
        // calling `then`.
        const RegionData* regionData = regions->GetData(PrologueRegionId);
        const auto record = PrologueRegion();
        if (!self || !regionData || !record || levelIndex >= record->levelSaveDataList.size())
            return;
        const auto levelId = record->levelSaveDataList[levelIndex]->LevelID();
        const LevelData* level = levelId ? regionData->GetLevelData(*levelId) : nullptr;
        if (!level)
            return;
        regionData->LoadAddressableReference(level->EnvironmentIdx(), self.Get(), [self, level, then] {
            if (!self)
                return;
            // PlayLoadedLevel reads the level back from the hub, so it must be set before `then`
            // runs.
            RPGGameData::Instance().SetLevelData(level);
            // The level's own ids come first, followed by those of the party's filled slots. An id
            // found in both is listed twice.
            std::vector<std::string> wanted = level->GetMasterIdList();
            if (self->party)
                for (const auto* slot : self->party->saveableCharacters())
                    if (slot && !slot->masterID.Empty())
                        wanted.push_back(slot->masterID.MasterId());
            // The previous level's ids are released before the list is overwritten, because the
            // list is the only record of them here.
            MasterIDManager::UnloadAddressableReferences(self->masterIds);
            self->masterIds = wanted;
            MasterIDManager::LoadAddressableReferences(self->masterIds, self.Get(), then);
        });
    });
}

void PrologueHandler::PlayLoadedLevel()
{
    const LevelData* level = RPGGameData::Instance().LevelData();
    // Queued directly, and before the load below: that load passes through the scene hook, which
    // plays the queued cut-scene first and opens the battle scene after it.
    if (level)
        ScriptedSequenceCutsceneManager::TryPushCutscene(AsSequence(level->PreGameCutsceneSequence()));
    SceneTransition::LoadScene(prologueScene, engine::LoadMode::Single, 0.5f);
}

void PrologueHandler::Cleanup(const std::function<void()>& routine)
{
    // Marks every level not yet won as cleared in one turn, so a skipped prologue is not offered
    // again: counts of 6 and -1 become 6 and 1, and real results stay untouched.
    if (const auto region = PrologueRegion())
        for (const auto& level : region->levelSaveDataList)
            if (level && !IsCleared(*level))
                level->lowestTurnCount = 1;
    ReleaseReferences();
    if (routine)
        routine();
    // Comes last, after the default routine and all use of the handler's members.
    Node().Destroy();
}

// Answers false, and stays installed, until the first level of the region after the prologue is
// cleared.
bool PrologueHandler::HandleDidLevelFinishedSetting()
{
    const auto alpha = AlphaRegion();
    const bool firstCleared = alpha && !alpha->levelSaveDataList.empty() && alpha->levelSaveDataList[0] &&
                              IsCleared(*alpha->levelSaveDataList[0]);
    if (!firstCleared)
        return false;
    // Answered once more: the level that cleared it counts; the setter then steps aside for good.
    *RPGMissionResultCanvasManager::didFinishedLevelSetter = {};
    return true;
}

void PrologueMissionElementDisabler::Start()
{
    if (PrologueHandler::IsPrologueCompleted())
        return;
    // Without a target, the component acts on its own node. The state is read once, at Start, and
    // nothing here turns the element back on later.
    engine::Node* node = target ? target.Get() : &Node();
    if (auto* button = node->Get<engine::ui::Button>())
        button->SetInteractable(false);
    else
        node->SetActive(false);
}

void PrologueMissionElementTextRenamer::Start()
{
    if (doRenameOnStart)
        DoRename();
}

// Can also be called from outside when doRenameOnStart is off; the completion test sits here so
// that it covers both ways.
void PrologueMissionElementTextRenamer::DoRename()
{
    engine::ui::Text* text = textTarget ? textTarget.Get() : Node().Get<engine::ui::Text>();
    if (PrologueHandler::IsPrologueCompleted() || !text)
        return;
    text->SetText(engine::Localizer().Get(termToRenameTo));
}

void IsProloguePending::OnEnter()
{
    // The qualified name calls the handler's static test, not this action, which bears the same
    // name.
    SendEvent(PrologueHandler::IsProloguePending() ? *onTrueEvent : *onFalseEvent);
}

} // namespace KTR::Sequencing

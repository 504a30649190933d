/*
 * Runs the campaign map: it loads the region definitions, builds the world and level nodes of the
 * region being opened, and moves the camera, menu and overlay along with them. The manager holds
 * the scene references and the routines, while the ortho strategy it creates works out where the
 * camera goes and starts those routines on the manager. Control runs from Awake through Start and
 * LoadRegions to Initialize, where the strategy copies the manager's references, so camera focus
 * has no effect before that. Regions open either through ShowRegionNodes, which rebuilds world and
 * nodes at once, or through ShowLevelRoutine, which switches nodes already built around a camera
 * move. Both paths share the camera bounds, which must be replaced whenever the visible area
 * changes.
 */
#include "game/world_map/level_select_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/sidebar_menu.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/hub/story_levels.h"
#include "game/data/save/account_data.h"
#include "game/data/save/region_save_data.h"
#include "game/heroes/loadout_display.h"
#include "game/shell/main_menu_canvas.h"
#include "game/world_map/level_select_camera_ortho.h"
#include "game/world_map/level_select_camera_perspective.h"
#include "game/world_map/level_select_loadout_popup.h"
#include "game/world_map/level_select_menu.h"
#include "game/world_map/level_select_menu_2d.h"
#include "game/world_map/level_select_node_generator.h"
#include "game/world_map/level_select_world_generator.h"
#include "game/world_map/map_confiner.h"
#include "game/world_map/map_smooth_path.h"
#include "game/world_map/map_virtual_camera.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

engine::Ref<LevelSelectManager>& Current()
{
    // Built on first use and shared by Instance, Awake and OnDestroy, which are the places that
    // read, set and clear it.
    static engine::Static<engine::Ref<LevelSelectManager>> current;
    return *current;
}

// What the chapter view says while no region is open.
constexpr const char* chapterSelectTitle = "Chapter Select";
constexpr const char* chapterSelectDescription = "sed do eiusmod tempor incididunt ut labore et dolore magna aliqua.";
// The region definitions arrive on a later frame; past this the map opens with what it has.
constexpr float regionLoadPatience = 10;

bool SameId(const LevelData* a, const LevelData* b)
{
    // Compares ids rather than addresses. Two nulls do not match, so with no current campaign
    // level a finished battle is treated as a replay.
    return a && b && a->Id == b->Id;
}

/// A node's place on the world map.
glm::vec2 MapPosition(const engine::Node& node)
{
    // A node without a RectTransform counts as lying at the map's origin.
    const auto* rect = node.Get<engine::ui::RectTransform>();
    return rect ? rect->AnchoredPosition() : glm::vec2{0};
}

/// The height of the level node laid before `node` in its region: the level a player came by to
/// reach it. None for a region's first level.
std::optional<float> PreviousNodeY(const LevelSelectNodeGenerator* nodes, const engine::Node& node)
{
    if (!nodes)
        return {};
    const auto& list = nodes->LevelNodeList();
    // The search goes by address. For the node at index 2 the result is the height of index 1;
    // index 0, an empty list and a node that is not listed all give none.
    const auto at = std::ranges::find_if(list, [&](const auto& entry) { return entry.Get() == &node; });
    if (at == list.begin() || at == list.end())
        return {};
    const engine::Node* previous = std::prev(at)->Get();
    // Neighbours in the list can belong to different regions. A different parent means the entry
    // before is not on this region's road, so its height must not affect the framing.
    if (!previous || previous->Parent() != node.Parent())
        return {};
    return MapPosition(*previous).y;
}

/// The map's cameras are components of the map's own objects, so they switch and not their objects.
template <class T> void SetEnabledWhenSet(const engine::Ref<T>& component, bool enabled)
{
    // An unset reference is skipped, so a map may leave out a camera it does not use.
    if (component)
        component->SetEnabled(enabled);
}

void SetSidebarVisible(bool visible)
{
    if (SidebarMenu* side = SidebarMenu::Instance())
        side->ToggleVisible(visible);
}

} // namespace

// --- strategies -------------------------------------------------------------------------------

void LevelSelectManagerBase::Initialize(LevelSelectManager& levelSelectManager, const std::vector<const RegionData*>&)
{
    // These are copies taken once; a reference changed on the manager afterwards does not reach
    // the strategy until Initialize runs again.
    m_LevelSelectManager = &levelSelectManager;
    m_LevelWorldGenerator = levelSelectManager.m_LevelWorldGenerator;
    m_LevelNodeGenerator = levelSelectManager.m_LevelNodeGenerator;
}

void LevelSelectManagerOrtho::Initialize(LevelSelectManager& levelSelectManager,
                                         const std::vector<const RegionData*>& regions)
{
    LevelSelectManagerBase::Initialize(levelSelectManager, regions);
    m_VirtualCamera = levelSelectManager.m_VirtualCameraOrtho;
    m_LevelSelectCameraOrtho = levelSelectManager.m_LevelSelectCameraOrtho;
}

// Jumps the camera to a node without a transition. The current z is passed on to the framing,
// along with the height of the level before, so that the road leading here can be taken into
// account. A null node leaves the camera alone, which lets callers pass on a failed lookup.
void LevelSelectManagerOrtho::FocusNode(const engine::Node* node)
{
    if (!node || !m_LevelSelectCameraOrtho)
        return;
    const glm::vec3 current = m_LevelSelectCameraOrtho->GetCameraPosition();
    m_LevelSelectCameraOrtho->SetCameraPosition(m_LevelSelectCameraOrtho->FramingPosition(
        MapPosition(*node).y, current.z, PreviousNodeY(m_LevelNodeGenerator.Get(), *node)));
}

void LevelSelectManagerOrtho::FocusCurrentCampaignNode()
{
    if (!m_LevelNodeGenerator)
        return;
    // A node for the next campaign region is preferred. Failing that, the current level of the
    // loaded region is used, but only while that region is incomplete; otherwise the node stays
    // null and the camera keeps its place.
    const engine::Node* node = m_LevelNodeGenerator->GetNodeObject(RPGGameData::NextCampaignRegionData());
    const RegionData* loaded = m_LevelSelectManager ? m_LevelSelectManager->LoadedRegionData() : nullptr;
    if (!node && loaded && !RPGGameData::IsRegionCompleted(loaded))
        node = m_LevelNodeGenerator->GetNodeObject(
            loaded->GetCurrentLevelData(1, RPGGameData::Instance().AccountData().campaignData));
    FocusNode(node);
}

void LevelSelectManagerOrtho::FocusLastCampaignNode()
{
    if (!m_LevelNodeGenerator)
        return;
    // Same order of lookup as FocusCurrentCampaignNode, but for the level last chosen in the hub
    // and without the completion test, so a replayed level in a finished region can still be
    // focused. With no chosen level the lookup uses id 0.
    const LevelData* chosen = RPGGameData::Instance().LevelData();
    const engine::Node* node = m_LevelNodeGenerator->GetNodeObject(RPGGameData::GetRegionData(chosen));
    const RegionData* loaded = m_LevelSelectManager ? m_LevelSelectManager->LoadedRegionData() : nullptr;
    if (!node && loaded)
        node = m_LevelNodeGenerator->GetNodeObject(loaded->GetLevelData(chosen ? chosen->Id : std::uint16_t{0}));
    FocusNode(node);
}

void LevelSelectManagerOrtho::FocusNextCampaignNode()
{
    // The duration of -1 selects the immediate path: SetCameraOrthoPosition sets the position
    // directly instead of starting a move, and ShowLevelRoutine waits one frame instead of a
    // number of seconds.
    ShowRegionLevelNodes(RPGGameData::NextCampaignLevelData(), -1);
    LevelSelectManager::ShowLevelSelectMasteryPopup(nullptr);
}

void LevelSelectManagerOrtho::MoveToRegion(const RegionData* regionData, float duration)
{
    ShowRegionLevelNodes(regionData, duration);
}

// Records the region and the present camera position, then starts the timed show.
// HideCurrentRegionLevelNodes later uses both to find its way back, so the position must be taken
// before the camera moves.
void LevelSelectManagerOrtho::ShowRegionLevelNodes(const LevelData* levelData, float duration)
{
    if (!m_LevelSelectManager)
        return;
    m_LastViewedRegionData = RPGGameData::GetRegionData(levelData);
    if (m_VirtualCamera)
        m_LastZoomPosition = m_VirtualCamera->Position();
    // The level's node: a level without one leaves the camera where it is.
    const engine::Node* node = m_LevelNodeGenerator ? m_LevelNodeGenerator->GetNodeObject(levelData) : nullptr;
    // The fallback target is where the camera already is. The framing below uses the z recorded
    // just above, so the order of these steps matters.
    glm::vec3 target = m_LevelSelectCameraOrtho ? m_LevelSelectCameraOrtho->GetCameraPosition() : glm::vec3{0};
    if (node && m_LevelSelectCameraOrtho)
        target = m_LevelSelectCameraOrtho->FramingPosition(MapPosition(*node).y, m_LastZoomPosition.z,
                                                           PreviousNodeY(m_LevelNodeGenerator.Get(), *node));
    m_LevelSelectManager->StartRoutine(
        m_LevelSelectManager->ShowLevelRoutine(levelData, m_LastViewedRegionData, target, duration));
}

void LevelSelectManagerOrtho::ShowRegionLevelNodes(const RegionData* regionData, float duration)
{
    if (!m_LevelSelectManager)
        return;
    m_LastViewedRegionData = regionData;
    if (m_VirtualCamera)
        m_LastZoomPosition = m_VirtualCamera->Position();
    // Region nodes are not built by the region view, so the camera stays unless one exists.
    const engine::Node* node = m_LevelNodeGenerator ? m_LevelNodeGenerator->GetNodeObject(regionData) : nullptr;
    glm::vec3 target = m_LevelSelectCameraOrtho ? m_LevelSelectCameraOrtho->GetCameraPosition() : glm::vec3{0};
    // A region node is centred on directly by x and y, while a level node goes through
    // FramingPosition. Only z is carried over from the recorded position.
    if (node) {
        const glm::vec2 p = MapPosition(*node);
        target = {p.x, p.y, m_LastZoomPosition.z};
    }
    m_LevelSelectManager->StartRoutine(m_LevelSelectManager->ShowLevelRoutine(nullptr, regionData, target, duration));
}

void LevelSelectManagerOrtho::ShowRegionLevelNodesLevelSnap(const RegionData* regionData, float duration)
{
    // A null region has to stop here because it is dereferenced to find its current level. The
    // level overload then frames that level's node rather than the region's.
    if (!regionData)
        return;
    ShowRegionLevelNodes(regionData->GetCurrentLevelData(0, RPGGameData::Instance().AccountData().campaignData),
                         duration);
}

void LevelSelectManagerOrtho::HideCurrentRegionLevelNodes(float duration)
{
    HideRegionLevelNodes(m_LastViewedRegionData, duration);
}

void LevelSelectManagerOrtho::HideRegionLevelNodes(const RegionData* regionData, float duration)
{
    // The camera returns to the position recorded by the last show, whichever region is passed in.
    if (m_LevelSelectManager)
        m_LevelSelectManager->StartRoutine(
            m_LevelSelectManager->HideRegionRoutine(regionData, m_LastZoomPosition, duration));
}

// Initialize runs on hiding as well as on showing, and the region may be null when the overlay is
// hidden before any region was loaded.
void LevelSelectManagerOrtho::SetLevelSelectMenuActive(bool active, const RegionData* regionData)
{
    if (LevelSelectMenu2D* overlay = LevelSelectMenu2D::Instance()) {
        overlay->SetMenuActive(active);
        overlay->Initialize(regionData);
    }
}

// Bounds the camera by the whole world map, whereas the manager's method of the same name uses one
// region's confiner. If the world has no collider, the bounds in force are left as they are.
void LevelSelectManagerOrtho::SetCameraConfinerDirty()
{
    MapConfiner* world = m_LevelWorldGenerator ? m_LevelWorldGenerator->m_WorldMap2DCollider.Get() : nullptr;
    if (!world)
        return;
    if (m_LevelSelectCameraOrtho) {
        m_LevelSelectCameraOrtho->SetConfinerCollider2D(world);
        m_LevelSelectCameraOrtho->SetWorldCollider2D(world);
    }
    if (m_VirtualCamera)
        m_VirtualCamera->confinerShape = world;
}

void LevelSelectManagerOrtho::SetCameraOrthoPosition(glm::vec3 targetPosition, float duration)
{
    if (!m_VirtualCamera)
        return;
    // Zero counts as a timed move: MoveCameraRoutine skips its loop and sets the target at once. A
    // negative duration, or a missing manager, sets the position directly through the ortho
    // camera. Without a virtual camera neither happens.
    if (duration >= 0 && m_LevelSelectManager) {
        m_LevelSelectManager->StartRoutine(
            m_LevelSelectManager->MoveCameraRoutine(m_VirtualCamera->Position(), targetPosition, duration));
        return;
    }
    if (m_LevelSelectCameraOrtho)
        m_LevelSelectCameraOrtho->SetCameraPosition(targetPosition);
}

// --- manager ----------------------------------------------------------------------------------

LevelSelectManager* LevelSelectManager::Instance()
{
    return Current().Get();
}

// Creates the strategy on first call, so it can be asked for before Initialize. Until then the
// null checks in its methods turn camera requests into no-ops.
LevelSelectManagerOrtho& LevelSelectManager::LevelSelectManagerImpl()
{
    if (!m_LevelSelectManagerImpl)
        m_LevelSelectManagerImpl = std::make_unique<LevelSelectManagerOrtho>();
    return *m_LevelSelectManagerImpl;
}

void LevelSelectManager::Awake()
{
    // The latest map to wake becomes the current one, replacing any before it.
    Current() = this;
    // A generator already assigned is kept; the manager's own node is searched only when the
    // reference is unset.
    if (!m_LevelWorldGenerator)
        m_LevelWorldGenerator = Node().Get<LevelSelectWorldGenerator>();
    if (!m_LevelNodeGenerator)
        m_LevelNodeGenerator = Node().Get<LevelSelectNodeGenerator>();
    // The empty handler registers the manager as a listener, so the event is not empty when the
    // show and hide steps raise it.
    EventNodesShown.Add(this, [](bool) {});
    // The map is flat: its 2D camera runs, the 3D one rests.
    SetCameraOrthoActive(true);
    SetVirtualCameraOrthoActive(true);
    SetCameraPerspectiveActive(false);
    SetVirtualCameraPerspectiveActive(false);
}

void LevelSelectManager::OnEnable()
{
    // The first enabling comes before the definitions are loaded, and Initialize does the focusing
    // then. This covers a map that is switched off and on again later.
    if (m_Initialized)
        FocusCurrentCampaignNode();
}

void LevelSelectManager::OnDestroy()
{
    // Clears the entry only if it is still this map. If a new map wakes before the old one is
    // destroyed, the new map's entry must survive.
    if (Current().Get() == this)
        Current() = {};
    // The show steps hide the side menu; when the map goes the tab beneath decides, and the battle
    // page shows none.
    SetSidebarVisible(true);
    if (const MainMenuCanvas* menu = MainMenuCanvas::Instance())
        menu->AdjustHeader();
}

void LevelSelectManager::Start()
{
    StartRoutine(LoadRegions());
}

engine::Routine LevelSelectManager::LoadRegions()
{
    LevelSelectMenu* menu = LevelSelectMenu::Instance();
    if (menu)
        menu->SetLoadingIndicatorActive(true);
    // Without a master list Initialize is never reached, so m_Initialized stays unset and OnEnable
    // keeps skipping the focus.
    const RegionDataMasterList* regions = RPGGameData::Instance().regionDataMasterList;
    if (regions) {
        regions->UnloadAllAddressableReferences();
        bool loaded = false;
        bool* flag = &loaded;
        regions->LoadAllAddressableReferences(this, [flag] { *flag = true; });
        float waited = 0;
        // Waits frame by frame in unscaled time, so a paused or slowed game does not stretch the
        // limit. At 60 frames a second, 10 seconds is about 600 passes. Initialize follows whether
        // the load finished or the time ran out.
        while (!loaded && waited < regionLoadPatience) {
            co_await engine::NextFrame{};
            waited += engine::Time().UnscaledDeltaTime();
        }
        Initialize(regions->DataList());
    }
    // Looked up again because the menu may have been closed or replaced during the wait. The
    // indicator is taken down even if there was nothing to load.
    if ((menu = LevelSelectMenu::Instance()))
        menu->SetLoadingIndicatorActive(false);
}

// The order matters: the strategy needs its references before the focus call, and the return from
// battle comes last because it may open a region and move the camera away from the default focus.
void LevelSelectManager::Initialize(const std::vector<const RegionData*>& regionDataList)
{
    m_RegionDataList = regionDataList;
    LevelSelectMenu* menu = LevelSelectMenu::Instance();
    if (menu)
        menu->Initialize(regionDataList);
    LevelSelectManagerImpl().Initialize(*this, regionDataList);
    m_Initialized = true;
    FocusCurrentCampaignNode();
    HandleReturnFromBattle();
}

void LevelSelectManager::HandleReturnFromBattle()
{
    RPGGameData& hub = RPGGameData::Instance();
    if (!hub.didFinishedLevel)
        return;
    // Cleared before the checks below, so one finished battle is handled at most once, even when
    // it was not a story level.
    hub.didFinishedLevel = false;
    const LevelData* played = hub.LevelData();
    if (!played || played->LevelGameMode() != GameMode::Story)
        return;
    const LevelData* current = RPGGameData::CurrentCampaignLevelData();
    // Beating the campaign's current level opens the region of the next one, which may be a new
    // region when the level was the last of its own. A replay of another level reopens the region
    // it belongs to.
    const RegionData* region =
        SameId(played, current) ? RPGGameData::NextCampaignRegionData() : RPGGameData::GetRegionData(played);
    ShowRegionLevelNodes(region, 0);

    if (hub.requestShowNextLevelLoadout) {
        // With no following story level the popup is not opened, since ShowLevelSelectLoadoutPopup
        // ignores null there. The request is dropped either way, so it cannot fire on a later
        // return.
        ShowLevelSelectLoadoutPopup(StoryLevelAfter(played));
        hub.requestShowNextLevelLoadout = false;
    }
    if (SameId(played, current))
        FocusNextCampaignNode();
    else
        FocusLastCampaignNode();
}

// The duration is unused here: the region is rebuilt at once. A null region still marks nodes as
// shown and goes through ShowRegionNodes, but leaves the menu's panel text alone.
void LevelSelectManager::ShowRegionLevelNodes(const RegionData* regionData, float)
{
    m_IsRegionNodeShown = true;
    ShowRegionNodes(regionData);
    if (LevelSelectMenu* menu = LevelSelectMenu::Instance(); menu && regionData)
        menu->InitializeLevelSelectPanel(regionData->Title() + ": " + regionData->Subtitle(),
                                         regionData->Description());
}

void LevelSelectManager::ShowRegionLevelNodes(const LevelData* levelData, float duration)
{
    // A level that belongs to no region, or a missing master list, returns before any state
    // changes. Otherwise the header uses the list's index as it comes: index 3 and title "Harbour"
    // give "Chapter 3: Harbour".
    const RegionDataMasterList* regions = RPGGameData::Instance().regionDataMasterList;
    const RegionData* region = regions && levelData ? regions->GetData(levelData) : nullptr;
    if (!region)
        return;
    m_IsRegionNodeShown = true;
    ShowRegionNodes(region);
    if (LevelSelectMenu* menu = LevelSelectMenu::Instance())
        menu->InitializeLevelSelectPanel(
            "Chapter " + std::to_string(regions->GetDataIndex(*region)) + ": " + region->Title(), "");
    (void)duration;
}

void LevelSelectManager::ShowRegionNodes(const RegionData* regionData)
{
    if (regionData) {
        // Must be set before the focus calls below, because FocusCurrentCampaignNode falls back on
        // the loaded region. A null region keeps the previous one.
        m_LoadedRegionData = regionData;
        if (m_LevelWorldGenerator) {
            m_LevelWorldGenerator->Dispose();
            m_LevelWorldGenerator->LoadRegionWorld(regionData);
        }
    }
    if (m_LevelNodeGenerator && regionData) {
        // The old nodes are disposed of before new ones are built, so opening the same region
        // twice does not leave two sets.
        m_LevelNodeGenerator->Dispose();
        m_LevelNodeGenerator->LoadRegionNodes(regionData);
    }
    // Has to follow the node loading, as the confiner is found on the parent object of the
    // region's nodes.
    SetCameraConfinerDirty(regionData);
    // A region opens at the start of its road; the next level to play, when it lies here, then
    // takes the camera (a completed region is not focused).
    if (regionData && m_LevelNodeGenerator)
        LevelSelectManagerImpl().FocusNode(m_LevelNodeGenerator->GetNodeObject(regionData->GetFirstLevelData()));
    FocusCurrentCampaignNode();
    // Comes after both focus calls, so that whichever position was chosen last is brought inside
    // the new bounds.
    if (m_LevelSelectCameraOrtho)
        m_LevelSelectCameraOrtho->ClampToConfiner();
    // The region's name and stars come up with its nodes, however the region was opened.
    if (regionData)
        LevelSelectManagerOrtho::SetLevelSelectMenuActive(true, regionData);
    ShowLevelSelectMasteryPopup(regionData);
    // Raised last, when nodes, bounds, camera and overlay are all in place for listeners to read.
    EventNodesShown(true);
}

void LevelSelectManager::SetCameraConfinerDirty(const RegionData* regionData)
{
    // The bounds come from the confiner on the region's node parent. If there is none, the
    // previous bounds stay. Both cameras are given the same shape, otherwise their limits would
    // disagree.
    engine::Node* parent = m_LevelNodeGenerator ? m_LevelNodeGenerator->GetRegionNodeParentObject(regionData) : nullptr;
    MapConfiner* confiner = parent ? parent->Get<MapConfiner>() : nullptr;
    if (!confiner)
        return;
    if (m_LevelSelectCameraOrtho) {
        m_LevelSelectCameraOrtho->SetConfinerCollider2D(confiner);
        m_LevelSelectCameraOrtho->SetWorldCollider2D(confiner);
    }
    if (m_VirtualCameraOrtho)
        m_VirtualCameraOrtho->confinerShape = confiner;
}

// Goes back to the chapter view at once; the duration is unused. The world map is only switched
// off while the nodes are unloaded, and m_LoadedRegionData keeps its value, so later focus calls
// still see that region.
void LevelSelectManager::HideCurrentRegionLevelNodes(float)
{
    m_IsRegionNodeShown = false;
    if (m_LoadedRegionData) {
        if (m_LevelWorldGenerator)
            m_LevelWorldGenerator->SetWorldMap2DActive(false);
        if (m_LevelNodeGenerator)
            m_LevelNodeGenerator->UnloadRegionNodes(m_LoadedRegionData);
    }
    // The region's overlay leaves with its nodes, whichever way the player went back.
    LevelSelectManagerOrtho::SetLevelSelectMenuActive(false, m_LoadedRegionData);
    EventNodesShown(false);
    if (LevelSelectMenu* menu = LevelSelectMenu::Instance())
        menu->InitializeChapterSelectPanel(chapterSelectTitle, chapterSelectDescription);
}

// The reward is due when the stars reach three for each saved level, the region is complete and
// nothing was claimed yet. With 10 saved levels, 30 stars qualify and 29 do not. With no saved
// levels the star test passes as 0 equals 0, so the completeness check is what decides. A null
// region means the current campaign region.
bool LevelSelectManager::IsMasteryRewardDue(const RegionData* regionData)
{
    const RegionData* region = regionData ? regionData : RPGGameData::CurrentCampaignRegionData();
    const auto record = RPGGameData::GetRegionSaveData(region);
    return record && record->MaxStarsAcquired() == 3 * record->LevelSaveDataCount() && record->IsRegionComplete() &&
           !record->isRegionMasteryRewardClaimed;
}

bool LevelSelectManager::ShowLevelSelectMasteryPopup(const RegionData* regionData, const engine::Trackable* owner,
                                                     std::function<void()> onPopupClose)
{
    const RegionData* region = regionData ? regionData : RPGGameData::CurrentCampaignRegionData();
    LevelSelectMenu* menu = LevelSelectMenu::Instance();
    // On false the popup does not open and onPopupClose is never called, so a caller that
    // continues from the callback must use the return value to go on by itself.
    if (!region || !menu || !IsMasteryRewardDue(region))
        return false;
    menu->ShowLevelSelectMasteryPopup(region, owner, std::move(onPopupClose));
    return true;
}

void LevelSelectManager::ShowLevelSelectLoadoutPopup(const LevelData* levelData)
{
    // The pick is stored even when null, which clears the earlier one without opening a popup.
    m_PickedLevelData = levelData;
    if (LevelSelectMenu* menu = LevelSelectMenu::Instance(); menu && levelData)
        menu->ShowLevelSelectLoadoutPopup(levelData);
}

LevelSelectWorldGenerator* LevelSelectManager::LevelWorldGenerator() const
{
    return m_LevelWorldGenerator.Get();
}

LevelSelectNodeGenerator* LevelSelectManager::LevelNodeGenerator() const
{
    return m_LevelNodeGenerator.Get();
}

MapVirtualCamera* LevelSelectManager::VirtualCameraOrtho() const
{
    return m_VirtualCameraOrtho.Get();
}

LevelSelectLoadoutPopup* LevelSelectManager::LevelSelectPopup() const
{
    return m_LevelSelectPopup.Get();
}

void LevelSelectManager::OnCardInfoViewerExit()
{
    // The party may have been edited in the card viewer, so the panel reads its data again.
    // Without a popup or team panel there is nothing to refresh.
    if (LoadoutDisplay* party = m_LevelSelectPopup ? m_LevelSelectPopup->LevelSelectTeamPanel() : nullptr)
        party->LoadData();
}

engine::Node* LevelSelectManager::CreateLevelNode()
{
    // New nodes are placed at the origin, and the result is null when there is no generator.
    return m_LevelNodeGenerator ? m_LevelNodeGenerator->CreateLevelNode({0, 0}) : nullptr;
}

engine::Node* LevelSelectManager::CreateRegionNode()
{
    return m_LevelNodeGenerator ? m_LevelNodeGenerator->CreateRegionNode({0, 0}) : nullptr;
}

void LevelSelectManager::SetCameraOrthoActive(bool active)
{
    SetEnabledWhenSet(m_LevelSelectCameraOrtho, active);
}

void LevelSelectManager::SetVirtualCameraOrthoActive(bool active)
{
    SetEnabledWhenSet(m_VirtualCameraOrtho, active);
}

void LevelSelectManager::SetCameraPerspectiveActive(bool active)
{
    SetEnabledWhenSet(m_LevelSelectCameraPerspective, active);
}

void LevelSelectManager::SetVirtualCameraPerspectiveActive(bool active)
{
    SetEnabledWhenSet(m_VirtualCameraPerspective, active);
}

// Finds the position by address in the list given to Initialize: the third region gives 2. An
// unknown region, or any region before Initialize, gives -1.
int LevelSelectManager::GetActiveRegionDataIndex(const RegionData* regionData) const
{
    const auto it = std::ranges::find(m_RegionDataList, regionData);
    return it == m_RegionDataList.end() ? -1 : static_cast<int>(it - m_RegionDataList.begin());
}

// Opens a region around a camera move: region nodes off, camera sent, old bounds lifted, then new
// bounds, level nodes and overlay after the wait. The level itself is not used, since its position
// is already in the target.
engine::Routine LevelSelectManager::ShowLevelRoutine(const LevelData*, const RegionData* regionData, glm::vec3 target,
                                                     float duration)
{
    SetSidebarVisible(false);
    if (m_LevelNodeGenerator)
        m_LevelNodeGenerator->SetAllRegionNodesActive(false);
    LevelSelectManagerImpl().SetCameraOrthoPosition(target, duration);
    // The camera may leave the old bounds while it moves.
    if (m_VirtualCameraOrtho)
        m_VirtualCameraOrtho->confinerShape = {};
    // Waits as long as the camera move takes. Zero and negative durations still give up one frame,
    // so the steps below do not run in the same pass as those above.
    if (duration > 0)
        co_await engine::Seconds{duration};
    else
        co_await engine::NextFrame{};
    SetCameraConfinerDirty(regionData);
    if (m_LevelNodeGenerator)
        m_LevelNodeGenerator->SetRegionNodesActive(regionData, true, duration);
    LevelSelectManagerOrtho::SetLevelSelectMenuActive(true, regionData);
}

// The reverse of ShowLevelRoutine: level nodes and overlay leave first, and the region nodes and
// side menu return only after the wait.
engine::Routine LevelSelectManager::HideRegionRoutine(const RegionData* regionData, glm::vec3 target, float duration)
{
    if (m_LevelNodeGenerator)
        m_LevelNodeGenerator->SetRegionNodesActive(regionData, false, duration);
    LevelSelectManagerOrtho::SetLevelSelectMenuActive(false, regionData);
    LevelSelectManagerImpl().SetCameraOrthoPosition(target, duration);
    // Lifted first because the next call changes nothing when the world map has no collider; the
    // region's bounds would then still hold the camera. Here the wider bounds apply during the
    // move, not after it.
    if (m_VirtualCameraOrtho)
        m_VirtualCameraOrtho->confinerShape = {};
    LevelSelectManagerImpl().SetCameraConfinerDirty();
    if (duration > 0)
        co_await engine::Seconds{duration};
    else
        co_await engine::NextFrame{};
    if (m_LevelNodeGenerator)
        m_LevelNodeGenerator->SetAllRegionNodesActive(true);
    SetSidebarVisible(true);
}

// Moves in a straight line at constant speed, in game time. With a duration of 0.5 and frames of
// 0.2, t runs 0, 0.2, 0.4 and the camera stands at 0, 40 and 80 percent of the way. A duration of
// zero skips the loop, so the division never sees it.
engine::Routine LevelSelectManager::MoveCameraRoutine(glm::vec3 from, glm::vec3 to, float duration)
{
    for (float t = 0; t < duration; t += engine::Time().DeltaTime()) {
        // Checked on every pass, because the camera may go away while the routine waits for the
        // next frame.
        if (m_VirtualCameraOrtho)
            m_VirtualCameraOrtho->SetPosition(from + (to - from) * (t / duration));
        co_await engine::NextFrame{};
    }
    // The loop ends before the fraction reaches 1, so this last step is what puts the camera
    // exactly on the target.
    if (m_VirtualCameraOrtho)
        m_VirtualCameraOrtho->SetPosition(to);
}

/*
 * Switches the main menu between tabs behind a fading cover and passes card viewer events on to
 * the deck builder. A click turns a button name into a navigation state in RPGGameData and then
 * loads the tab under that same name; InitNavigation works the other way, from stored state to tab
 * key. Both end in LoadTab, which covers the menu, swaps the tabs and uncovers it. The state must
 * be set before LoadTab runs, because its header and level select steps read it. The routine slot
 * doubles as the busy flag that makes clicks wait their turn by being dropped.
 */
#include "game/shell/main_menu_canvas.h"

#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "game/backend/party_cloud_controller.h"
#include "game/core/audio/leader_voice.h"
#include "game/core/audio/sfx_manager.h"
#include "game/core/audio/sound_type.h"
#include "game/core/ui/navigation_menu.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/heroes/deck_builder_character.h"
#include "game/heroes/deck_builder_gadget.h"
#include "game/heroes/deck_managers.h"
#include "game/heroes/viewer/card_model_viewer.h"
#include "game/shell/header_prefab_canvas.h"
#include "game/shell/main_menu_tab.h"

#include <array>
#include <boost/describe/enum_to_string.hpp>
#include <spdlog/spdlog.h>

namespace {

// Awake overwrites this, so the last canvas to wake is the one Instance returns.
engine::Static<engine::Ref<MainMenuCanvas>> instance;

struct ButtonState {
    std::string_view button;
    void (MainMenuCanvas::*select)();
};
// A name need not resemble its state: AllianceButton selects Arena. OnButtonClick also passes the
// name to LoadScene as a tab key, so a button opens a tab only if sceneList has an entry under
// exactly that string.
constexpr std::array<ButtonState, 8> buttonStates{{{"PlayButton", &MainMenuCanvas::OnButtonClick_LevelSelect},
                                                   {"BaseButton", &MainMenuCanvas::OnButtonClick_Base},
                                                   {"CardsButton", &MainMenuCanvas::OnButtonClick_Deck},
                                                   {"ShopButton", &MainMenuCanvas::OnButtonClick_Shop},
                                                   {"AllianceButton", &MainMenuCanvas::OnButtonClick_Arena},
                                                   {"LobbyButton", &MainMenuCanvas::OnButtonClick_Lobby},
                                                   {"BattleButton", &MainMenuCanvas::OnButtonClick_Battle},
                                                   {"EventsButton", &MainMenuCanvas::OnButtonClick_Events}}};

const char* StateName(NavigationMenuState state)
{
    return boost::describe::enum_to_string(state, "None");
}

} // namespace

void MainMenuCanvas::MenuSceneData::LoadScene()
{
    if (!isInitialized && !scenePrefab.empty() && !sceneObj)
        sceneObj = &engine::World::Current().Instantiate(scenePrefab, Parent());
    // Set and announced even when nothing was built, so reopening the current tab still notifies
    // OnLoad listeners.
    isLoaded = true;
    OnLoad.Raise();
}

void MainMenuCanvas::MenuSceneData::UnloadScene()
{
    // LoadTab calls this on every tab but the wanted one, so tabs that are not open must pass
    // through untouched.
    if (!isLoaded)
        return;
    isLoaded = false;
    if (sceneObj)
        sceneObj->Destroy();
    // Cleared so that LoadScene's test for an existing root lets a template be built again next
    // time.
    sceneObj = nullptr;
}

void MainMenuCanvas::OnCardInfoViewerClicked()
{
    CardModelViewer_Character* viewer = CardModelViewer_Character::Instance->Get();
    if (viewer)
        if (auto* builder = DeckBuilderManager::Instance())
            builder->OnCardInfoViewerClicked();
    // The viewed hero's voice is readied for the viewer's taps on its illustration.
    if (viewer)
        if (const auto hero = viewer->CurrentViewedCharacter())
            CacheLeaderVoice(*hero);
}

void MainMenuCanvas::OnCardInfoViewerExit()
{
    if (auto* builder = DeckBuilderManager::Instance())
        builder->OnCardInfoViewerExit();
    if (SFXManager* sfx = SFXManager::Instance())
        sfx->StopLeaderVoice();
}

// The two character indices exclude each other. Index 2 with isPartyCard stores 2 for the party
// and -1 for the deck; without it, -1 for the party and 2 for the deck. The gadget index is reset
// as well, so a pick left by an earlier gadget hold does not linger when the builder opens.
void MainMenuCanvas::OnCardHold_Character(int selectedCardIndex, bool isPartyCard, std::function<void()> onExit)
{
    *DeckBuilderLayout_CharacterEditMode::CardToSwapIndexInParty = isPartyCard ? selectedCardIndex : -1;
    *DeckBuilderLayout_CharacterEditMode::CardToSwapIndexInDeck = isPartyCard ? -1 : selectedCardIndex;
    *DeckBuilderLayout_GadgetEditMode::CardToSwapIndexInParty = -1;
    DeckBuilderManager::Load(
        OnCardInfoViewerClicked,
        [onExit = std::move(onExit)] {
            OnCardInfoViewerExit();
            if (onExit)
                onExit();
        },
        DeckBuilderManager::CardParent::Characters, false);
}

void MainMenuCanvas::OnCardHold_Gadget(int selectedCardIndex, bool isPartyCard)
{
    *DeckBuilderLayout_GadgetEditMode::CardToSwapIndexInParty = isPartyCard ? selectedCardIndex : -1;
    *DeckBuilderLayout_CharacterEditMode::CardToSwapIndexInParty = -1;
    DeckBuilderManager::Load(OnCardInfoViewerClicked, OnCardInfoViewerExit, DeckBuilderManager::CardParent::Gadgets,
                             false);
}

MainMenuCanvas* MainMenuCanvas::Instance()
{
    return instance->Get();
}

std::string MainMenuCanvas::sceneOnStart() const
{
    const auto& stored = MainMenuTab::Current().mainMenu_ActiveScene;
    return stored.empty() ? "BaseButton" : stored;
}

void MainMenuCanvas::Awake()
{
    *instance = this;
    if (m_LevelSelectNavigationObj)
        m_LevelSelectNavigationObj->SetActive(false);
    // LoadTab turns this back on when the state is LevelSelect.
    if (m_LevelSelectMenuObj)
        m_LevelSelectMenuObj->SetActive(false);
}

void MainMenuCanvas::Start()
{
    SFXManager::DisposeIngameSoundGroups();
    SFXManager::TriggerPlaylistClip(SoundType::BGM_LOBBY, AudioNames::BGM_LOBBY, AudioPlaylists::INGAME_PLAYLIST_BGM);
}

void MainMenuCanvas::OnDestroy()
{
    // Tab roots that load scenes of their own unload them when they go; the menu's end is one.
    for (auto& [key, tab] : sceneList)
        tab.UnloadScene();
}

// The first entry with the state wins. The key is not checked against sceneList here, so callers
// look it up there before using it.
std::string MainMenuCanvas::KeyOf(NavigationMenuState state) const
{
    for (const auto& entry : sceneList_NMS)
        if (entry.nms_Key() == state)
            return entry.sceneListKey();
    return {};
}

MainMenuCanvas::MenuSceneData* MainMenuCanvas::GetMenuSceneData_NMS(NavigationMenuState nms)
{
    auto found = sceneList.find(KeyOf(nms));
    // The pointer refers into the map and stays valid until that entry is erased or the canvas
    // goes.
    return found == sceneList.end() ? nullptr : &found->second;
}

void MainMenuCanvas::InitNavigation()
{
    auto& hub = RPGGameData::Instance();
    std::string key = KeyOf(hub.navigationMenuState);
    if (!sceneList.contains(key))
        key = sceneOnStart();
    if (!sceneList.contains(key) && !sceneList_NMS.empty())
        key = sceneList_NMS.front().sceneListKey();
    // Even the last fallback may name a tab that sceneList lacks. Leaving here keeps the stored
    // state as it was and keeps LoadTab from throwing on the lookup.
    if (!sceneList.contains(key))
        return;
    // Brings the state in line with the key after a fallback. If the state had no tab and the key
    // became BaseButton, the state becomes the one listed for BaseButton; otherwise the header and
    // the bar would follow the old state.
    for (const auto& entry : sceneList_NMS)
        if (entry.sceneListKey() == key)
            hub.navigationMenuState = entry.nms_Key();
    loadSceneCoroutine.Stop();
    // LoadTab spends this time three times, on the fade in, a pause and the fade out, so 0.5 takes
    // about 1.5 seconds, against about 0.6 for the 0.2 used by LoadScene.
    loadSceneCoroutine.Restart(this, LoadTab(key, 0.5f));
    spdlog::info("[INIT] LOAD SCENE {}", StateName(hub.navigationMenuState));
    if (NavigationMenu* bar = NavigationMenu::Instance())
        bar->UpdateNavigationButtons();
}

void MainMenuCanvas::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    // Dropping clicks during a load also keeps them from changing the state that the running
    // LoadTab still has to read.
    if (IsTabLoading())
        return;
    spdlog::info("[MainMenuCanvas] {}", buttonName);
    if (buttonName.empty()) {
        if (playHeaderPrefab)
            playHeaderPrefab->Node().SetActive(true);
    }
    auto& state = RPGGameData::Instance().navigationMenuState;
    // Copied before the table runs, since the selected method overwrites the state through the
    // same hub object.
    const NavigationMenuState before = state;
    for (const auto& entry : buttonStates)
        if (entry.button == buttonName)
            (this->*entry.select)();
    // Parties are edited on the deck tab; leaving it lets the party upload compare and send them.
    if (before == NavigationMenuState::Deck && state != NavigationMenuState::Deck)
        PartyCloudController::OnCheckPartyData->Raise();
    // Comes last so that the bar and LoadTab see the new state. A name without a tab returns at
    // once there, though a state set above stays set.
    LoadScene(buttonName);
}

void MainMenuCanvas::OnButtonClick_LevelSelect()
{
    RPGGameData::Instance().navigationMenuState = NavigationMenuState::LevelSelect;
}

void MainMenuCanvas::OnButtonClick_Base()
{
    RPGGameData::Instance().navigationMenuState = NavigationMenuState::Base;
}

void MainMenuCanvas::OnButtonClick_Deck()
{
    RPGGameData::Instance().navigationMenuState = NavigationMenuState::Deck;
}

void MainMenuCanvas::OnButtonClick_Shop()
{
    RPGGameData::Instance().navigationMenuState = NavigationMenuState::Shop;
}

void MainMenuCanvas::OnButtonClick_Arena()
{
    RPGGameData::Instance().navigationMenuState = NavigationMenuState::Arena;
}

void MainMenuCanvas::OnButtonClick_Lobby()
{
    RPGGameData::Instance().navigationMenuState = NavigationMenuState::Lobby;
}

void MainMenuCanvas::OnButtonClick_Battle()
{
    RPGGameData::Instance().navigationMenuState = NavigationMenuState::Battle;
}

void MainMenuCanvas::OnButtonClick_Events()
{
    RPGGameData::Instance().navigationMenuState = NavigationMenuState::Events;
}

void MainMenuCanvas::LoadScene(const std::string& sceneName)
{
    // LoadTab looks the key up with at, which throws on a missing one, so unknown names must end
    // here.
    if (!sceneList.contains(sceneName))
        return;
    // Unlike a click, a direct call may interrupt a running load. The interrupted routine does not
    // reach OnLoadTabFinished, so started and finished events need not pair up.
    loadSceneCoroutine.Stop();
    if (OnLoadTabStarted.HasListeners())
        OnLoadTabStarted.Raise();
    loadSceneCoroutine.Restart(this, LoadTab(sceneName, 0.2f));
    if (NavigationMenu* bar = NavigationMenu::Instance())
        bar->UpdateNavigationButtons();
}

void MainMenuCanvas::SetSceneObjectActive(const std::string& sceneId, bool active)
{
    // A tab whose root is not built at the moment is left alone, and the request is not remembered
    // for later.
    auto found = sceneList.find(sceneId);
    if (found != sceneList.end() && found->second.sceneObj)
        found->second.sceneObj->SetActive(active);
}

engine::Routine MainMenuCanvas::Hide(float fadeDuration)
{
    if (fadeInOutAnimator) {
        // Taps are blocked from the first frame of the fade, before the cover is opaque, and stay
        // blocked until Show ends.
        fadeInOutAnimator->SetBlocksRaycasts(true);
        float start = fadeInOutAnimator->Alpha();
        // The cover is tested again each frame because it can be destroyed while the routine is
        // suspended.
        for (float t = 0; t < fadeDuration && fadeInOutAnimator; t += engine::Time().DeltaTime()) {
            // Starts from the present alpha so that an interrupted fade does not jump. From 0.4,
            // halfway through, this gives 0.4 + 0.6 * 0.5 = 0.7.
            fadeInOutAnimator->SetAlpha(start + (1 - start) * (t / fadeDuration));
            co_await engine::NextFrame{};
        }
        // The loop stops before the ratio is sure to reach 1, so the end value is set outright.
        // With a zero duration the loop is skipped, division included, and this alone covers the
        // menu.
        if (fadeInOutAnimator)
            fadeInOutAnimator->SetAlpha(1);
    } else {
        // Without a cover the same time passes, so the steps after it keep their timing.
        co_await engine::Seconds{fadeDuration};
    }
}

engine::Routine MainMenuCanvas::Show(float showDuration)
{
    for (float t = 0; t < showDuration && fadeInOutAnimator; t += engine::Time().DeltaTime()) {
        // Assumes a fully opaque cover, as Hide leaves it: 0.05 into a 0.2 fade gives an alpha of
        // 0.75.
        fadeInOutAnimator->SetAlpha(1 - t / showDuration);
        co_await engine::NextFrame{};
    }
    if (fadeInOutAnimator) {
        fadeInOutAnimator->SetAlpha(0);
        fadeInOutAnimator->SetBlocksRaycasts(false);
    }
}

// The key is taken by value because the routine is suspended across frames and may outlive the
// caller's string.
engine::Routine MainMenuCanvas::LoadTab(std::string key, float fadeDuration)
{
    co_await Hide(fadeDuration);
    co_await engine::Seconds{fadeDuration};

    if (OnLoadScene.HasListeners())
        OnLoadScene.Raise();
    // The other tabs are unloaded before the wanted one is loaded. A tab reopened under its own
    // key is skipped and keeps its root.
    for (auto& [tabKey, tab] : sceneList)
        if (tabKey != key)
            tab.UnloadScene();
    sceneList.at(key).LoadScene();
    // This is the key sceneOnStart returns when InitNavigation needs a fallback.
    MainMenuTab::Current().mainMenu_ActiveScene = key;
    AdjustHeader();
    // Reads the state as it is now, after the fade, not as it was when the load was requested.
    if (m_LevelSelectMenuObj)
        m_LevelSelectMenuObj->SetActive(RPGGameData::Instance().navigationMenuState ==
                                        NavigationMenuState::LevelSelect);

    co_await Show(fadeDuration);
    // The load has ended before its listeners hear of it, so a click they make is taken.
    loadSceneCoroutine.Clear();
    if (OnLoadTabFinished.HasListeners())
        OnLoadTabFinished.Raise();
}

void MainMenuCanvas::AdjustHeader() const
{
    HeaderPrefabCanvas* header = HeaderPrefabCanvas::Instance();
    if (header == nullptr)
        return;
    switch (RPGGameData::Instance().navigationMenuState) {
    case NavigationMenuState::Deck:
    case NavigationMenuState::Shop:
    case NavigationMenuState::Battle:
    case NavigationMenuState::Events:
        header->ToggleVisible(true);
        header->ToggleResources(true);
        header->ToggleSidebar(false);
        header->ToggleProfileDisplay(false);
        break;
    // The base shows the header as the game opens on it, whichever tab the player comes back from, so the
    // inbox, friends and profile are in reach there too.
    case NavigationMenuState::Base:
    case NavigationMenuState::Lobby:
        header->ToggleVisible(true);
        header->ToggleResources(true);
        header->ToggleSidebar(true);
        header->ToggleProfileDisplay(true);
        break;
    // LevelSelect, Arena and None land here and leave the header as the previous tab or screen set
    // it.
    default:
        break;
    }
}

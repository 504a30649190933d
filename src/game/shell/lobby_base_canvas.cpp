/*
 * Switches the main menu between the lobby and its full-screen panels by turning scene nodes on
 * and off, along with the shared header and navigation bar. Button clicks and other screens call
 * the Activate and Close methods, which change visibility directly; there is no record of the
 * current panel except the flag for how the training center was opened. A panel requested before
 * the lobby exists is kept in a static value and applied once in Start. The class also shows the
 * leader's figure whenever the lobby is enabled.
 */
#include "game/shell/lobby_base_canvas.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ui/navigation_menu.h"
#include "game/data/definitions/character_object.h"
#include "game/data/save/saveable_character_data.h"
#include "game/shell/header_prefab_canvas.h"
#include "game/shell/lobby_character_spawner.h"

#include <initializer_list>

namespace {

engine::Static<engine::Ref<LobbyBaseCanvas>> instance;
// Lives outside the component, so that a panel can be requested while no lobby exists.
engine::Static<LobbyBaseCanvas::PanelType> initialPanel;

// Takes pointers to the references, so the list can name members without copying them; nodes that
// are not set are skipped.
void Show(std::initializer_list<const engine::Ref<engine::Node>*> nodes, bool value)
{
    for (const auto* node : nodes)
        if (*node)
            (*node)->SetActive(value);
}

void ShowHeader(bool value)
{
    if (auto* header = HeaderPrefabCanvas::Instance())
        header->ToggleVisible(value);
}

void ShowNavigation(bool value)
{
    if (auto* bar = NavigationMenu::Instance())
        bar->ToggleVisible(value);
}

} // namespace

LobbyBaseCanvas* LobbyBaseCanvas::Instance()
{
    return instance->Get();
}

LobbyBaseCanvas::PanelType LobbyBaseCanvas::InitialPanel()
{
    return *initialPanel;
}

void LobbyBaseCanvas::SetInitialPanel(PanelType panel)
{
    *initialPanel = panel;
}

void LobbyBaseCanvas::Awake()
{
    *instance = this;
}

void LobbyBaseCanvas::OnDestroy()
{
    // Leaves the registration alone if another lobby has already taken it over.
    if (instance->Get() == this)
        *instance = nullptr;
}

void LobbyBaseCanvas::Start()
{
    SetPanel(InitialPanel());
}

void LobbyBaseCanvas::OnEnable()
{
    // The base class's own enabling has to be kept, as this override replaces it.
    UIListenerHandler::OnEnable();
    // Done on enabling rather than once, so a leader changed in the meantime shows up.
    SetLobbyCharacterSprite();
}

// Swaps the base for the lobby view: `v` true shows the base and hides the lobby, header and
// navigation; false does the reverse.
void LobbyBaseCanvas::BaseSceneActivate(bool v)
{
    Show({&basePanel, &basePanelHeader}, v);
    Show({&lobbyPanel, &lobbyEnvironment}, !v);
    ShowHeader(!v);
    ShowNavigation(!v);
}

void LobbyBaseCanvas::ChallengesSceneActivate(bool v)
{
    Show({&challengesPanel}, v);
    Show({&lobbyPanel, &lobbyEnvironment}, !v);
    ShowHeader(!v);
    ShowNavigation(!v);
}

void LobbyBaseCanvas::TrainingCenterSpecial(bool v)
{
    // Opened from the lobby, so CloseTrainingCenter must go back there and not to the base.
    if (v)
        trainingOverBase = false;
    Show({&trainingCenterPanel}, v);
    Show({&lobbyPanel, &lobbyEnvironment}, !v);
    // Unlike its neighbours this method leaves the header as it is.
    ShowNavigation(!v);
}

void LobbyBaseCanvas::ResearchCenterSpecial(bool v)
{
    Show({&researchcenterPanel}, v);
    Show({&lobbyPanel, &lobbyEnvironment}, !v);
    ShowHeader(!v);
    ShowNavigation(!v);
}

void LobbyBaseCanvas::CommandCenterActivate(bool v)
{
    Show({&commandCenterPanel}, v);
    // Passing false shows these four nodes together. CloseCommandCenter instead hides the command
    // center and brings back the base alone.
    Show({&basePanel, &basePanelHeader, &trainingCenterPanel, &researchcenterPanel}, !v);
}

void LobbyBaseCanvas::TrainingCenterActivate(bool v)
{
    // Has to be read before the second Show below hides the base panel; afterwards it would be
    // false every time.
    if (v)
        trainingOverBase = basePanel && basePanel->ActiveSelf();
    Show({&trainingCenterPanel}, v);
    Show({&commandCenterPanel, &basePanel, &basePanelHeader, &lobbyPanel, &researchcenterPanel}, !v);
}

void LobbyBaseCanvas::ResearchCenterActivate(bool v)
{
    Show({&researchcenterPanel}, v);
    Show({&commandCenterPanel, &basePanel, &basePanelHeader, &lobbyPanel, &trainingCenterPanel}, !v);
}

void LobbyBaseCanvas::GachaCanvasActivate(bool v)
{
    // Hides or restores the panels beneath; this class shows no panel of its own for it.
    Show({&commandCenterPanel, &basePanel, &basePanelHeader, &trainingCenterPanel, &researchcenterPanel}, !v);
}

void LobbyBaseCanvas::ArenaActivate(bool v)
{
    Show({&arenaPanel}, v);
    Show({&basePanel, &basePanelHeader}, !v);
}

void LobbyBaseCanvas::ToggleBasePanel(bool v)
{
    Show({&basePanel, &basePanelHeader}, v);
}

void LobbyBaseCanvas::ReturnToLobby()
{
    // Two calls with false hide the base and the challenges; both also bring back the lobby,
    // header and navigation. The training, research and command center panels are not touched, so
    // a caller hides those itself.
    BaseSceneActivate(false);
    ChallengesSceneActivate(false);
}

void LobbyBaseCanvas::ShowBasePanel()
{
    ToggleBasePanel(true);
    Show({&lobbyPanel, &lobbyEnvironment}, false);
    ShowHeader(false);
    ShowNavigation(false);
}

void LobbyBaseCanvas::CloseTrainingCenter()
{
    Show({&trainingCenterPanel}, false);
    // The flag was set on opening: true if the base was showing then, false if the lobby was.
    if (trainingOverBase)
        ShowBasePanel();
    else
        ReturnToLobby();
}

void LobbyBaseCanvas::CloseCommandCenter()
{
    Show({&commandCenterPanel}, false);
    ShowBasePanel();
}

void LobbyBaseCanvas::SetPanel(PanelType panelType)
{
    switch (panelType) {
    case PanelType::Base:
        BaseSceneActivate(true);
        break;
    case PanelType::Challenges:
        ChallengesSceneActivate(true);
        break;
    case PanelType::TrainingCenter:
        TrainingCenterSpecial(true);
        break;
    case PanelType::ResearchCenter:
        ResearchCenterSpecial(true);
        break;
    // None and any kind without a case leave the visibility as the scene has it.
    default:
        break;
    }
    // The request is used up, so the next lobby starts without it unless a new one is set.
    SetInitialPanel(PanelType::None);
}

void LobbyBaseCanvas::SetLobbyCharacterSprite()
{
    // With neither a sprite nor a container there is nowhere to show the leader.
    if (!characterSprite && !characterSpineContainer)
        return;
    auto leader = LobbyCharacterSpawner::FindLeader();
    if (!leader)
        return;
    // The previous figure goes before a new one is made, or two would stand in the container. When
    // no leader is found the method has already returned and the old figure stays.
    if (characterSpineObject)
        characterSpineObject->Destroy();
    characterSpineObject = nullptr;
    const auto* hero = leader->CharacterObject();
    if (hero == nullptr)
        return;
    const auto& look = hero->character.displayStats;
    const std::string illustration = look.GetIllustrationSpineAsset(leader->tier());
    // The animated figure needs an asset name for the leader's tier, a container and a known
    // template. If one of these fails, the still portrait below is used.
    if (!illustration.empty() && characterSpineContainer && engine::World::HasTemplate(illustration)) {
        engine::Node& figure = engine::World::Current().Instantiate(illustration, characterSpineContainer.Get());
        figure.SetLocalPosition({0, 0, 0});
        characterSpineObject = &figure;
        // Sprite and container exclude each other: here the sprite is hidden, in the fallback the
        // container is.
        if (characterSprite)
            characterSprite->Node().SetActive(false);
        characterSpineContainer->SetActive(true);
        return;
    }
    if (characterSprite) {
        characterSprite->SetSprite(engine::render::Textures::Sprite(look.GetPortraitWholeBody(leader->tier()).key));
        characterSprite->Node().SetActive(true);
    }
    if (characterSpineContainer)
        characterSpineContainer->SetActive(false);
}

void LobbyBaseCanvas::OnButtonClick(const std::string& buttonName, const std::string& /*eventID*/)
{
    if (buttonName == "BaseSceneButton")
        BaseSceneActivate(true);
    else if (buttonName == "ChallengesButton")
        ChallengesSceneActivate(true);
    else if (buttonName == "CommandCenterButton")
        CommandCenterActivate(true);
    else if (buttonName == "ResearchButton")
        ResearchCenterActivate(true);
    else if (buttonName == "TrainingButton" || buttonName == "RecruitButton")
        TrainingCenterActivate(true);
    else if (buttonName == "ReturnToLobbyButton")
        ReturnToLobby();
}

// Closes a panel through `close` once the node it held is gone or inactive. While `held` is still
// active nothing happens, so the call can be repeated. `close` is a member such as
// CloseTrainingCenter and is skipped when no lobby is registered.
void LobbyBaseCanvas::ClosePanelOnceGone(const engine::Node* held, void (LobbyBaseCanvas::*close)())
{
    if (held && held->ActiveSelf())
        return;
    if (LobbyBaseCanvas* lobby = Instance())
        (lobby->*close)();
}

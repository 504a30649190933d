/*
 * Puts a picture of the current party's leader into the lobby and takes it away again.
 * SetLobbyCharacterSprite finds the hero, releases the former one, notes its id and requests the
 * art; Show builds the figure once the load calls back. characterId names the art that has to be
 * unloaded, so ReleaseLeader must run before it is overwritten and once more on destruction.
 */
#include "game/shell/lobby_character_spawner.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_view/expression_controller.h"
#include "game/core/audio/sfx_manager.h"
#include "game/core/popups/loading_indicator.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_party_data.h"
#include "game/data/save/saveable_party_subclass.h"

std::shared_ptr<SaveableCharacterData> LobbyCharacterSpawner::FindLeader()
{
    const auto& account = RPGGameData::Instance().AccountData();
    auto party = account.partySaveData.CurrentSelectedParty();
    if (!party)
        return nullptr;
    for (const auto& id : party->saveableCharacters.idList) {
        // An empty slot does not end the search: with the slots empty, A, B the leader is A, or B
        // when A is not among the owned heroes.
        if (SaveablePartySubclass::IsEmptySlotId(id))
            continue;
        if (auto hero = account.inventorySaveData.ownedCharacters.FindSavableCharacterData(id))
            return hero;
    }
    return nullptr;
}

void LobbyCharacterSpawner::Start()
{
    // Hidden first, since SetLobbyCharacterSprite returns early without a leader and would leave
    // an empty plate standing.
    if (characterNamePlate)
        characterNamePlate->SetActive(false);
    if (executeOnStart)
        SetLobbyCharacterSprite();
}

void LobbyCharacterSpawner::SetLobbyCharacterSprite()
{
    auto leader = FindLeader();
    if (!leader)
        return;
    // A second call replaces the figure; it never stacks a new one over the old.
    ReleaseLeader();
    // Stored before the load is requested, so that a destruction during the load still unloads
    // this art.
    characterId = leader->masterID;
    if (loadingIndicator)
        loadingIndicator->SetIsVisible(true);
    MasterIDManager::LoadAddressableReference(characterId, this, [this, leader] { Show(leader); });
}

void LobbyCharacterSpawner::Show(std::shared_ptr<SaveableCharacterData> leader)
{
    // Switched off ahead of the early returns below, or a hero without a definition or picture
    // would leave it turning.
    if (loadingIndicator)
        loadingIndicator->SetIsVisible(false);
    const auto* hero = leader->CharacterObject();
    if (hero == nullptr || !characterSpineContainer)
        return;
    // The portrait for the hero's tier comes first and the general illustration stands in for it;
    // with neither, no figure is made and the plate stays hidden.
    auto picture = hero->character.displayStats.GetPortraitWholeBody(leader->tier());
    if (picture.Empty())
        picture = hero->character.displayStats.illustrationSprite;
    if (picture.Empty())
        return;
    engine::Node& figure = characterSpineContainer->AddChild("LeaderIllustration");
    engine::ui::RectOf(figure).Stretch();
    auto& image = figure.Add<engine::ui::Image>();
    image.SetSprite(engine::render::Textures::Sprite(picture.key));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    auto& expressions = figure.Add<ExpressionController>();
    if (characterInputButton)
        expressions.ListenToButton(*characterInputButton);
    characterSpineObject = &figure;
    if (characterNameLabel)
        characterNameLabel->SetText(hero->character.displayStats.displayName);
    if (characterNamePlate)
        characterNamePlate->SetActive(true);
}

void LobbyCharacterSpawner::ReleaseLeader()
{
    if (characterSpineObject)
        characterSpineObject->Destroy();
    characterSpineObject = nullptr;
    if (characterNamePlate)
        characterNamePlate->SetActive(false);
    // An empty id means that no art is held, so a second release, as on destruction, unloads
    // nothing twice.
    if (!characterId.empty())
        MasterIDManager::UnloadAdressableReference(characterId);
    characterId.clear();
}

void LobbyCharacterSpawner::OnDestroy()
{
    ReleaseLeader();
    if (auto* sound = SFXManager::Instance())
        sound->StopLeaderVoice();
}

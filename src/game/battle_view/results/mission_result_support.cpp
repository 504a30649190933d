/*
 * Fills and plays the support step of the result screen. Initialize copies the battle's support
 * ally into _supportAgent and writes the hero's texts, art and action label while the widgets are
 * still hidden. Execute then either finishes at once, when no ally was stored, or runs Reveal,
 * which shows the widgets and ends the step. The button handler reads the same stored ally and
 * relation flags, so Initialize has to run before both.
 */
#include "game/battle_view/results/mission_result_support.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/skill_object.h"
#include "game/core/popups/loading_indicator.h"
#include "game/data/definitions/character_object.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/social/support_character_stub.h"

using Brelvik::Tavorin::SupportCharacter::SupportCharacterStub;

void MissionResultSupport::Initialize(const RPGMissionResultData&)
{
    // The step is cleared before the ally is looked up, because a second showing reuses this
    // object. If the check below returns early, nothing of the previous showing is visible and
    // Execute passes straight on.
    _state = State::Inactive;
    ShowWidgets(false);
    SetIndicator(false);
    _supportAgent.reset();
    // The battle's own ally, not the record's copy.
    const auto& ally = RPGGameData::Instance().activeSupportAlly;
    // An ally without a character object counts as no ally, which is what allows the hero to be
    // taken by reference further down.
    if (!ally || !ally->characterObject())
        return;
    _supportAgent = ally;
    _isFriend = ally->isFriend();
    _isAlly = ally->isAlly();
    if (_supportActionButtonLabel)
        _supportActionButtonLabel->SetText(_isFriend || _isAlly ? "Thank ally" : "Add Friend");
    if (_supportActionButton) {
        // A fixed ally of the guild has no player behind it to thank or befriend.
        _supportActionButton->SetActive(!IsFixedAlly());
        // The action goes through the live stub, so without one the button is still drawn but does
        // not react.
        if (auto* button = _supportActionButton->Get<engine::ui::Button>())
            button->SetInteractable(SupportCharacterStub::Instance() != nullptr);
    }
    const CharacterObject& hero = *ally->characterObject();
    if (_supportCharacter_NameLabel)
        _supportCharacter_NameLabel->SetText(hero.displayName());
    const auto& record = ally->saveableCharacterData();
    ShowHeroArt(hero, record->tier());
    const int awaken = record->awaken;
    // The leader skill depends on how far the hero is awakened. A null result hides both skill
    // labels, so no text of an earlier hero stays on screen.
    const PassiveSkillObject* skill = hero.character.skills.GetLeaderSkill(awaken);
    for (auto* label : {_supportCharacter_SkillNameLabel.Get(), _supportCharacter_SkillDescLabel.Get()})
        if (label)
            label->Node().SetActive(skill != nullptr);
    if (skill) {
        if (_supportCharacter_SkillNameLabel)
            _supportCharacter_SkillNameLabel->SetText(skill->passiveSkillData.debugName);
        if (_supportCharacter_SkillDescLabel)
            _supportCharacter_SkillDescLabel->SetText(skill->passiveSkillData.desription);
    }
}

// Sets the flat whole-body picture for the tier first, then replaces it with the illustration if
// one can be built. The picture is needed in both cases, since it also gives the illustration its
// parent and position.
void MissionResultSupport::ShowHeroArt(const CharacterObject& hero, int tier)
{
    // A second showing (after a revive) builds the illustration anew.
    if (_supportIllustration)
        _supportIllustration->Destroy();
    _supportIllustration = nullptr;
    if (!_supportCharacter_DisplaySprite)
        return;
    const auto& display = hero.character.displayStats;
    _supportCharacter_DisplaySprite->SetSprite(
        engine::render::Textures::Sprite(display.GetPortraitWholeBody(tier).key));
    const std::string illustration = display.GetIllustrationSpineAsset(tier);
    engine::Node* parent = _supportCharacter_DisplaySprite->Node().Parent();
    // The flat picture stays when the tier names no illustration, when the name has no template,
    // or when there is no parent to build under. It is switched on explicitly because an earlier
    // showing may have hidden it behind an illustration.
    if (illustration.empty() || !engine::World::HasTemplate(illustration) || !parent) {
        _supportCharacter_DisplaySprite->Node().SetActive(true);
        return;
    }
    _supportCharacter_DisplaySprite->Node().SetActive(false);
    engine::Node& built = engine::World::Current().Instantiate(illustration, parent);
    // Illustrations are drawn at canvas size: it stands where the flat picture stood, turned to
    // face the panel's middle.
    built.SetLocalPosition(_supportCharacter_DisplaySprite->Node().LocalPosition());
    built.SetLocalEulerAngles({0, 180, 0});
    _supportIllustration = &built;
}

void MissionResultSupport::Execute()
{
    MissionResultSubcomponent::Execute();
    // Finishing here keeps the result sequence moving when the battle had no support ally.
    if (!_supportAgent) {
        Finish();
        return;
    }
    routine.Restart(this, Reveal());
}

// A tap does not cut this short: the ally always takes its 0.4 s.
engine::Routine MissionResultSupport::Reveal()
{
    ShowWidgets(false);
    co_await engine::Seconds{0.2f};
    ShowWidgets(true);
    if (_supportAccountNameLabel)
        _supportAccountNameLabel->SetText(_supportAgent->playerDisplayName());
    co_await engine::Seconds{0.2f};
    Finish();
}

void MissionResultSupport::UI_SupportActionButton()
{
    SupportCharacterStub* stub = SupportCharacterStub::Instance();
    if (!stub || !_supportAgent || IsFixedAlly()) {
        // No battle start from the loadout, the stub was used already, or nobody lent the hero.
        SetIndicator(false);
        return;
    }
    // The indicator goes up and the button is locked before the request leaves, so a second tap
    // cannot send another one while the first is pending.
    SetIndicator(true);
    if (_supportActionButton)
        if (auto* button = _supportActionButton->Get<engine::ui::Button>())
            button->SetInteractable(false);
    // The answer can arrive after the screen is gone, so the callback holds a Ref and checks it.
    // The same callback serves both outcomes: it takes the indicator down and leaves the button
    // locked.
    engine::Ref<MissionResultSupport> self = this;
    auto hide = [self] {
        if (self)
            self->SetIndicator(false);
    };
    stub->AcknowledgeSupportAlly(_isFriend || _isAlly, hide, hide);
}

void MissionResultSupport::ShowWidgets(bool visible)
{
    for (auto& widget : _supportCharacterObjects)
        if (widget)
            widget->SetActive(visible);
}

void MissionResultSupport::SetIndicator(bool visible)
{
    if (loadingIndicator)
        loadingIndicator->SetIsVisible(visible);
}

/*
 * Summarises one party in a scene loaded on top of the current one. LoadPartyInfo puts the party
 * and both callbacks into class-wide statics before it asks for the scene, since the component
 * that reads them comes with that scene. Start runs the load callback, registers the back handler
 * and fills the widgets from the stored party. Going back runs the unload callback and then
 * removes the scene. Widget references are tested before use, so the layout may leave some
 * unassigned.
 */
#include "game/heroes/team_information_viewer.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/skill_object.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/character_object.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/info_ui_body.h"
#include "game/shell/app_event_listener.h"
#include "game/shell/scene_transition.h"

#include <algorithm>

namespace {

constexpr float fadeSeconds = 0.2f;

std::string Short(int value)
{
    return NumberFormatter::ToRPGNumber(value, 0);
}

} // namespace

void TeamAffinityDetails::InitValues(int attack, int hp, int mana)
{
    if (attackLabel)
        attackLabel->SetText(Short(attack));
    if (hpLabel)
        hpLabel->SetText(Short(hp));
    if (manaLabel)
        manaLabel->SetText("X" + Short(mana));
}

// Adds each hero to the row of its definition's element. An element that no counted hero has gets
// no entry, so callers must read a missing key as zeros.
std::map<CharacterElement::ElementType, TeamElementTotals> SumTeamByElement(const LoadedParty& party)
{
    std::map<CharacterElement::ElementType, TeamElementTotals> totals;
    const auto attack = party.GetAdditionalAttackArray();
    const auto hp = party.GetAdditionalHpArray();
    // The same index reads the hero and both addition arrays, so the arrays must stay in slot
    // order.
    for (std::size_t i = 0; i < party.saveableCharacters.size(); ++i) {
        const auto& hero = party.saveableCharacters[i];
        const CharacterObject* definition = hero ? hero->CharacterObject() : nullptr;
        if (!definition || !definition->Element())
            continue;
        // The slot's attack addition holds the gear's attack too, so gear attack counts twice here;
        // the life addition holds no gear life, so gear life counts once.
        TeamElementTotals& row = totals[definition->Element()->element];
        row.attack += hero->GetAttackLeveledValue(true) + attack[i];
        row.hp += hero->GetHpLeveledValue(true) + hp[i];
        // Mana is worked out from the definition and its element alone; the saved hero's level
        // plays no part.
        row.mana += definition->character.combatStats.GetManaContribution(definition->Element());
    }
    return totals;
}

void TeamInformationViewer::LoadPartyInfo(LoadedParty party, std::function<void()> onLoad,
                                          std::function<void()> onUnload)
{
    *partyObject = std::move(party);
    *onLoadComplete = std::move(onLoad);
    *onUnloadComplete = std::move(onUnload);
    SceneTransition::LoadScene(SCENE_NAME, false, ProgressType::None, engine::LoadMode::Additive, fadeSeconds);
}

// The pointer is borrowed from the stored party, so it must not be kept past the next
// LoadPartyInfo, which replaces that party.
const SaveableCharacterData* TeamInformationViewer::leaderData() const
{
    return partyObject->saveableCharacters[0].get();
}

void TeamInformationViewer::Start()
{
    // Calling an empty std::function throws, so a caller that passes no callback depends on this
    // test.
    if (*onLoadComplete)
        (*onLoadComplete)();
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [this] { BackButtonEvent(); });
    InitValues();
}

void TeamInformationViewer::BackButtonEvent()
{
    // The callback comes before the unload request, while the viewer still exists.
    if (*onUnloadComplete)
        (*onUnloadComplete)();
    SceneTransition::UnloadScene(SCENE_NAME, false, ProgressType::None, fadeSeconds);
}

void TeamInformationViewer::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "BackButton")
        AppEventListener::Instance().ExceutePopupBackButtonEvent(this, [this] { BackButtonEvent(); });
}

void TeamInformationViewer::InitValues()
{
    const SaveableCharacterData* leader = leaderData();
    ShowLeaderPicture(leader);
    ShowLeaderSkill(leader);
    const CharacterObject* leaderDefinition = leader ? leader->CharacterObject() : nullptr;
    // The test of the definition comes first because it also proves that the leader is there
    // before its awaken value is read.
    ShowAffectedHeroes(leaderDefinition && leaderDefinition->character.skills.GetLeaderSkill(leader->awaken));

    const auto totals = SumTeamByElement(*partyObject);
    for (const auto& row : teamAffinityDetailsList) {
        if (!row)
            continue;
        // An element without heroes is written as zeros, so its row does not keep the text it had
        // in the layout.
        const auto found = totals.find(row->elementType());
        const TeamElementTotals sum = found == totals.end() ? TeamElementTotals{} : found->second;
        row->InitValues(sum.attack, sum.hp, sum.mana);
    }
    // The two totals come from the party itself and are not the sum of the rows above.
    if (attackPowerLabel)
        attackPowerLabel->SetText(Short(partyObject->partyAttackLevel()));
    if (hpPowerLabel)
        hpPowerLabel->SetText(Short(partyObject->partyHpLevel()));
}

// Prefers the illustration template and falls back to the flat picture; when the template is
// built, the flat picture is hidden so that the two do not overlap.
void TeamInformationViewer::ShowLeaderPicture(const SaveableCharacterData* leader)
{
    const CharacterObject* definition = leader ? leader->CharacterObject() : nullptr;
    const auto& display = definition ? definition->character.displayStats : CharacterDisplayStats{};
    const std::string spine = definition ? display.GetIllustrationSpineAsset(leader->tier()) : std::string{};
    if (!spine.empty() && engine::World::HasTemplate(spine)) {
        if (characterDisplayImage)
            characterDisplayImage->Node().SetActive(false);
        engine::Node& built = engine::World::Current().Instantiate(spine, &Node());
        // The half turn and the negative x scale below cancel out from left to right: x = 1
        // becomes -150 by the scale and 150 by the turn. Changing only one of them would mirror
        // the picture.
        built.SetLocalEulerAngles({0, 180, 0});
        built.SetLocalPosition({-138, 58, 0});
        built.SetLocalScale({-150, 150, 150});
        illustration = engine::Ref<engine::Node>(&built);
        return;
    }
    if (!characterDisplayImage)
        return;
    // A leader whose definition has no picture for its tier shows none rather than a blank.
    const auto picture = definition ? display.GetPortraitWholeBody(leader->tier()) : engine::assets::PictureKey{};
    if (!picture.Empty())
        characterDisplayImage->SetSprite(engine::render::Textures::Sprite(picture.key));
    characterDisplayImage->Node().SetActive(!picture.Empty());
}

// Without a leader or its definition the whole panel is hidden; a leader that merely lacks a skill
// keeps the panel, with a placeholder text.
void TeamInformationViewer::ShowLeaderSkill(const SaveableCharacterData* leader)
{
    if (!leaderSkill)
        return;
    const CharacterObject* definition = leader ? leader->CharacterObject() : nullptr;
    if (!definition) {
        leaderSkill->Node().SetActive(false);
        return;
    }
    if (const PassiveSkillObject* skill = definition->character.skills.GetLeaderSkill(leader->awaken)) {
        const PassiveSkill& data = skill->passiveSkillData;
        leaderSkill->InitValues(data.displayIcon, "Leader Skill", data.debugName, data.desription, 0);
    } else {
        leaderSkill->InitValues({}, "Leader Skill", "None", "This character has no leader skill", 0);
    }
}

void TeamInformationViewer::ShowAffectedHeroes(bool leaderHasSkill)
{
    // Starting from all hidden means that a portrait no hero reaches below stays dark.
    for (const auto& portrait : affectedHeroPref)
        if (portrait)
            portrait->Node().SetActive(false);
    bool anyHero = false;
    const auto& heroes = partyObject->saveableCharacters;
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        const auto& hero = heroes[i];
        if (!hero)
            continue;
        anyHero = true;
        const CharacterObject* definition = hero->CharacterObject();
        // The test for an empty list also protects the clamp below, where size() - 1 would wrap
        // round to a huge index. With three portraits, the hero at index 4 gets min(3, 2) = 2 and
        // shares the last one with index 3.
        if (!leaderHasSkill || !definition || affectedHeroPref.empty())
            continue;
        // Slot 2 takes over portrait 0 from the leader; slots 3 to 5 follow.
        const std::size_t index = std::min(i == 0 ? 0 : i - 1, affectedHeroPref.size() - 1);
        const auto headShot = definition->character.displayStats.GetPortraitHeadshot(hero->tier());
        // A hero without a head shot leaves the portrait as it is, so the leader stays on portrait
        // 0 when index 1 has nothing to show.
        if (const auto& portrait = affectedHeroPref[index]; portrait && !headShot.Empty()) {
            portrait->SetSprite(engine::render::Textures::Sprite(headShot.key));
            portrait->Node().SetActive(true);
        }
    }
    if (affectedHeroPanel && anyHero)
        affectedHeroPanel->SetActive(false);
}

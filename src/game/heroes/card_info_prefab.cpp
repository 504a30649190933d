/*
 * Fills the card faces of heroes, items and gear from a definition and the player's record of it.
 * Binding a record subscribes the face to its change event, then the definition runs the hooks for
 * template, front, back and saved data in that order; a change event runs the same path again.
 * Subclasses override the hooks and share the base helpers, which skip labels and images that are
 * not set. Faces reach their typed record and definition by casts, so the detail hooks stop early
 * when the kind does not match.
 */
#include "game/heroes/card_info_prefab.h"

#include "engine/animation/animator.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/skill_object.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/heroes/info_ui_body.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

namespace {

std::string Short(int value)
{
    return NumberFormatter::RPGNumber(value, 0);
}

} // namespace

// Holds the level to the range 0 to 5 that the marks and badges are drawn for: 7 shows as 5, and
// -1 as 0.
int ShownAwaken(int awaken)
{
    return std::clamp(awaken, 0, 5);
}

// Returns a position in the face's sprite list, not a sprite. At awaken 3 the marks 0 to 2 give 1
// and the rest give 0; at awaken 5 the marks 0 to 4 give 1 and a sixth mark, index 5, gives 2.
int AwakenMarkSprite(int index, int awaken)
{
    awaken = ShownAwaken(awaken);
    if (index < awaken)
        return 1;
    if (awaken == 5 && index == 5)
        return 2;
    return 0;
}

// The number goes on a second line inside a size tag, so the label that takes this text has to
// read rich text markup.
std::string PowerText(int power)
{
    return "POWER\n<size=35>" + Short(power) + "</size>";
}

void CardInfoPrefab::SetSaveableData(std::shared_ptr<SaveableInstancedData> value)
{
    // Binding the same record again must not add a second listener, or one change would refresh
    // the face twice.
    if (value == saveableData)
        return;
    // The old record is left before the pointer moves on; afterwards there would be no way to
    // reach it and its changes would still redraw this face. A null value just unbinds.
    if (saveableData)
        saveableData->onDataChange.Remove(this, &CardInfoPrefab::Refresh);
    saveableData = std::move(value);
    if (saveableData)
        saveableData->onDataChange.Add(this, &CardInfoPrefab::Refresh);
}

void CardInfoPrefab::InitValues(const std::shared_ptr<SaveableInstancedData>& record)
{
    if (!record)
        return;
    // The record is bound before the definition is applied, because the hooks called from there
    // read it for tier, level and stats.
    SetSaveableData(record);
    InitValues(record->RPGObjectData());
}

// Subclasses that replace this version without calling it get none of the hooks. The definition is
// stored first since the hooks read it through Data, and a null one leaves the face untouched.
void CardInfoPrefab::InitValues(const RPGObjectData* definition)
{
    if (!definition)
        return;
    data = definition;
    Node().SetActive(true);
    InitCardTemplate();
    InitFrontDetails();
    InitBackDetails();
    LoadSaveableData();
}

// Lights the first stars up to the rank: rank 3 shows stars 0 to 2 and hides the others. Zero
// hides the whole row, and a rank beyond the row lights all of it.
void CardInfoPrefab::SetTier(int rank)
{
    for (int i = 0; i < static_cast<int>(rankStars.size()); ++i)
        if (rankStars[static_cast<std::size_t>(i)])
            rankStars[static_cast<std::size_t>(i)]->SetActive(i < rank);
}

// The record can outlive the face, so the listener is removed here. An override has to call this
// version too.
void CardInfoPrefab::OnDestroy()
{
    if (saveableData)
        saveableData->onDataChange.Remove(this, &CardInfoPrefab::Refresh);
}

void CardInfoPrefab::Refresh()
{
    // A change may arrive while the node is on its way out, and InitValues would switch it on
    // again.
    if (Node().Destroying())
        return;
    // The record is already bound, so SetSaveableData returns at once and the listener list is not
    // altered while the event is being raised.
    InitValues(saveableData);
}

void CardInfoPrefab::ApplyRarityAndElement(Border border)
{
    // The tint comes from the element and the border from the rarity, each on its own: a
    // definition without rarity data still gets its tint. One that is neither hero nor gear gets
    // no tint.
    const CharacterElement* element = nullptr;
    if (auto* hero = dynamic_cast<const ::CharacterObject*>(data))
        element = hero->Element();
    else if (auto* gear = dynamic_cast<const ::EquipableObject*>(data))
        element = gear->Element();
    if (element)
        for (const auto& graphic : cardAffinityGraphicList)
            if (graphic)
                graphic->SetColor(element->baseColor.ToColor());
    const ::CardRarityData* rarity = data ? data->CardRarityData() : nullptr;
    if (!rarity)
        return;
    for (const auto& image : cardRarityBorderList) {
        if (!image)
            continue;
        image->SetColor(rarity->color.ToColor());
        switch (border) {
        case Border::Full:
            SetPicture(image, rarity->borderSprite);
            break;
        case Border::Mini:
            SetPicture(image, rarity->borderSpriteMiniCard);
            break;
        case Border::Gadget:
            SetPicture(image, rarity->borderSpriteGadget);
            break;
        // Only the colour set above changes; the image keeps the sprite it has.
        case Border::Keep:
            break;
        }
    }
}

void CardInfoPrefab::SetText(const engine::Ref<engine::ui::Text>& label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

// An empty key means no change, not a blank image.
void CardInfoPrefab::SetPicture(const engine::Ref<engine::ui::Image>& image, const engine::assets::PictureKey& key)
{
    if (image && !key.key.empty())
        image->SetSprite(engine::render::Textures::Sprite(key.key));
}

void CardInfoPrefab::SetAwakenMarks(const std::vector<engine::Ref<engine::ui::Image>>& images,
                                    const std::vector<engine::assets::PictureKey>& sprites, int awaken)
{
    for (int i = 0; i < static_cast<int>(images.size()); ++i) {
        const int sprite = AwakenMarkSprite(i, awaken);
        // A sprite list may be shorter than the three possible values: with two sprites, the sixth
        // mark at awaken 5 asks for sprite 2 and is passed over.
        if (sprite < static_cast<int>(sprites.size()))
            SetPicture(images[static_cast<std::size_t>(i)], sprites[static_cast<std::size_t>(sprite)]);
    }
}

// Hero faces.

std::shared_ptr<SaveableCharacterData> CardInfoPrefab_CharacterBase::SaveableCharacter() const
{
    // Null when no record is bound or when the bound one is not a hero's; the callers test for
    // both at once.
    return std::dynamic_pointer_cast<SaveableCharacterData>(SaveableData());
}

const CharacterObject* CardInfoPrefab_CharacterBase::CharacterObject() const
{
    return dynamic_cast<const ::CharacterObject*>(Data());
}

int CardInfoPrefab_CharacterBase::ManaContribution() const
{
    const auto* hero = CharacterObject();
    return hero ? hero->character.combatStats.GetManaContribution(hero->Element()) : 0;
}

void CardInfoPrefab_CharacterBase::ShowAttackAndHp()
{
    auto record = SaveableCharacter();
    if (!record)
        return;
    SetText(attackValue, Short(record->GetAttackLeveledValue(true, 1)));
    SetText(hpValue, Short(record->GetHpLeveledValue(true, 1)));
}

void CardInfoPrefab_CharacterBase::ShowPower()
{
    if (auto record = SaveableCharacter())
        SetText(powerValue, PowerText(record->PowerLevel()));
}

void CardInfoPrefab_CharacterBase::ShowAwakenMarks()
{
    auto record = SaveableCharacter();
    // Without a hero record the marks are drawn as for awaken 0.
    SetAwakenMarks(awakenImages, awakenSprites, record ? record->awaken : 0);
}

// The common front of the combat stats and mini faces, which differ in the portrait and level text
// they pass in. It needs both a hero definition and a hero record, and writes nothing otherwise.
void CardInfoPrefab_CharacterBase::ShowStatsFront(const engine::assets::PictureKey& portrait, std::string level)
{
    const auto* hero = CharacterObject();
    auto record = SaveableCharacter();
    if (!hero || !record)
        return;
    SetText(heroName, hero->displayName());
    SetPicture(displayImage, portrait);
    SetText(heroLevel, std::move(level));
    SetText(manaValue, std::to_string(ManaContribution()));
    ShowAttackAndHp();
    ShowPower();
    SetTier(record->tier());
    ShowAwakenMarks();
}

void CardInfoPrefab_Character::Start()
{
    if (auto* button = Node().Get<engine::ui::Button>())
        button->onClick.Add(this, &CardInfoPrefab_Character::FlipCard);
}

void CardInfoPrefab_Character::FlipCard()
{
    // The trigger is chosen from the side shown before the flip: a card on its front sends
    // FlipBack, and only then does the flag change. Turning the flag first would send the opposite
    // trigger.
    if (cardFlipAnimator && Node().ActiveInHierarchy())
        cardFlipAnimator->SetTrigger(isFrontView ? "FlipBack" : "FlipFront");
    isFrontView = !isFrontView;
    // The animation shows the other side at its half turn; a card that is not running swaps at once.
    if (!cardFlipAnimator || !Node().ActiveInHierarchy())
        ShowSide();
}

void CardInfoPrefab_Character::ShowSide()
{
    if (frontSide)
        frontSide->SetActive(isFrontView);
    if (backSide)
        backSide->SetActive(!isFrontView);
}

// New data brings the card back to its front. Refresh comes through here as well, so a change in
// the record turns a card that was showing its back. The base runs first and activates the node,
// which FlipCard checks before using the animator.
void CardInfoPrefab_Character::InitValues(const RPGObjectData* definition)
{
    CardInfoPrefab::InitValues(definition);
    if (definition && !isFrontView)
        FlipCard();
}

void CardInfoPrefab_Character::InitCardTemplate()
{
    ApplyRarityAndElement(Border::Full);
    const auto* hero = CharacterObject();
    auto record = SaveableCharacter();
    if (!hero)
        return;
    for (const auto& label : heroNames)
        SetText(label, hero->displayName());
    // With a definition alone the card is still drawn, using the tier 1 portrait.
    const int tier = record ? record->tier() : 1;
    for (const auto& image : displayImages)
        SetPicture(image, hero->character.displayStats.GetPortraitHalfBody(tier));
}

namespace {

// A row without a skill is hidden. The title falls back to the skill's ID when its data has no
// name.
void FillSkillRow(const engine::Ref<InfoUIBody>& row, const SkillObject* skill, const Skill* data, const char* type)
{
    if (!row)
        return;
    if (!skill || !data) {
        row->Node().SetActive(false);
        return;
    }
    row->InitValues(skill->DisplayIcon(), type, data->debugName.empty() ? skill->skillID : data->debugName,
                    data->desription, 0);
}

void FillLeaderRow(const engine::Ref<InfoUIBody>& row, const PassiveSkillObject* leader)
{
    // The data lives inside the skill object, so its address is taken only once the skill is known
    // to exist.
    FillSkillRow(row, leader, leader ? &leader->passiveSkillData : nullptr, "Leader Skill");
}

} // namespace

void CardInfoPrefab_Character::InitFrontDetails()
{
    const auto* hero = CharacterObject();
    auto record = SaveableCharacter();
    if (!hero || !record)
        return;
    SetText(heroLevel, record->DisplayLevel());
    SetText(manaValue, std::to_string(ManaContribution()));
    ShowAttackAndHp();
    SetTier(record->tier());
    const int awaken = ShownAwaken(record->awaken);
    // Roman numerals have no zero, so the label is written from 1 up; 3 becomes III.
    if (awaken > 0)
        SetText(awakenValue, RomanNumeralUtil::ToRomanNumeral(awaken));
    // The badge list is indexed by the awaken level itself, zero included, so six sprites cover 0
    // to 5. A level past the end of a shorter list leaves the badge as it is.
    if (awaken < static_cast<int>(awakenBadgeSprites.size()))
        SetPicture(awakenImage, awakenBadgeSprites[static_cast<std::size_t>(awaken)]);
    if (const auto* element = hero->Element())
        SetPicture(displayElement, element->affinityIcon);
    // The leader skill is looked up with the record's own awaken level, not the one clamped for
    // display.
    FillLeaderRow(leaderSkillFront, hero->character.skills.GetLeaderSkill(record->awaken));
}

// The back is filled whether or not it is in view, so a flip only has to switch sides. The leader
// skill depends on the awaken level, while the active and passive ones come straight from the
// definition.
void CardInfoPrefab_Character::InitBackDetails()
{
    const auto* hero = CharacterObject();
    auto record = SaveableCharacter();
    if (!hero || !record)
        return;
    const auto& skills = hero->character.skills;
    FillLeaderRow(leaderSkill, skills.GetLeaderSkill(record->awaken));
    const ActiveSkillObject* active = skills.activeSkill.Get();
    FillSkillRow(activeSkill, active, active ? &active->activeSkillData : nullptr, "Active Skill");
    const PassiveSkillObject* passive = skills.passiveSkill.Get();
    FillSkillRow(passiveSkill, passive, passive ? &passive->passiveSkillData : nullptr, "Passive Skill");
    SetText(heroBio, hero->character.displayStats.biography);
}

void CardInfoPrefab_Character_CombatStats::InitFrontDetails()
{
    const auto* hero = CharacterObject();
    auto record = SaveableCharacter();
    // Whole-body portrait with the record's display level.
    if (hero && record)
        ShowStatsFront(hero->character.displayStats.GetPortraitWholeBody(record->tier()), record->DisplayLevel());
}

void CardInfoPrefab_Character_Mini::InitCardTemplate()
{
    ApplyRarityAndElement(Border::Mini);
}

void CardInfoPrefab_Character_Mini::InitFrontDetails()
{
    const auto* hero = CharacterObject();
    auto record = SaveableCharacter();
    // Half-body portrait with the level counted within the tier, in place of the display level.
    if (hero && record)
        ShowStatsFront(hero->character.displayStats.GetPortraitHalfBody(record->tier()),
                       std::to_string(record->LevelInTier()));
}

void CardInfoPrefab_Character_Party::InitCardTemplate()
{
    ApplyRarityAndElement(Border::Full);
}

// Shows no level, power or awaken marks, only name, headshot, mana, attack, health and stars.
void CardInfoPrefab_Character_Party::InitFrontDetails()
{
    const auto* hero = CharacterObject();
    auto record = SaveableCharacter();
    if (!hero || !record)
        return;
    SetText(heroName, hero->displayName());
    SetPicture(displayImage, hero->character.displayStats.GetPortraitHeadshot(record->tier()));
    SetText(manaValue, std::to_string(ManaContribution()));
    ShowAttackAndHp();
    SetTier(record->tier());
}

void CardInfoPrefab_Character_Support::InitFrontDetails()
{
    // The party front goes first because the portrait it sets may be replaced below.
    CardInfoPrefab_Character_Party::InitFrontDetails();
    const auto* hero = CharacterObject();
    auto record = SaveableCharacter();
    if (!hero || !record)
        return;
    const auto headShot = hero->character.displayStats.GetPortraitHeadshot(record->tier());
    const auto slash = headShot.key.find_last_of('/');
    // Keeps what follows the last slash, so a key such as "a/b/Face" is compared as "Face"; a key
    // without a slash is compared whole.
    const std::string assetName = slash == std::string::npos ? headShot.key : headShot.key.substr(slash + 1);
    // The question mark replaces a missing headshot and this one named portrait.
    if (headShot.key.empty() || assetName == "Portrait_Guardbot")
        SetPicture(displayImage, engine::assets::PictureKey{questionMarkPicture});
    const PassiveSkillObject* leader = hero->character.skills.GetLeaderSkill(record->awaken);
    // A hero without a leader skill gets an empty text, which wipes a line left by the hero shown
    // before.
    SetText(leaderSkillName,
            leader ? engine::Format("<color=#25EF7Bff><size=25>{0}</size></color> {1}",
                                    leader->passiveSkillData.debugName, leader->passiveSkillData.desription)
                   : std::string{});
}

// Item face.

std::shared_ptr<SaveableCurrencyData> CardInfoPrefab_Currency::SaveableCurrency() const
{
    return std::dynamic_pointer_cast<SaveableCurrencyData>(SaveableData());
}

const CurrencyObject* CardInfoPrefab_Currency::CurrencyObject() const
{
    return dynamic_cast<const ::CurrencyObject*>(Data());
}

void CardInfoPrefab_Currency::SetImageGroupActive()
{
    auto record = SaveableCurrency();
    // The kind is read from the master ID, and the match is case-sensitive. Tickets show group 2
    // and everything else group 0; with fewer than three groups a ticket hides them all.
    const bool ticket = record && record->masterID.find("Tickets") != std::string::npos;
    const std::size_t shown = ticket ? 2 : 0;
    for (std::size_t i = 0; i < imageGroups.size(); ++i)
        if (imageGroups[i])
            imageGroups[i]->SetActive(i == shown);
}

void CardInfoPrefab_Currency::SetDisplaySprite(const engine::assets::PictureKey& sprite)
{
    for (const auto& image : displayImages)
        SetPicture(image, sprite);
}

void CardInfoPrefab_Currency::InitFrontDetails()
{
    const auto* currency = CurrencyObject();
    auto record = SaveableCurrency();
    if (!currency || !record)
        return;
    SetText(currencyName, currency->displayName());
    SetText(valueLabel, engine::Format("{0:N0}", record->currentValue));
    SetImageGroupActive();
    SetDisplaySprite(currency->displaySprite());
}

// Gear faces.

std::shared_ptr<SaveableEquipableData> CardInfoPrefab_EquipableBase::SaveableEquipable() const
{
    return std::dynamic_pointer_cast<SaveableEquipableData>(SaveableData());
}

const EquipableObject* CardInfoPrefab_EquipableBase::EquipableObject() const
{
    return dynamic_cast<const ::EquipableObject*>(Data());
}

// The letter is the first one of the enumerator's name, so renaming an enumerator changes what the
// card shows. A value with no described name gives "?", and a definition without rarity data gives
// an empty text.
std::string CardInfoPrefab_EquipableBase::RarityLetter() const
{
    const ::CardRarityData* data = Data() ? Data()->CardRarityData() : nullptr;
    if (!data)
        return {};
    const char* name = boost::describe::enum_to_string(data->rarity, "?");
    return std::string(1, name[0]);
}

// Shared by the mini and party gear faces; only the mini one asks for the name and rarity letter.
void CardInfoPrefab_EquipableBase::ShowCompactFront(bool named)
{
    const auto* gear = EquipableObject();
    auto record = SaveableEquipable();
    if (!gear || !record)
        return;
    if (named) {
        SetText(gadgetName, gear->displayName());
        SetText(rarity, RarityLetter());
    }
    SetPicture(displayImage, gear->displaySprite());
    SetText(level, record->DisplayLevel());
    // Gear shows no stars here, so the whole row is switched off.
    SetTier(0);
}

void CardInfoPrefab_Equipable::InitCardTemplate()
{
    if (EquipableObject())
        ApplyRarityAndElement(Border::Gadget);
}

void CardInfoPrefab_Equipable::InitFrontDetails()
{
    const auto* gear = EquipableObject();
    auto record = SaveableEquipable();
    if (!gear || !record)
        return;
    SetText(gadgetName, gear->displayName());
    SetPicture(displayImage, gear->displaySprite());
    if (level) {
        // Only weapon records show a level; for other gear the label's node is hidden, and a later
        // weapon on the same face switches it on again.
        const bool weapon = SaveableEquipableDataExtention::IsTypeOf<SaveableWeaponData>(record.get());
        level->Node().SetActive(weapon);
        if (weapon)
            level->SetText("Lv" + record->DisplayLevel());
    }
    SetText(rarity, RarityLetter());
    // The letter takes the rarity's colour; the data is checked again because RarityLetter accepts
    // gear that has none.
    if (rarity && gear->CardRarityData())
        rarity->SetColor(gear->CardRarityData()->color.ToColor());
}

void CardInfoPrefab_Equipable_CombatStats::InitFrontDetails()
{
    const auto* gear = EquipableObject();
    auto record = SaveableEquipable();
    if (!gear || !record)
        return;
    SetText(gadgetName, gear->displayName());
    SetPicture(displayImage, gear->displaySprite());
    // At the top level the word replaces the number.
    SetText(level, record->IsMaxLevel() ? std::string("Max") : std::to_string(record->GetLevel()));
    SetText(attackValue, Short(record->GetAttackLeveledValue()));
    SetText(hpValue, Short(record->GetHpLeveledValue()));
    SetText(powerValue, PowerText(record->PowerLevel()));
    SetTier(0);
    // Uses the same marks and clamping as the hero faces, with the gear record's own awaken level.
    SetAwakenMarks(awakenImages, awakenSprites, record->awaken);
}

void CardInfoPrefab_Equipable_Mini::InitCardTemplate()
{
    ApplyRarityAndElement(Border::Keep);
}

void CardInfoPrefab_Equipable_Mini::InitFrontDetails()
{
    ShowCompactFront(true);
}

void CardInfoPrefab_Gadget_Party::InitCardTemplate()
{
    ApplyRarityAndElement(Border::Keep);
}

void CardInfoPrefab_Gadget_Party::InitFrontDetails()
{
    ShowCompactFront(false);
}

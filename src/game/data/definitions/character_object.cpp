/*
 * Turns authored hero definitions into the answers the game asks for: the model or picture for a
 * rank, life and attack from stat curves, an enemy's next action, and the materials and gold for
 * growth. Stat requests run from the combat stats through a stat curve to its shared template, and
 * cost requests go to master lists indexed by rarity. Missing references mostly yield neutral
 * results such as 0, 1, white or nullptr. The enemy attack index changes as attacks are tried, and
 * applying a skin rewrites the models that the rank lookups read.
 */
#include "game/data/definitions/character_object.h"

#include "engine/math/mathf.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/heroine_prefab_dictionary.h"
#include "game/data/definitions/requirement_data.h"
#include "game/data/definitions/rpg_object_overview.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/saveable_character_data.h"
#include "rules/progression.h"

#include <cmath>
#include <spdlog/spdlog.h>

namespace {

// Both overloads must be declared before WalkDown: argument-dependent lookup would not search this
// namespace for either argument type when the template is instantiated.
bool Missing(const std::string& model)
{
    return model.empty();
}

bool Missing(const engine::assets::PictureKey& picture)
{
    return picture.Empty();
}

/// Entry i from `start` down to 0, the first present one; else entry 0 (present or not).
template <class T> T WalkDown(const std::vector<T>& entries, int start)
{
    // A start past the end is allowed, since the size check skips those indices: with 3 entries
    // and start 5, indices 5, 4 and 3 are passed over and entry 2 is tested first.
    for (int i = start; i >= 0; --i)
        if (i < static_cast<int>(entries.size()) && !Missing(entries[static_cast<std::size_t>(i)]))
            return entries[static_cast<std::size_t>(i)];
    // Callers rule out an empty list first, because front() needs an element. A negative start
    // also ends here.
    return entries.front();
}

engine::assets::PictureKey Portrait(const std::vector<engine::assets::PictureKey>& entries, int rank,
                                    const engine::assets::PictureKey& fallback)
{
    // The fallback serves only an empty list; a list whose entries are all blank yields its blank
    // first entry. Rank 3 starts at entry 2.
    return entries.empty() ? fallback : WalkDown(entries, rank - 1);
}

} // namespace

std::string CharacterDisplayStats::GetWorldAssetAtRank(int rank) const
{
    const std::string* ranks[] = {&worldAsset_Rank1, &worldAsset_Rank2, &worldAsset_Rank3,
                                  &worldAsset_Rank4, &worldAsset_Rank5, &worldAsset_Rank6};
    // The range test comes first so that the array is never indexed outside 0 to 5.
    if (rank >= 1 && rank <= 6 && !ranks[rank - 1]->empty())
        return *ranks[rank - 1];
    spdlog::warn("Couldn't find WorldAsset Rank {} Of Object {}", rank, displayName);
    return {};
}

std::string CharacterDisplayStats::GetAvailableWorldAsset_AtRank(int rank) const
{
    // Each rank that misses logs its own warning on the way down: rank 8 warns for 8 and 7 before
    // it tries rank 6. A rank below 1 skips the loop and gives the default model without a
    // warning.
    for (int r = rank; r >= 1; --r)
        if (std::string model = GetWorldAssetAtRank(r); !model.empty())
            return model;
    return worldAsset;
}

engine::assets::PictureKey CharacterDisplayStats::GetPortraitHeadshot(int rank) const
{
    return Portrait(portraitHeadShot, rank, portraitSprite);
}

engine::assets::PictureKey CharacterDisplayStats::GetPortraitHalfBody(int rank) const
{
    return Portrait(portraitHalfBody, rank, wholeBodySprite);
}

engine::assets::PictureKey CharacterDisplayStats::GetPortraitWholeBody(int rank) const
{
    return Portrait(portraitWholeBody, rank, illustrationSprite);
}

std::string CharacterDisplayStats::GetIllustrationSpineAsset(int rank) const
{
    if (illustrationSpine.empty())
        return {};
    // Starts at the rank itself, not rank − 1 as the portraits do, so rank 2 tries entries 2, 1,
    // then 0.
    return WalkDown(illustrationSpine, rank);
}

engine::assets::PictureKey CharacterDisplayStats::RarityBorder() const
{
    return cardRarityData ? cardRarityData->borderSprite : engine::assets::PictureKey{};
}

engine::Color CharacterDisplayStats::RarityColor() const
{
    return cardRarityData ? cardRarityData->color.ToColor() : engine::Color::White();
}

int CharacterStatCurve::PeekValue(int level, int tier, int awaken, float modMultiplier) const
{
    if (!curveDataTemplate)
        return 0;
    return curveDataTemplate->data.GetValueByLevelMod(level, tier, awaken, valModifier * modMultiplier);
}

int CharacterStatCurve::PeekValueByCharacterData(const SaveableCharacterData* saveableCharacter,
                                                 float modMultiplier) const
{
    if (!saveableCharacter)
        return 0;
    return PeekValue(saveableCharacter->GetLevel(), saveableCharacter->tier(), saveableCharacter->awaken,
                     modMultiplier);
}

int CharacterCombatStats::PeekHpValueWithModMultiplier(const SaveableCharacterData* saveableCharacter, int additionalHp,
                                                       float lifeTotalModMultipier) const
{
    // The sum is made in 64 bits so that it cannot overflow int before Saturate receives it.
    // Without a hero record the curve part is 0 and only the additional life remains.
    return tavorin::rules::Saturate(
        static_cast<long long>(lifeTotal.PeekValueByCharacterData(saveableCharacter, lifeTotalModMultipier)) +
        additionalHp);
}

int CharacterCombatStats::PeekAttackValueWithModMultiplier(const SaveableCharacterData* saveableCharacter,
                                                           int additionalAttack, float offensePowerModMultipier) const
{
    return tavorin::rules::Saturate(
        static_cast<long long>(offensePower.PeekValueByCharacterData(saveableCharacter, offensePowerModMultipier)) +
        additionalAttack);
}

int CharacterCombatStats::PeekPowerLevelWithModMultiplier(const SaveableCharacterData* saveableCharacter,
                                                          int additionalAttack, int additionalHp,
                                                          float lifeTotalModMultipier,
                                                          float offensePowerModMultipier) const
{
    const long long life = PeekHpValueWithModMultiplier(saveableCharacter, additionalHp, lifeTotalModMultipier);
    const long long attack =
        PeekAttackValueWithModMultiplier(saveableCharacter, additionalAttack, offensePowerModMultipier);
    // Both inputs came back as int, so their average fits an int again, while the 64-bit sum keeps
    // the addition from overflowing. Life 101 and attack 50 give 75.
    return static_cast<int>((life + attack) / 2);
}

int CharacterCombatStats::GetManaContribution(const CharacterElement* characterElement) const
{
    const auto* table = CharacterManaContributionInterpreter::Instance();
    // The parentheses make the modifier apply to the fallback of 1 as well as to the table's
    // value.
    return (table ? table->GetManaContribution(characterElement) : 1) + manaContributionMod;
}

int CharacterCombatStats::PeekPowerLevel(int level, int tier, int awaken, int additionalAttack, int additionalHp) const
{
    const long long life = static_cast<long long>(lifeTotal.PeekValue(level, tier, awaken)) + additionalHp;
    const long long attack = static_cast<long long>(offensePower.PeekValue(level, tier, awaken)) + additionalAttack;
    return static_cast<int>((life + attack) / 2);
}

int CharacterEnemyBehaviour::AttackIndex() const
{
    const auto n = static_cast<int>(enemyAttackPattern.size());
    // The empty case is split off because a modulus of 0 is undefined. With two entries, index 2
    // reads as 0 and −1 as 1.
    return n == 0 ? 0 : engine::mathf::FloorMod(_attackIndex, n);
}

CharacterEnemyBehaviour::AttackType CharacterEnemyBehaviour::CurrentAttack() const
{
    if (enemyAttackPattern.empty())
        return AttackType::None;
    return enemyAttackPattern[static_cast<std::size_t>(AttackIndex())];
}

CharacterEnemyBehaviour::AttackType CharacterEnemyBehaviour::MoveToNextAttack()
{
    const AttackType attack = CurrentAttack();
    // Stepping from the wrapped index keeps the stored value between 1 and the pattern's length,
    // so it never grows without bound. With two entries, a step from 1 returns the second attack
    // and stores 2, which the next read wraps to 0.
    _attackIndex = AttackIndex() + 1;
    return attack;
}

bool CharacterEnemyBehaviour::TryAttack(const std::function<bool(AttackType)>& canDoAttackPattern)
{
    if (enemyAttackPattern.empty())
        return false;
    // After an accepted attack the index already points at the entry behind it. If every entry is
    // refused, the full round brings the index back to where it began. An empty callback counts as
    // a refusal.
    for (std::size_t tries = 0; tries < enemyAttackPattern.size(); ++tries) {
        const AttackType attack = MoveToNextAttack();
        if (!moveToNextAttackIfNotAvailable)
            return false;
        if (canDoAttackPattern && canDoAttackPattern(attack))
            return true;
    }
    return false;
}

float Character::elementModifierVS(CharacterElement::ElementType vsType) const
{
    return elementProperties ? elementProperties->GetModifierVS(vsType) : 1.0f;
}

namespace {

/// A requirement with `source`'s patterns and one entry per required master id, each taking its
/// curve from the pattern of the rarity asked for.
std::unique_ptr<RequirementData> BuildRequirement(const RequirementData& source,
                                                  std::initializer_list<std::string> requiredIDs)
{
    auto data = std::make_unique<RequirementData>();
    data->_curvePatterns = source._curvePatterns;
    data->_objectClass = source._objectClass;
    data->_characterElement = source._characterElement;
    // The source's own requirement entries are not copied; these ids take their place, in the
    // order given.
    for (const std::string& id : requiredIDs) {
        RequirementData::RawData entry;
        entry.requiredObjectID = id;
        entry.overrideCurveValueTo = CurrencyEnum::ValueType::Value;
        data->_requirements.push_back(std::move(entry));
    }
    return data;
}

int ElementType(const CharacterElement* element)
{
    return element ? static_cast<int>(element->element) : -1;
}

} // namespace

int CharacterObject::RarityIndex() const
{
    // The leading :: is needed because the member function CardRarityData hides the type of the
    // same name inside this class.
    const ::CardRarityData* rarity = CardRarityData();
    return rarity ? static_cast<int>(rarity->rarity) : 0;
}

std::unique_ptr<RequirementData> CharacterObject::RankUpRequirement() const
{
    const auto* list = RankUpRequirementMasterList::Instance();
    const RequirementData* source = list ? list->defaultRequirement.Get() : nullptr;
    if (!source)
        return nullptr;
    return BuildRequirement(*source, {character.fragmentMaterial.MasterId(), character.rankUpMaterial.MasterId()});
}

std::unique_ptr<RequirementData> CharacterObject::AwakenRequirement() const
{
    const auto* list = AwakenCharacterRequirementMasterList::Instance();
    const RequirementData* source =
        list ? list->GetRequirement(Class(), ElementType(Element()), RarityIndex()) : nullptr;
    if (!source)
        return nullptr;
    // The list needs no second null check, since a source can only have come from a non-null list.
    return BuildRequirement(*source, {character.fragmentMaterial.MasterId(), list->awakeningModule.MasterId()});
}

int CharacterObject::PowerUpGoldRequirement(int rank) const
{
    const auto* curve = RPGGameData::Instance().powerUpCostCurve;
    return curve ? curve->GetValueRequiredAtIndex(RarityIndex(), rank) : 0;
}

int CharacterObject::RankUpGoldRequirement(int rank) const
{
    const auto* list = RankUpRequirementMasterList::Instance();
    return list ? list->GetGoldRequirement(RarityIndex(), rank) : 0;
}

int CharacterObject::AwakenGoldRequirement(int awaken) const
{
    const auto* list = AwakenCharacterRequirementMasterList::Instance();
    return list ? list->GetGoldRequirement(RarityIndex(), awaken) : 0;
}

void CharacterObject::SetWorldAssets(const RankedSkin_DictionaryEntry& skinDictionary)
{
    auto& stats = character.displayStats;
    // Empty skin entries overwrite too, so no model of the previous skin survives at any rank. If
    // a skin has models for ranks 1 and 3 only, rank 2 then resolves to its rank 1 model through
    // GetAvailableWorldAsset_AtRank.
    stats.worldAsset_Rank1 = skinDictionary.prefab_Rank1;
    stats.worldAsset_Rank2 = skinDictionary.prefab_Rank2;
    stats.worldAsset_Rank3 = skinDictionary.prefab_Rank3;
    stats.worldAsset_Rank4 = skinDictionary.prefab_Rank4;
    stats.worldAsset_Rank5 = skinDictionary.prefab_Rank5;
    stats.worldAsset_Rank6 = skinDictionary.prefab_Rank6;
    if (!skinDictionary.prefab_Rank1.empty())
        stats.worldAsset = skinDictionary.prefab_Rank1;
}

const AffinityAttackObject* AffinityAttackObjectOverview::GetAAO_ByAffinity(const CharacterElement* ce) const
{
    if (!ce)
        return nullptr;
    // Matching compares element values rather than pointers, so two distinct element assets of the
    // same type match. References that resolve to null are skipped, and the first match in list
    // order wins.
    for (const auto& ref : AllData)
        if (const AffinityAttackObject* entry = ref.Get();
            entry && entry->affinityKey() && entry->affinityKey()->element == ce->element)
            return entry;
    return nullptr;
}

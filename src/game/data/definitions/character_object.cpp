#include "game/data/definitions/character_object.h"

#include "engine/math/mathf.h"
#include "game/battle/skill_object.h"
#include "game/data/definitions/equipable_object.h"
#include "game/data/definitions/leveled_data.h"

#include <cmath>
#include <spdlog/spdlog.h>

namespace {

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
    for (int i = start; i >= 0; --i)
        if (i < static_cast<int>(entries.size()) && !Missing(entries[static_cast<std::size_t>(i)]))
            return entries[static_cast<std::size_t>(i)];
    return entries.front();
}

engine::assets::PictureKey Portrait(const std::vector<engine::assets::PictureKey>& entries, int rank,
                                    const engine::assets::PictureKey& fallback)
{
    return entries.empty() ? fallback : WalkDown(entries, rank - 1);
}

} // namespace

std::string CharacterDisplayStats::GetWorldAssetAtRank(int rank) const
{
    const std::string* ranks[] = {&worldAsset_Rank1, &worldAsset_Rank2, &worldAsset_Rank3,
                                  &worldAsset_Rank4, &worldAsset_Rank5, &worldAsset_Rank6};
    if (rank >= 1 && rank <= 6 && !ranks[rank - 1]->empty())
        return *ranks[rank - 1];
    spdlog::warn("Couldn't find WorldAsset Rank {} Of Object {}", rank, displayName);
    return {};
}

std::string CharacterDisplayStats::GetAvailableWorldAsset_AtRank(int rank) const
{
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

int CharacterCombatStats::GetManaContribution(const CharacterElement* characterElement) const
{
    const auto* table = CharacterManaContributionInterpreter::Instance();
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
    _attackIndex = AttackIndex() + 1;
    return attack;
}

bool CharacterEnemyBehaviour::TryAttack(const std::function<bool(AttackType)>& canDoAttackPattern)
{
    if (enemyAttackPattern.empty())
        return false;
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

int CharacterSkills::ActiveSkillRequiredSkillCost() const
{
    return activeSkill ? activeSkill->activeSkillData.requiredPoints() : 0;
}

const PassiveSkillObject* CharacterSkills::GetLeaderSkill(int awaken) const
{
    const auto* entry = GetLeveledData(leveledLeaderSkills, awaken);
    return entry ? entry->Get() : nullptr;
}

int CharacterSkills::ApplyPassiveAdditionalAttack(CharacterElement::ElementType elementType, int currentValue,
                                                  int modifier) const
{
    return modifier * PassiveSkillObject::ApplyAdditionalLoadoutStats(passiveSkill.Get(), currentValue, elementType,
                                                                      StatusEnums::TargetCharacterAttribute::Attack);
}

int CharacterSkills::ApplyPassiveAdditionalHp(CharacterElement::ElementType elementType, int currentValue,
                                              int modifier) const
{
    return modifier * PassiveSkillObject::ApplyAdditionalLoadoutStats(passiveSkill.Get(), currentValue, elementType,
                                                                      StatusEnums::TargetCharacterAttribute::MaxHP);
}

int CharacterSkills::ApplyLeaderAdditionalAttack(CharacterElement::ElementType element, int awaken,
                                                 int currentValue) const
{
    return PassiveSkillObject::ApplyAdditionalLoadoutStats(GetLeaderSkill(awaken), currentValue, element,
                                                           StatusEnums::TargetCharacterAttribute::Attack);
}

int CharacterSkills::ApplyLeaderAdditionalHp(CharacterElement::ElementType element, int awaken, int currentValue) const
{
    return PassiveSkillObject::ApplyAdditionalLoadoutStats(GetLeaderSkill(awaken), currentValue, element,
                                                           StatusEnums::TargetCharacterAttribute::MaxHP);
}

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/data/definitions/card_rarity_data.h"
#include "game/data/definitions/level_data.h"

#include <memory>
#include <string>
#include <vector>

class CharacterInstance;
class PartySaveData;
class SaveableCharacterData;
namespace HalvernCore::Models::Response {
struct ItemInstanceData;
}

namespace KTR::Challenges {

/// Counts one kind of game event for one challenge statistic. Listeners hear their events for the whole run
/// and report to ChallengeUpdateRequestManager only once the shared switch is on.
class ChallengeListener : public engine::Trackable {
public:
    /// Turned on by ChallengeListenersEnabler once the player is in the game proper; never off again.
    static bool enabled();
    static void SetEnabled(bool value);

    explicit ChallengeListener(std::string id) : id(std::move(id)) {}
    const std::string& Id() const { return id; }

    virtual void SubscribeToEvents() = 0;
    virtual void UnsubscribeFromEvents() = 0;

protected:
    /// Reports when the switch is on.
    void Report(int amount);
    /// Reports whatever the switch says.
    void ReportAlways(int amount);

private:
    std::string id;
};

/// A listener of the battle manager's won (and, for some, lost) events, for one game mode.
class MissionChallengeListener : public ChallengeListener {
public:
    MissionChallengeListener(std::string id, GameMode mode, bool countsLosses)
        : ChallengeListener(std::move(id)), mode(mode), countsLosses(countsLosses)
    {
    }
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;

protected:
    virtual int Amount() const { return 1; }

private:
    void OnMissionFinished(GameMode gameMode);
    GameMode mode;
    bool countsLosses;
};

class FinishStoryMissionChallengeListener : public MissionChallengeListener {
public:
    explicit FinishStoryMissionChallengeListener(std::string id)
        : MissionChallengeListener(std::move(id), GameMode::Story, false)
    {
    }
};
class FinishAffinityDailyMissionChallengeListener : public MissionChallengeListener {
public:
    explicit FinishAffinityDailyMissionChallengeListener(std::string id)
        : MissionChallengeListener(std::move(id), GameMode::DailyMission_Affinty, false)
    {
    }
};
class FinishGoldDailyMissionChallengeListener : public MissionChallengeListener {
public:
    explicit FinishGoldDailyMissionChallengeListener(std::string id)
        : MissionChallengeListener(std::move(id), GameMode::DailyMission_Ruridozo, false)
    {
    }
};
class FinishExpDailyMissionChallengeListener : public MissionChallengeListener {
public:
    explicit FinishExpDailyMissionChallengeListener(std::string id)
        : MissionChallengeListener(std::move(id), GameMode::DailyMission_Exp, false)
    {
    }
};
/// A blitz raid finished, won or lost.
class FinishBlitzRaidChallengeListener : public MissionChallengeListener {
public:
    explicit FinishBlitzRaidChallengeListener(std::string id)
        : MissionChallengeListener(std::move(id), GameMode::BlitzRaid, true)
    {
    }
};
/// The best attempt of the day's blitz raid, rounded half to even, after each raid battle. The points are the
/// account's raid record, which the raid shares its attempt points with.
class EarnBlitzPointsListener : public MissionChallengeListener {
public:
    explicit EarnBlitzPointsListener(std::string id)
        : MissionChallengeListener(std::move(id), GameMode::BlitzRaid, true)
    {
    }

protected:
    int Amount() const override;
};

class StartFriendshipQuestListener : public ChallengeListener {
public:
    using ChallengeListener::ChallengeListener;
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;

private:
    void OnQuestStarted(const std::string& playerId);
};
class JoinFriendshipQuestListener : public ChallengeListener {
public:
    using ChallengeListener::ChallengeListener;
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;

private:
    void OnEntered();
};
class FinishFriendshipQuestListener : public ChallengeListener {
public:
    using ChallengeListener::ChallengeListener;
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;

private:
    void OnExited();
};

/// A hero powered up to the last level of the tier `Rank`. `Level` is that level as the table lists it; the
/// test reads the tier table itself.
class PowerUpHeroListener : public ChallengeListener {
public:
    PowerUpHeroListener(std::string id, int rank, int level)
        : ChallengeListener(std::move(id)), Rank(rank), Level(level)
    {
    }
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;
    const int Rank;
    const int Level;

private:
    void OnPowerUp(std::shared_ptr<SaveableCharacterData> hero);
};

/// A hero ranked up to the tier `Rank`.
class RankUpHeroListener : public ChallengeListener {
public:
    RankUpHeroListener(std::string id, int rank) : ChallengeListener(std::move(id)), Rank(rank) {}
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;
    const int Rank;

private:
    void OnRankUp(std::shared_ptr<SaveableCharacterData> hero);
};

/// A hero awakened to the top. It reports whether or not the switch is on.
class AwakenHeroListener : public ChallengeListener {
public:
    static constexpr int MAX_AWAKEN_LEVEL = 5;
    using ChallengeListener::ChallengeListener;
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;

private:
    void OnAwaken(std::shared_ptr<SaveableCharacterData> hero);
};

class DefeatEnemyListener : public ChallengeListener {
public:
    using ChallengeListener::ChallengeListener;
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;

private:
    void OnDeath(CharacterInstance* unit);
};

class RecruitHeroListener : public ChallengeListener {
public:
    using ChallengeListener::ChallengeListener;
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;

private:
    void OnPackOpened(const HalvernCore::Models::Response::ItemInstanceData& item);
};

/// The most heroes of tier `Rank` in any one saved party, after each party save and rank-up.
class EquipRankedHeroListener : public ChallengeListener {
public:
    EquipRankedHeroListener(std::string id, int rank) : ChallengeListener(std::move(id)), Rank(rank) {}
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;
    const int Rank;
    /// The best count over the parties.
    int Count(const PartySaveData& parties) const;

private:
    void OnPartyUpdated(const PartySaveData& parties);
    void OnRankUp(std::shared_ptr<SaveableCharacterData> hero);
};

/// The most equipped weapons of `Rarity` in any one saved party, after each party save and weapon change.
class EquipRareWeaponListener : public ChallengeListener {
public:
    EquipRareWeaponListener(std::string id, CardRarityData::Rarity rarity)
        : ChallengeListener(std::move(id)), Rarity(rarity)
    {
    }
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;
    const CardRarityData::Rarity Rarity;
    int Count(const PartySaveData& parties) const;

private:
    void OnPartyUpdated(const PartySaveData& parties);
    void OnWeaponEquipped();
};

/// The player level of each new experience total.
class PlayerLevelListener : public ChallengeListener {
public:
    using ChallengeListener::ChallengeListener;
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;

private:
    void OnXpUpdated(int totalXp);
};

/// The 26 listeners of the game, built once per run in table order.
class ChallengeTracker {
public:
    static const std::vector<std::unique_ptr<ChallengeListener>>& challengeListeners();
    /// Subscribes every listener, once per run; later calls do nothing.
    static void Initialize();
    /// Calls Initialize after the first scene of `world` has loaded.
    static void InitializeAfterFirstScene(engine::World& world);
};

/// Turns the listeners' switch on before its first frame; the menus carry one.
class ChallengeListenersEnabler : public engine::Component {
protected:
    void Start() override { ChallengeListener::SetEnabled(true); }
};

} // namespace KTR::Challenges

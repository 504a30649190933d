#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/trackable.h"
#include "engine/time/device_clock.h"
#include "game/devtools/debug_console.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
class World;
enum class LoadMode;
} // namespace engine

/// The option object that the console lists while a battle of the prologue is loaded: it skips the tutorial.
class TutorialOptionsContainer {
public:
    static constexpr const char* name = "Tutorial";
    /// The sequences of the prologue that a skip records as seen.
    static constexpr std::array<const char*, 5> prologueSequences{"pro1.a", "pro1.mid", "pro2.a", "pro2.mid",
                                                                  "xa1.mid"};

    /// Marks the first region cleared, records the prologue's sequences as seen and goes to the main menu; nothing
    /// when the first region is already complete.
    void SkipTutorial();
    /// SkipTutorial's records, in the account and on the backend, without the menu; false when there was nothing to
    /// record.
    static bool RecordPrologueDone();

    DebugOptionObject Options();
};

/// The testers' options and cheats, listed by the debug console: the campaign's unlock and reset, the battle's
/// shortcuts, the friendship quests' expiry, revives, frame rate and time scale, preferences, the backend's
/// debug grants, the dungeons' weekday, sequences and the prologue. One shared instance; a change of a value or a
/// finished operation is announced by its name, so the screens that show it can follow. The values live for
/// the run and are stored nowhere.
class DebugPanelOptions : public engine::Trackable {
public:
    /// Monday first, unlike the weekdays of the platform.
    enum class DaysOfTheWeek { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };
    /// The hero skin families whose fragments the backend grants.
    enum class SkinType { Default, School, Japan, Summer, Idol };

    static constexpr const char* CHALLENGES_AND_ACHIEVEMENT_CATEGORY = "Playfab Tools - Challenges & Achievements";
    static constexpr const char* CINEMATICS_CATEGORY = "Cinematics";
    static constexpr const char* LevelSelectCategory = "Level Select Debug";
    static constexpr const char* BlitzRaidCategory = "Blitz Raid Debug";
    static constexpr const char* OptionsCategory = "Utilities";
    static constexpr const char* PlayfabCurrencyCategory = "Playfab Tools - Currency";
    static constexpr const char* PlayfabItemsCategory = "Playfab Tools - Items";
    static constexpr const char* DailyMissionCategory = "Playfab Tools - Daily Mission";

    static constexpr int defaultWorldPanSpeed = 600;
    static constexpr int defaultRegionPanSpeed = 1500;
    /// The region before the campaign, which the unlock leaves as it is.
    static constexpr const char* prologueRegionId = "7060";
    /// The best turn count an unlocked level gets; a reset clears exactly this count.
    static constexpr int unlockedTurnCount = 100;
    /// The option object's name in the console.
    static constexpr const char* name = "Debug options";
    static constexpr const char* battleScene = "RPGCombatScene_Zel";

    static DebugPanelOptions& Current();

    /// Raised with the instance and the option's name after each set or finished operation.
    engine::Event<const DebugPanelOptions&, std::string_view> PropertyChanged;

    // Values. Every setter stores first and then announces, also when the value is unchanged.
    int WorldPanSpeed() const { return m_WorldPanSpeed; }
    void SetWorldPanSpeed(int value);
    int RegionPanSpeed() const { return m_RegionPanSpeed; }
    void SetRegionPanSpeed(int value);
    /// The weekday whose blitz raid is played (Sunday 0 .. Saturday 6); today's at first.
    int BlitzRaidSchedule() const { return m_BlitzRaidSchedule; }
    void SetBlitzRaidSchedule(int value)
    {
        m_BlitzRaidSchedule = value;
        OnPropertyChanged("BlitzRaidSchedule");
    }
    /// While set, every friendship quest counts as expired. Not announced.
    static bool ForceExpireQuestConfig();
    static void SetForceExpireQuestConfig(bool value);
    /// Seconds from server time to the forced expiry of the player's own quest. Not announced.
    int ExpirationInSeconds() const { return expirationInSeconds; }
    void SetExpirationInSeconds(int value) { expirationInSeconds = value; }
    int RuridozoAmount() const { return RuridozoQty; }
    void SetRuridozoAmount(int value);
    DaysOfTheWeek MissionDay() const { return DailyMissionDay; }
    /// Announced as "DailyMissionDay".
    void SetMissionDay(DaysOfTheWeek value);

    // Challenges and achievements, through the backend's debug functions; the outcome is only logged.
    void CompleteChallengesAndAchievements();
    void ResetChallengesAndAchievements();

    /// Lets the intro play again at the next start.
    void ResetIntro();

    /// Marks every unplayed level outside the prologue cleared, saves the campaign, and
    /// announces "UnlockAllCampaign" once the save went through.
    void UnlockAllCampaign();
    /// Undoes the unlock and announces "ResetCampaignToOriginal" once saved.
    void ResetCampaignToOriginal();

    // The running battle; each does nothing without one.
    void ForceLevelEnd();
    void MoveToNextLevel();
    void KillWave();
    void KillPartyUnits();
    /// Leaves the running blitz raid attempt three seconds.
    void KillTime();
    void KillParty() { KillPartyUnits(); }
    void KillBoss() { KillWave(); }
    /// Gives back today's three blitz raid attempts with no points, saved to the backend; announces
    /// "ResetBlitzRaid" once the save has answered, however it went.
    void ResetBlitzRaid();
    void TryRevive_WithAds();
    void TryRevive_WithGems();

    /// Moves the player's own friendship quest's expiry to ExpirationInSeconds after server time.
    void ExpireSelfQuest();

    void SetGameSpeed_30FPS() { SetFramerate(30); }
    void SetGameSpeed_60FPS() { SetFramerate(60); }
    void SetGameSpeed_420FPS() { SetFramerate(420); }
    void SetGameSpeed_1X() { SetGameSpeed_X(1); }
    void SetGameSpeed_2X() { SetGameSpeed_X(2); }
    void SetGameSpeed_3X() { SetGameSpeed_X(3); }
    void SetGameSpeed_5X() { SetGameSpeed_X(5); }

    void ClearPlayerPrefs();

    // The backend's grants; each adds what it granted to the local inventory.
    void AddRuridozo();
    void AddAllMaterials();
    void AddAllCharacterFragments(SkinType type);
    void AddAllDefaultFragments() { AddAllCharacterFragments(SkinType::Default); }
    void AddAllSchoolFragments() { AddAllCharacterFragments(SkinType::School); }
    void AddAllJapanFragments() { AddAllCharacterFragments(SkinType::Japan); }
    void AddAllSummerFragments() { AddAllCharacterFragments(SkinType::Summer); }
    void AddAllIdolFragments() { AddAllCharacterFragments(SkinType::Idol); }
    void AddAllAccessories();
    void AddAllWeapons();
    /// Makes the daily dungeons those of MissionDay.
    void SetDay();

    /// Forgets every seen sequence but the naming one.
    void ResetSequenceIds();
    /// Marks the prologue unplayed and starts the game again.
    void PlayPrologue();

    void OnPropertyChanged(std::string_view propertyName) const;

    /// The options in the order the console lists them.
    DebugOptionObject Options();
    static TutorialOptionsContainer& tutorialOptions();

    /// Lists the page in the console, and the tutorial's options while a prologue battle is loaded.
    static void RegisterOptionsPanel(engine::World& world);
    /// Whether the loaded scene is a battle of a level of the first region while that region is incomplete.
    static bool IsPrologueLevel(const engine::Scene& scene);

    static const char* DayName(DaysOfTheWeek day);

private:
    /// Gives every level record outside the prologue whose best is `from` the best `to`, then
    /// saves the campaign and announces `propertyName`.
    void RewriteCampaign(int from, int to, std::string propertyName);
    void SetFramerate(int framesPerSecond);
    void SetGameSpeed_X(float scale);
    void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);
    void OnSceneUnloaded(engine::Scene& scene);
    /// One flag for the whole class, behind ForceExpireQuestConfig.
    static bool& ForceExpireQuests();

    int m_WorldPanSpeed = defaultWorldPanSpeed;
    int m_RegionPanSpeed = defaultRegionPanSpeed;
    int m_BlitzRaidSchedule = static_cast<int>(engine::DeviceClock::Now().DayOfWeek());
    int expirationInSeconds = 30;
    int RuridozoQty = 0;
    DaysOfTheWeek DailyMissionDay = DaysOfTheWeek::Monday;
};

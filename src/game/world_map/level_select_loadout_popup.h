#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/routine.h"
#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/save/support_ally.h"
#include "game/heroes/loaded_party.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}
class LevelData;
class LevelSelectEnemyPanel;
class LevelSelectSupportAllyPanel;
class LoadoutDisplay;
class MessageBoxPopup;
class RegionData;

/// The popup between picking a level and fighting it: the level, its enemies, the party and the
/// support allies. "StartButton" runs the one road into a battle: one attempt at a time, an ally
/// and a hero required, room in the material inventory, the energy spent on the server, then the
/// battle's context handed to the hub and the battle scene loaded.
class LevelSelectLoadoutPopup : public UIListenerHandler {
public:
    static constexpr const char* ENERGY_FORMAT = "{0}";
    static constexpr const char* battleSceneName = "RPGCombatScene_Zel";

    engine::Ref<engine::ui::Text> m_HeaderTitleLabel;
    engine::Ref<engine::ui::Text> m_HeaderSubtitleLabel;
    engine::Ref<engine::ui::Text> m_EnergyCountLabel;
    engine::Ref<LevelSelectEnemyPanel> m_LevelSelectEnemyPanel;
    engine::Ref<LoadoutDisplay> m_LevelSelectTeamPanel;
    engine::Ref<LevelSelectSupportAllyPanel> m_LevelSelectFriendPanel;
    engine::Ref<LevelSelectSupportAllyPanel> m_LevelSelectAgentPanel;
    /// A third list, of fixed allies, that fills itself whenever it is shown; the popup never
    /// fills it, but a tap on it chooses as on the others.
    engine::Ref<LevelSelectSupportAllyPanel> m_LevelSelectAllyPanel;

    /// Raised by the back action; the level-select menu closes the popup on it.
    inline static engine::Static<engine::Event<>> OnPopupClose;
    /// Raised once the energy is spent, just before the battle scene loads.
    inline static engine::Static<engine::Event<>> OnLevelLoad;
    /// True when the popup is enabled and false when disabled; never empty.
    engine::Event<bool> EventLoadoutShown;

    /// The popup of the loaded map, or none.
    static LevelSelectLoadoutPopup* Instance();

    LoadoutDisplay* LevelSelectTeamPanel() const;
    const std::optional<SupportAlly>& SelectedSupportAlly() const { return m_SelectedSupportAlly; }
    const LevelData* Level() const { return m_LevelData; }
    /// Whether a start attempt is under way; further starts only log.
    bool IsAttempting() const { return activeAttemptStartRoutine; }

    /// Shows the popup and fills it for a level once its definitions are loaded.
    void Initialize(const LevelData* levelData);
    void OnAllyHeroSelected(const SupportAlly& ally);
    void OnStartButtonClick();
    void OnCloseButtonClick();
    void OnBackButtonEvent();
    void SetHeaderText(const std::string& text);
    void SetHeaderSubtitle(const std::string& text);
    void SetEnergyCount(int count);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void Fill(const LevelData* levelData);
    engine::Routine AttemptStart(LoadedParty party);
    void OnLimitFetched(int capacity);
    void StartGame(const RegionData* regionData);
    void OnEnergyAnswer(bool spent);
    void LoadBattle();
    /// Frees the attempt and takes the wait box away; every ending of an attempt but the
    /// battle's load goes through here.
    void EndAttempt();
    /// A start that could not be checked at all: nothing was spent, the player may try again.
    void FailAttempt(const std::string& message);
    void ReleaseMasterIds();

    const LevelData* m_LevelData = nullptr;
    std::optional<SupportAlly> m_SelectedSupportAlly;
    bool activeAttemptStartRoutine = false;
    /// Tells a late answer from the attempt it belongs to.
    int attemptGeneration = 0;
    engine::Ref<MessageBoxPopup> waitBox;
    std::vector<std::string> m_MasterIds;
    bool holdsMasterIds = false;
    std::shared_ptr<engine::Trackable> limitWatch;
    engine::RoutineSlot attempt;
};

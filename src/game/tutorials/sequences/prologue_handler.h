#pragma once

#include "engine/flow/action.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class LevelSaveData;
class PartyObject;
class RegionSaveData;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace KTR::Sequencing {

/// Plays the first campaign region's levels to a new player before the menu: it takes the content
/// loader's next-scene hook and the result screen's proceed hook, and ends itself once the prologue
/// is over (or was never needed).
class PrologueHandler : public engine::Component {
public:
    static constexpr const char* PrologueRegionKey = "7060";
    static constexpr std::uint16_t PrologueRegionId = 7060;

    std::string prologueScene = "RPGCombatScene_Zel";
    const PartyObject* party = nullptr;
    std::vector<std::string> masterIds;

    static PrologueHandler* Instance();

    /// The campaign record's first region and the one after it.
    static std::shared_ptr<RegionSaveData> PrologueRegion();
    static std::shared_ptr<RegionSaveData> AlphaRegion();
    static bool IsPrologueCompleted();
    /// Whether a new start would play a prologue level: tutorials are on and a level of the prologue is
    /// still uncleared.
    static bool IsProloguePending();

    void HandleLoadInitialScene(std::function<void()> defaultRoutine);
    void HandleProceed(std::function<void()> defaultRoutine);
    static bool HandleDidLevelFinishedSetting();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Cleanup(const std::function<void()>& routine);
    /// Loads the prologue level of record `levelIndex` and everything it needs, then runs `then`.
    void LoadPrologueLevel(std::size_t levelIndex, std::function<void()> then);
    void PlayLoadedLevel();
    void ReleaseReferences();

    bool duplicate = false;
};

/// Makes a menu element untouchable (a button) or hides it until the prologue is complete.
class PrologueMissionElementDisabler : public engine::Component {
public:
    engine::Ref<engine::Node> target;

protected:
    void Start() override;
};

/// Shows another text on a menu element until the prologue is complete.
class PrologueMissionElementTextRenamer : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textTarget;
    std::string termToRenameTo;
    bool doRenameOnStart = true;

    void DoRename();

protected:
    void Start() override;
};

/// Sends `onTrueEvent` when a new start would play the prologue, else `onFalseEvent`: the start-up
/// leaves the first name to the prologue's own dialogue.
class IsProloguePending final : public engine::flow::Action {
public:
    engine::flow::Field<engine::flow::EventName> onTrueEvent{this, "onTrueEvent"};
    engine::flow::Field<engine::flow::EventName> onFalseEvent{this, "onFalseEvent"};

private:
    void OnEnter() override;
};

} // namespace KTR::Sequencing

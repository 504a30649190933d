#pragma once

#include "engine/events/multicast.h"
#include "engine/flow/value.h"
#include "engine/scene/component.h"
#include "game/tutorials/framework/simple_user_interface_manager.h"
#include "game/tutorials/framework/tutorial_director.h"
#include "game/tutorials/gameplay/gameplay_instance_fetcher.h"
#include "game/tutorials/gameplay/gameplay_maskers.h"
#include "game/tutorials/gameplay/init_data.h"

#include <optional>
#include <string>

class MatchGridLoader;

namespace HalvernCore::Match {
class MatchGridEditorSavedLevelData;
class TileBag;
} // namespace HalvernCore::Match

namespace KTR::Tutorials {

/// The battle director's own machine (content/flows/GameplayTutorialDirector.json).
inline constexpr const char* gameplayDirectorFlow = "GameplayTutorialDirector";

/// Reads content/flows/NAME.json unless a machine of that name is loaded; a bad file is a fault.
void EnsureFlowLoaded(const std::string& name);

/// The director of a battle tutorial: its object carries the masks, the touch gates, the instance
/// fetcher and the hint overlay, which the battle scene's initializer sets up when it is made.
class GameplayTutorialDirector : public TutorialDirector {
public:
    engine::Ref<KTR::Tutorials::GameplayVisualMasker> gameplayVisualMasker;
    engine::Ref<KTR::Tutorials::GameplayTouchMasker> gameplayTouchMasker;
    engine::Ref<KTR::Tutorials::GameplayInstanceFetcher> gameplayInstanceFetcher;
    engine::Ref<KTR::Tutorials::SimpleUserInterfaceManager> simpleUserInterfaceManager;

    /// Raised with each new director while it is being made, before its tutorial can start.
    static engine::Event<GameplayTutorialDirector&>& OnInstantiated();

    KTR::Tutorials::GameplayVisualMasker& GameplayVisualMasker() const { return *gameplayVisualMasker; }
    KTR::Tutorials::GameplayTouchMasker& GameplayTouchMasker() const { return *gameplayTouchMasker; }
    KTR::Tutorials::GameplayInstanceFetcher& GameplayInstanceFetcher() const { return *gameplayInstanceFetcher; }
    KTR::Tutorials::SimpleUserInterfaceManager& SimpleUserInterfaceManager() const
    {
        return *simpleUserInterfaceManager;
    }
    const std::optional<GameplayTutorialDirectorInitData>& InitData() const { return initData; }
    void SetInitData(GameplayTutorialDirectorInitData value) { initData = std::move(value); }

    /// Keeps the scene's references and sets up the masks, gates, fetcher and overlay in that order.
    void Initialize(const GameplayTutorialDirectorInitData& data);

    /// The director of the running battle tutorial, or nullptr.
    static GameplayTutorialDirector* Current();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<GameplayTutorialDirectorInitData> initData;
};

/// Sets up every battle tutorial director made while it is enabled with the battle scene's objects.
class GameplayTutorialInitializer : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> rpgCanvas;
    engine::Ref<engine::ui::Canvas> mainCanvas;
    engine::Ref<::RPGGameManager> rpgGameManager;
    engine::Ref<::PlayerPartyDisplay> playerPartyDisplay;
    engine::Ref<::EnemyPartyDisplay> enemyPartyDisplay;
    engine::Ref<PickableButton> affinityChart;
    engine::Ref<HalvernCore::Match::MatchGrid> matchGrid;
    engine::Ref<HalvernCore::Match::MatchGridTouchHandlerSwipe> matchGridTouchHandlerSwipe;
    engine::Ref<engine::render::Camera> gridCamera;
    engine::Ref<engine::render::Camera> rpgCamera;
    engine::Ref<engine::render::Camera> systemCamera;
    engine::Ref<HalvernCore::Match::MatchGridTileSpawner> matchGridTileSpawner;
    engine::Ref<engine::ui::RectTransform> manaPool;
    engine::Ref<HalvernCore::Match::HintReceiver> hintReceiver;
    engine::Ref<engine::Node> enemyHpRoot;
    engine::Ref<engine::Node> enemyAffinityRoot;
    engine::Ref<PickableToggle> autoToggle;
    engine::Ref<PickableButton> pauseButton;

    /// The references above as a director takes them.
    GameplayTutorialDirectorInitData InitData() const;
    void HandleInitialization(GameplayTutorialDirector& director);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes battle tutorial directors the ones tutorials started in the battle scene are run by.
class GameplayTutorialLoader : public TutorialLoader {
public:
    std::string gameplayTutorialDirectorTemplate;
    /// When it has listeners, the loader's first frame hands itself to them instead.
    engine::Event<GameplayTutorialLoader&> OnStartOverrideHook;

    /// Runs `tutorialTemplate` on a new director; without one the loader removes itself.
    void LoadTutorial(const engine::flow::TemplateRef& tutorialTemplate);

protected:
    void Awake() override;
    void Start() override;
};

/// A test scene's stand-in for the level: its own board and tile bag, and its own tutorial played
/// as soon as the battle starts.
class GameplayTutorialOverride : public engine::Component {
public:
    const HalvernCore::Match::MatchGridEditorSavedLevelData* gridData = nullptr;
    const HalvernCore::Match::TileBag* tilebag = nullptr;
    engine::flow::TemplateRef tutorialTemplate;
    std::string levelData;
    engine::Ref<::MatchGridLoader> matchGridLoader;
    engine::Ref<GameplayTutorialLoader> gameplayTutorialLoader;

    void Initialize();
    void OverrideMatchGridLoader(::MatchGridLoader& loader);
    void OverrideGameplayTutorialLoader(GameplayTutorialLoader& loader);

protected:
    void Awake() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays the level's tutorial in its battle once per player: when the battle starts, unless the
/// player has finished it before or tutorials are off; finishing it stores it as done.
class LevelTutorialStarter : public engine::Component {
public:
    /// The id under which finished tutorials are stored with the completed sequences.
    static bool IsDone(const TutorialData& tutorial);
    static void MarkDone(const TutorialData& tutorial);

protected:
    void Start() override;
};

} // namespace KTR::Tutorials

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

namespace engine {
class Node;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace Brelvik::Tavorin::Arena {

class ArenaData;
class ArenaResultScreen;

/// The arena's part of the battle scene: in an arena level it shows the opponent over the stage, hides what a
/// player-versus-player fight has no use for and, when the fight ends, opens the result screen. In any other
/// battle it removes itself.
class ArenaGameManager : public engine::Component {
public:
    static constexpr const char* fallbackLeader = "Character_Angel_Mechanic";
    /// What an arena fight hides of the battle's heads-up display and world canvas.
    static constexpr const char* hiddenPaths[] = {
        "RPGUICanvas/SafeArea/TopArea/WaveCounterArea", "RPGUICanvas/SafeArea/TopArea/AutoToggle",
        "RPGUICanvas/SafeArea/TopArea/LevelName", "RPGWorldCanvas/EnemyUIInstances/EnemyCountdownPie"};

    /// The arena component of the running battle; nullptr outside arena battles.
    static ArenaGameManager* Instance();

    const ArenaData* arenaData = nullptr;
    engine::Ref<ArenaResultScreen> resultScreen;
    engine::Ref<engine::Node> arenaRPGCanvas;
    /// The canvas the result screen sits on.
    engine::Ref<engine::Node> resultCanvas;
    engine::Ref<engine::ui::Image> opponentAvatarImage;
    engine::Ref<engine::ui::Text> opponentNameText;
    engine::Ref<engine::ui::Text> opponentMMRText;

    /// Shows the result screen and reports the fight.
    void GameOver(bool hasWon, int maxDamage);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowOpponent();
};

} // namespace Brelvik::Tavorin::Arena

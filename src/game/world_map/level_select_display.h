#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/world_map/level_select_node.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine::ui {
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine::ui
class CurrencyObject;
class LevelData;
class LevelSelectCharacterList;
class LevelSelectChapterData;
class LevelSelectEnemyAffinity;
class LevelSelectEnemyPower;
class LoadoutDisplay;
class UIAnimation;

/// The older level display: one level's chapter header, enemy elements and power, the preset
/// support allies, the party and a start button that spends the level's energy on the device.
class LevelSelectDisplay : public engine::Component {
public:
    static constexpr const char* battleScene = "RPGCombatScene_Zel";

    engine::Ref<LevelSelectChapterData> _chapterAndLevelData;
    engine::Ref<LevelSelectCharacterList> _supportCharacterList;
    engine::Ref<LevelSelectEnemyPower> _enemyPower;
    engine::Ref<LevelSelectEnemyAffinity> _enemyAffinity;
    engine::Ref<LoadoutDisplay> _playerLoadoutDisplay;
    const CurrencyObject* _missionResourceCost = nullptr;
    engine::Ref<engine::ui::Text> _resourceCostLabel;
    std::vector<engine::Ref<engine::ui::RectTransform>> _childRectTransforms;
    engine::Ref<engine::ui::RectTransform> _scrollingRectTransform;
    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<UIAnimation> _scaleUpAnim;
    engine::Ref<UIAnimation> _scaleDownAnim;

    /// The node shown, and its level; none before the first Initialize.
    const LevelSelectNode* nodeData() const { return node.Get(); }
    const ::LevelData* Level() const { return level; }
    /// The level's energy cost as decimal text.
    std::string resourceCost() const;
    /// "Start battle x" and the cost.
    std::string startButtontext() const;
    /// The content's width and the heights of its parts summed.
    glm::vec2 totalChildSize() const;

    /// Opens the display on a level node of the map.
    void Initialize(LevelSelectNode& levelNode);
    void BackButtonEvent();
    void UpdateSize();
    void UI_Back();
    void OnScaleDownAnimFinish();
    /// Spends the level's energy on the device and loads the battle with the party and ally.
    void UI_StartBattle();

protected:
    void OnDisable() override;

private:
    void ShowSupportAllies();

    engine::Ref<LevelSelectNode> node;
    /// The support heroes' definitions, held while the display is shown.
    std::vector<std::string> heldIds;
    const ::LevelData* level = nullptr;
};

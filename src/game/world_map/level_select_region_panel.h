#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class RawImageVFX;
class RegionData;

/// One region on the chapter view: its number, star progress and whether it can be opened.
class LevelSelectRegionPanel : public engine::Component {
public:
    static constexpr int MAX_STAR_COUNT = 3;
    /// What every region's panel announces; the backend decides what mastery pays.
    static constexpr int shownRegionReward = 50;

    engine::Ref<engine::ui::Button> m_RegionButton;
    engine::Ref<engine::ui::Text> m_RegionTitleText;
    engine::Ref<engine::ui::Text> m_RegionNameText;
    engine::Ref<engine::ui::Text> m_RegionProgressText;
    engine::Ref<engine::ui::Text> m_RegionRewardText;
    engine::Ref<engine::Node> m_RegionLockedObj;
    /// The panel's ambient effect: it plays over a locked region, and in white over the region
    /// that holds the next level to play.
    engine::Ref<RawImageVFX> m_AmbientFX;
    std::vector<engine::Ref<engine::ui::Image>> m_ProgressIndicator;

    const RegionData* Region() const { return m_RegionData; }
    bool IsInteractable() const { return m_IsInteractable; }
    /// Shows a region, or an empty panel that takes no taps for none.
    void Initialize(const RegionData* regionData);
    void SetInteractable(bool interactable);
    void SetRegionLockedActive(bool locked);
    void SetRegionReward(int amount);
    /// Lights the first stars / 10 pips, all of them when there are more tens than pips.
    void SetRegionProgressIndicator(int stars);
    int LitIndicatorCount() const;
    void OnRegionButtonClicked();

private:
    void Awake() override;

    const RegionData* m_RegionData = nullptr;
    bool m_IsInteractable = false;
};

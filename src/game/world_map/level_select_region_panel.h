#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class DebugPanelOptions;
class RawImageVFX;
class RegionData;

/// One region on the chapter view: its number, star progress and whether it can be opened.
class LevelSelectRegionPanel : public engine::Component {
public:
    static constexpr int MAX_STAR_COUNT = 3;
    /// What every region's panel announces; the backend decides what mastery pays.
    static constexpr int shownRegionReward = 50;
    static constexpr const char* REGION_PROGRESS_FORMAT = "{0}/{1}";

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
    /// Whether the player may open a region: it is complete, or it holds the next level to play.
    static bool IsRegionOpen(const RegionData* regionData);

    /// Shows a region, or an empty panel that takes no taps for none.
    void Initialize(const RegionData* regionData);
    void SetRegionData(const RegionData* regionData) { m_RegionData = regionData; }
    /// The first number of the region's title with at least two digits; empty without one.
    void SetRegionTitle(std::string_view title);
    void SetInteractable(bool interactable);
    void SetRegionLockedActive(bool locked);
    void SetRegionReward(int amount);
    void SetRegionRewardText(const std::string& text);
    void SetRegionProgress(int value, int max);
    void SetRegionProgressText(const std::string& text);
    /// Lights the first stars / 10 pips, all of them when there are more tens than pips.
    void SetRegionProgressIndicator(int stars);
    void ResetAllProgressIndicator();
    int LitIndicatorCount() const;
    void OnRegionButtonClicked();
    /// The campaign was unlocked or reset by a tester: the panel shows it again.
    void OnDebugOptionChanged(const DebugPanelOptions& sender, std::string_view propertyName);

private:
    void Awake() override;
    void OnDestroy() override;

    const RegionData* m_RegionData = nullptr;
    bool m_IsInteractable = false;
};

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>

namespace engine::ui {
class Button;
class Slider;
class Text;
} // namespace engine::ui
class LevelSelectManager;
class LevelSelectRegionIntro;
class RegionData;

/// The bar of the region view: the open region's name and stars, and the ways to the previous
/// and next regions that the player may open, each greeted by the region intro. It shows only
/// while a region's nodes show.
class LevelSelectNavigation : public engine::Component {
public:
    static constexpr const char* STARS_LABEL_FORMAT = "{0}/{1}";
    static constexpr const char* REGION_CHAPTER_FORMAT = "CHAPTER {0}";
    static constexpr int MAX_STAR_COUNT = 3;

    engine::Ref<engine::ui::Text> m_RegionLabel;
    engine::Ref<engine::ui::Text> m_StarsLabel;
    engine::Ref<engine::ui::Slider> m_RegionProgressSlider;
    engine::Ref<LevelSelectRegionIntro> m_RegionIntro;
    engine::Ref<engine::ui::Button> m_PrevButton;
    engine::Ref<engine::ui::Button> m_NextButton;
    /// The manager whose region view the bar follows.
    engine::Ref<LevelSelectManager> m_LevelSelectManager;

    /// The live bar, or none once it is destroyed.
    static LevelSelectNavigation* Instance();

    const RegionData* CurrentRegionData() const { return m_CurrentRegionData; }
    int RegionIndex() const { return m_RegionIndex; }

    /// Shows or hides the bar; it stays hidden outside the region view.
    void ToggleVisible(bool visible);
    void SetFormattedRegionStars(int starCount, int maxStars);
    void SetRegionStarsText(const std::string& regionStars);
    void SetRegionText(const std::string& regionName);
    void SetRegionStarsSlider(float value, float min, float max);
    /// The bar now tells of this region.
    void SetRegionData(const RegionData* regionData);
    /// Rewrites the labels and the slider and which way the buttons lead.
    void SetNavigationInfoDirty();
    void PlayRegionIntroAnimation(const std::string& header, const std::string& title);
    void OnPrevButtonClicked();
    void OnNextButtonClicked();
    /// The nearest region `step` places along the region list that the player may open; none
    /// past the ends. The prologue has no place on the map's list of regions.
    const RegionData* NeighbourRegion(int step) const;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnNodesShown(bool shown);
    void GoToRegion(int step);

    int m_RegionIndex = -1;
    const RegionData* m_CurrentRegionData = nullptr;
    bool m_InRegionView = false;
};

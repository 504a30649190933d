#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>

namespace engine::ui {
class Button;
class Slider;
class Text;
} // namespace engine::ui
class RegionData;

/// The open region's overlay: its name, its stars out of the most it can give, and the way back
/// to the regions.
class LevelSelectMenu2D : public engine::Component {
public:
    static constexpr int MAX_STAR_COUNT = 3;

    engine::Ref<engine::ui::Button> m_WorldButton;
    engine::Ref<engine::ui::Text> m_RegionNameText;
    engine::Ref<engine::Node> m_WorldButtonObj;
    engine::Ref<engine::Node> m_RegionInfoObj;
    engine::Ref<engine::ui::Text> m_StarCountText;
    engine::Ref<engine::ui::Slider> m_StarCountSlider;

    /// The live overlay, or none once it is destroyed.
    static LevelSelectMenu2D* Instance();

    const RegionData* Region() const { return m_RegionData; }
    void Initialize(const RegionData* regionData);
    /// Shows the region's part of the overlay; the header's side bars take the opposite.
    void SetMenuActive(bool active);
    void SetSidebarMenuActive(bool active);
    void SetRegionNameText(const std::string& text);
    /// The region's best stars, 0 without a record.
    int GetRegionStarCount() const;
    void SetStarCount(int count, int max);
    void SetStarCountText(int count);
    void SetStarCountSlider(int count, int max);
    void SetWorldObjectActive(bool active);
    void SetRegionObjectActive(bool active);
    void ToggleVisible(bool visible);
    void OnZoomButtonClick();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const RegionData* m_RegionData = nullptr;
};

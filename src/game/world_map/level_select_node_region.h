#pragma once

#include "engine/events/multicast.h"
#include "game/world_map/level_select_node.h"

#include <string>

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class RegionData;

/// The marker of a whole region on the world map: its name, its stars out of the most it can
/// give, and a highlight while it holds the next level to play. A tap opens the region's overlay.
class LevelSelectNodeRegion : public LevelSelectNode {
public:
    static constexpr int MAX_STAR_COUNT = 3;

    engine::Ref<engine::Node> m_NodeT;
    engine::Ref<engine::Node> m_NodeInfoT;
    engine::Ref<engine::ui::Text> m_RegionNameText;
    engine::Ref<engine::ui::Text> m_StarCountText;
    engine::Ref<engine::Node> m_CurrentFxObj;
    /// The control that takes the tap, when the marker is on the user interface.
    engine::Ref<engine::ui::Button> m_Button;

    /// The tap veto, class-wide: a tap passes when nothing is registered or any function says yes.
    static engine::Predicate<const ::RegionData*>& OnAnyPicked();
    /// Raised after a tap acted.
    static engine::Event<>& OnAnyTapped();

    const ::RegionData* RegionData() const { return m_RegionData; }
    void SetRegionData(const ::RegionData* regionData) { m_RegionData = regionData; }

    /// Shows the region as the player's campaign record has it now.
    void Initialize(const ::RegionData* regionData);
    void SetNodeState(NodeState nodeState) override;
    /// ACTIVE for the region of the next level to play, INACTIVE for a complete one, LOCKED
    /// otherwise.
    NodeState GetCampaignNodeState() const override;
    void SetRegionNameText(const std::string& regionName);
    void SetStarCount(int count, int max);
    void SetStarCountText(const std::string& starCount);
    void SetNodeInfoActive(bool active);
    void SetCurrentFxActive(bool active);
    /// A tap: when the node takes taps and the veto passes, the click sound, the region's
    /// overlay, and OnAnyTapped.
    void OnRaycastClick() override;
    void OnRaycastHold() override {}

private:
    void Awake() override;

    const ::RegionData* m_RegionData = nullptr;
};

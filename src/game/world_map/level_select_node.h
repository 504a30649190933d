#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine::ui
class LevelData;

/// A world object that the map's ray caster can tap and hold.
class IRaycastObject {
public:
    virtual ~IRaycastObject() = default;
    virtual void OnRaycastClick() = 0;
    virtual void OnRaycastHold() = 0;
};

/// The base of every map node: its campaign state and whether it takes taps.
class LevelSelectNode : public engine::Component, public IRaycastObject {
public:
    enum class NodeState { NONE = 0, LOCKED = 1, ACTIVE = 2, INACTIVE = 3 };

    NodeState State() const { return m_NodeState; }
    bool IsInteractable() const { return m_IsInteractable; }
    virtual void SetNodeInteractable(bool isInteractable) { m_IsInteractable = isInteractable; }
    virtual void SetNodeState(NodeState nodeState) { m_NodeState = nodeState; }
    virtual NodeState GetCampaignNodeState() const { return NodeState::NONE; }
    /// ACTIVE for the next campaign level, INACTIVE for a cleared one, LOCKED otherwise.
    static NodeState CampaignNodeState(const LevelData* levelData);

protected:
    /// The click sound, then the map's loadout of the level.
    static void AskForLoadout(const LevelData* levelData);

    NodeState m_NodeState = NodeState::NONE;
    bool m_IsInteractable = false;
};

/// The marker of one campaign level on a region's map: its number, up to three stars, and whether
/// it is locked, cleared or the next level to play. A tap asks the map for the level's loadout.
class LevelSelectNode2D : public LevelSelectNode {
public:
    enum class NodeStarState { DISABLED = 0, NORMAL = 1, ACTIVE = 2 };
    static constexpr int MAX_STAR_COUNT = 3;

    engine::Ref<engine::Node> m_NodeT;
    engine::Ref<engine::Node> m_NodeInfoT;
    engine::Ref<engine::ui::Text> m_NodeInfoLevelText;
    engine::Ref<engine::Node> m_BossPortraitObj;
    engine::Ref<engine::ui::Image> m_BossPortraitRenderer;
    std::vector<engine::Ref<engine::ui::Image>> m_NodeInfoStarRenderer;
    engine::Ref<engine::Node> m_NodeLockedObj;
    engine::Ref<engine::Node> m_NodeActiveObj;
    engine::Ref<engine::Node> m_NodeCurrentObj;
    std::string m_NodeInfoStarNormal = "art/icons/star_empty";
    std::string m_NodeInfoStarActive = "art/icons/star";
    std::string m_NodeInfoStarDisabled;
    std::string m_ToggleNormal = "art/world_map/node_locked";
    std::string m_ToggleActive = "art/world_map/node_open";
    engine::Ref<engine::ui::Image> m_ToggleRenderer;
    /// The line from this node to the next one; shown by the generator.
    engine::Ref<engine::Node> m_ProgressLine;
    /// The control that takes the tap.
    engine::Ref<engine::ui::Button> m_Button;
    /// Fades the whole node in and out.
    engine::Ref<engine::ui::CanvasGroup> m_FadeGroup;

    /// Raised after a tap acted; the tutorials wait on it.
    static engine::Event<>& OnAnyTapped();

    const ::LevelData* LevelData() const { return m_LevelData; }
    void SetLevelData(const ::LevelData* levelData) { m_LevelData = levelData; }
    int NodeInfoStarCount() const { return static_cast<int>(m_NodeInfoStarRenderer.size()); }
    NodeStarState StarState(int idx) const;

    /// Shows the level as the player's campaign record has it now.
    void Initialize(const ::LevelData* levelData);
    void SetNodeState(NodeState nodeState) override;
    /// ACTIVE for the next campaign level, INACTIVE for a cleared one, LOCKED otherwise.
    NodeState GetCampaignNodeState() const override;
    /// Every star empty, then the first `count` (0 to 3) earned.
    void SetStarCount(int count);
    void ResetAllStars(bool isDisabled);
    /// Out-of-range indexes are ignored.
    void SetNodeStarState(int idx, NodeStarState state);
    std::string GetStarSprite(NodeStarState state) const;
    /// Shows the first number of a level title with at least two digits; a title without a
    /// number that fits shows nothing.
    void SetNodeLevel(std::string_view title);
    void SetNodeLevelText(std::string_view text);
    void SetToggleActive(bool active);
    void SetNodeInfoActive(bool active);
    void SetNodeStateLockedObj(bool active);
    void SetNodeStateActiveObj(bool active);
    void SetNodeStateCurrentObj(bool active);
    void SetBossPortraitActive(bool active);
    /// The boss's portrait, a picture key; shown once the portrait is switched on.
    void SetBossPortrait(const std::string& bossPortrait);
    void SetProgressLineActive(bool active);
    /// Lays the progress line from this node's centre to a point of its parent's space.
    void SetProgressLinePoints(glm::vec2 origin, glm::vec2 destination);
    /// Fades the node in or out over `duration` seconds; `onComplete` runs when it ends.
    void PlayNodeAnimation(bool fadeIn, float duration, std::function<void()> onComplete);
    /// A tap: nothing on a locked node; else the click sound, the loadout of the level, then
    /// OnAnyTapped.
    void OnSelected();
    void OnRaycastClick() override {}
    void OnRaycastHold() override {}

    /// The number a level title shows, e.g. "07" for "Stage 7"; empty without a fitting number.
    static std::string LevelNumberText(std::string_view title);

private:
    void Awake() override;
    engine::Routine Fade(float from, float to, float duration, std::function<void()> onComplete);

    const ::LevelData* m_LevelData = nullptr;
    std::vector<NodeStarState> starStates;
};

#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/node.h"
#include "game/world_map/level_select_node.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::render {
class BoxCollider;
class Camera;
class QuadRenderer;
class WorldText;
} // namespace engine::render
class LevelData;

/// A level's marker on the 3D map: a standing marker with star objects, a flat info block with the
/// level number and star sprites, and effects for the next level. Its tap collider rises with the
/// bent world and switches off while the marker is out of view.
class LevelSelectNode3D : public LevelSelectNode {
public:
    static constexpr int MAX_STAR_COUNT = 3;
    /// The info stars' own states; GetStarSprite gives no sprite for any other number.
    static constexpr int starDisabled = -1;
    static constexpr int starNormal = 0;
    static constexpr int starEarned = 1;

    engine::Ref<engine::Node> m_NodeT;
    engine::Ref<engine::render::QuadRenderer> m_NodeRenderer;
    std::vector<engine::Ref<engine::Node>> m_NodeStarObjs;
    engine::Ref<engine::Node> m_NodeInfoT;
    engine::Ref<engine::render::QuadRenderer> m_BossPortraitRenderer;
    engine::Ref<engine::render::WorldText> m_NodeInfoLevelText;
    std::vector<engine::Ref<engine::render::QuadRenderer>> m_NodeInfoStarRenderer;
    std::string m_NodeInfoStarNormal = "art/icons/star_empty";
    std::string m_NodeInfoStarActive = "art/icons/star";
    std::string m_NodeInfoStarDisabled = "art/icons/star_empty";
    engine::Ref<engine::Node> m_ProgressLine;
    /// Registered template of the activation effect.
    std::string m_AuraVfx;
    engine::Ref<engine::Node> m_HighlightVfx;
    engine::Ref<engine::render::Camera> m_Camera;

    static engine::Predicate<const ::LevelData*>& OnAnyPicked();
    static engine::Event<>& OnAnyTapped();

    const ::LevelData* LevelData() const { return m_LevelData; }
    engine::Node* NodeT() const { return m_NodeT.Get(); }
    engine::Node* NodeInfoT() const { return m_NodeInfoT.Get(); }
    int NodeStarCount() const { return static_cast<int>(m_NodeStarObjs.size()); }
    int NodeInfoStarCount() const { return static_cast<int>(m_NodeInfoStarRenderer.size()); }
    engine::render::BoxCollider* Collider() const;

    void Initialize(const ::LevelData* levelData) { SetLevelData(levelData); }
    /// Shows the level as the campaign record has it: number, stars, boss portrait and state.
    void SetLevelData(const ::LevelData* levelData);
    void SetNodeState(NodeState nodeState) override;
    NodeState GetCampaignNodeState() const override { return GetLevelNodeState(); }
    /// ACTIVE for the next campaign level, INACTIVE for a cleared one, LOCKED otherwise.
    NodeState GetLevelNodeState() const;
    /// The first number of the text, as found; the whole text unless `numberOnly`.
    void SetNodeLevelText(std::string_view text, bool numberOnly);
    void SetNodeStars(int count);
    void SetNodeAuraVfxActive(bool active);
    void SetAllNodeInfoStarState(int state);
    void ResetNodeStars() { SetNodeStarsActive(NodeStarCount(), false); }
    /// Switches star objects 1..n (and 0 as well for three); indexes the node lacks are skipped.
    void SetNodeStarsActive(int count, bool active);
    void ResetNodeInfoStars() { SetNodeInfoStarsActive(NodeInfoStarCount(), false); }
    /// The first n info stars get the earned sprite, or the normal one.
    void SetNodeInfoStarsActive(int count, bool active);
    void SetNodeInfoStarState(int idx, int state);
    std::string GetStarSprite(int state) const;
    int NodeInfoStarState(int idx) const;
    /// Drops the aura effect just above and in front of the node.
    void PlayActivatedVfx();
    /// Turns the marker toward the camera a little each frame, keeping its roll.
    void UpdateNodeRotation();
    void ColliderBendUpdate();
    void NodeVisibilityCollisionUpdate();
    void PlayNodeAnimation() {}

    void OnRaycastClick() override;
    void OnRaycastHold() override {}

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    static int StarCount(int count);

    const ::LevelData* m_LevelData = nullptr;
    engine::Ref<engine::render::BoxCollider> m_Collider;
    float m_ColliderPosY = 0;
    std::vector<int> infoStarStates;
};

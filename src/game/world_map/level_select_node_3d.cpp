/*
 * Drives one level's marker on the 3D map, from the campaign record through to stars, level
 * number, effects and taps. SetLevelData stores the level, fills in number, stars and portrait,
 * and ends with SetNodeState, which may repaint the info stars. Each frame Update first moves the
 * tap collider to follow the bent world, then switches it by whether the marker is in view. A tap
 * arrives in OnRaycastClick, where the class-wide veto can stop it before the loadout is asked for
 * and the class-wide tapped event is raised.
 */
#include "game/world_map/level_select_node_3d.h"

#include "engine/render/camera.h"
#include "engine/render/physics.h"
#include "engine/render/quad_renderer.h"
#include "engine/render/textures.h"
#include "engine/render/world_text.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "game/battle_view/stage/world_curver.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/tutorials/extension_methods.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <regex>

engine::Predicate<const LevelData*>& LevelSelectNode3D::OnAnyPicked()
{
    static engine::Static<engine::Predicate<const ::LevelData*>> veto;
    return *veto;
}

engine::Event<>& LevelSelectNode3D::OnAnyTapped()
{
    static engine::Static<engine::Event<>> tapped;
    return *tapped;
}

engine::render::BoxCollider* LevelSelectNode3D::Collider() const
{
    return m_Collider.Get();
}

void LevelSelectNode3D::Awake()
{
    m_Collider = Node().Get<engine::render::BoxCollider>();
    // Keeps the collider's starting height, because ColliderBendUpdate overwrites center.y and
    // adds its offset to this value. Adding to center.y itself would pile the offsets up frame
    // after frame.
    if (m_Collider)
        m_ColliderPosY = m_Collider->center.y;
    infoStarStates.assign(m_NodeInfoStarRenderer.size(), starNormal);
}

void LevelSelectNode3D::Start()
{
    // The level number lies flat on the ground.
    if (m_NodeInfoLevelText) {
        engine::Node& text = m_NodeInfoLevelText->Node();
        text.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    }
}

void LevelSelectNode3D::Update()
{
    ColliderBendUpdate();
    NodeVisibilityCollisionUpdate();
}

void LevelSelectNode3D::SetLevelData(const ::LevelData* levelData)
{
    // Stored before anything else, since GetLevelNodeState reads it. A null level is stored too,
    // but the marker goes on showing what it showed before.
    m_LevelData = levelData;
    if (!levelData)
        return;
    SetNodeLevelText(levelData->Title(), true);
    SetNodeStars(RPGGameData::GetLevelTotalStarCount(levelData));
    if (m_BossPortraitRenderer) {
        m_BossPortraitRenderer->Node().SetActive(levelData->IsBossLevel());
        if (levelData->IsBossLevel())
            if (const auto portrait = levelData->GetBossPortrait(); !portrait.Empty())
                m_BossPortraitRenderer->sprite = engine::render::Textures::Sprite(portrait.key);
    }
    // Has to follow SetNodeStars: for a locked level this gives the info stars the disabled
    // sprite, which SetNodeStars would otherwise replace with normal and earned ones.
    SetNodeState(GetLevelNodeState());
}

LevelSelectNode::NodeState LevelSelectNode3D::GetLevelNodeState() const
{
    return CampaignNodeState(m_LevelData);
}

void LevelSelectNode3D::SetNodeState(NodeState nodeState)
{
    LevelSelectNode::SetNodeState(nodeState);
    SetNodeInteractable(nodeState != NodeState::LOCKED);
    if (m_HighlightVfx)
        m_HighlightVfx->SetActive(nodeState == NodeState::ACTIVE);
    if (nodeState == NodeState::LOCKED)
        SetAllNodeInfoStarState(starDisabled);
}

void LevelSelectNode3D::SetNodeLevelText(std::string_view text, bool numberOnly)
{
    if (!m_NodeInfoLevelText)
        return;
    std::string shown(text);
    if (numberOnly) {
        // Static, so the pattern is compiled once. The first match wins and includes a minus sign
        // directly before it: "Level 12" shows 12, "3-4" shows 3 and "A-7" shows -7. A text
        // without digits shows nothing.
        static const std::regex number("-?\\d+");
        std::smatch match;
        shown = std::regex_search(shown, match, number) ? match.str() : std::string();
    }
    m_NodeInfoLevelText->SetText(std::move(shown));
}

int LevelSelectNode3D::StarCount(int count)
{
    // Negative counts become 0 and anything above three becomes 3.
    return std::min(MAX_STAR_COUNT, std::max(count, 0));
}

void LevelSelectNode3D::SetNodeStars(int count)
{
    // Clearing first keeps stars of an earlier, higher count from staying lit. With four star
    // objects and a count of 2, objects 1, 2, 3 and 0 go off, then 1 and 2 come on.
    SetNodeStarsActive(NodeStarCount(), false);
    SetNodeStarsActive(count, true);
    SetNodeInfoStarsActive(NodeInfoStarCount(), false);
    SetNodeInfoStarsActive(count, true);
}

void LevelSelectNode3D::SetNodeStarsActive(int count, bool active)
{
    const int n = StarCount(count);
    if (n < 1)
        return;
    auto set = [&](int i) {
        if (i < NodeStarCount() && m_NodeStarObjs[static_cast<std::size_t>(i)])
            m_NodeStarObjs[static_cast<std::size_t>(i)]->SetActive(active);
    };
    for (int i = 1; i <= n; ++i)
        set(i);
    // Object 0 stands apart from the counted ones and changes just with a full three, so a count
    // of 1 or 2 leaves it as it is.
    if (n == MAX_STAR_COUNT)
        set(0);
}

void LevelSelectNode3D::SetNodeInfoStarsActive(int count, bool active)
{
    // Info stars are indexed from 0, unlike the counted star objects, so a count of 2 changes
    // indexes 0 and 1.
    const int n = std::min(StarCount(count), NodeInfoStarCount());
    for (int i = 0; i < n; ++i)
        SetNodeInfoStarState(i, active ? starEarned : starNormal);
}

void LevelSelectNode3D::SetAllNodeInfoStarState(int state)
{
    for (int i = 0; i < NodeInfoStarCount(); ++i)
        SetNodeInfoStarState(i, state);
}

void LevelSelectNode3D::SetNodeInfoStarState(int idx, int state)
{
    if (idx < 0 || idx >= NodeInfoStarCount())
        return;
    // The renderer list is public and may have changed size since Awake, so the states are matched
    // to it before the write. The state is recorded even when there is no renderer or sprite to
    // show it.
    infoStarStates.resize(m_NodeInfoStarRenderer.size(), starNormal);
    infoStarStates[static_cast<std::size_t>(idx)] = state;
    const std::string sprite = GetStarSprite(state);
    if (auto& renderer = m_NodeInfoStarRenderer[static_cast<std::size_t>(idx)]; renderer && !sprite.empty())
        renderer->sprite = engine::render::Textures::Sprite(sprite);
}

int LevelSelectNode3D::NodeInfoStarState(int idx) const
{
    return idx >= 0 && idx < static_cast<int>(infoStarStates.size()) ? infoStarStates[static_cast<std::size_t>(idx)]
                                                                     : starNormal;
}

std::string LevelSelectNode3D::GetStarSprite(int state) const
{
    switch (state) {
    case starDisabled:
        return m_NodeInfoStarDisabled;
    case starNormal:
        return m_NodeInfoStarNormal;
    case starEarned:
        return m_NodeInfoStarActive;
    // The empty name makes SetNodeInfoStarState leave the renderer's present sprite alone.
    default:
        return {};
    }
}

void LevelSelectNode3D::SetNodeAuraVfxActive(bool active)
{
    if (active)
        PlayActivatedVfx();
}

void LevelSelectNode3D::PlayActivatedVfx()
{
    if (m_AuraVfx.empty() || !engine::World::HasTemplate(m_AuraVfx))
        return;
    engine::Node& aura = engine::World::Current().Instantiate(m_AuraVfx);
    // The offset is added as it stands, so the node's own rotation does not change where the
    // effect appears. Each call makes another instance.
    aura.SetPosition(Node().Position() + glm::vec3(0, 5, -5));
    aura.SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
}

void LevelSelectNode3D::UpdateNodeRotation()
{
    if (!m_NodeT || !m_Camera)
        return;
    engine::Node& marker = *m_NodeT;
    const glm::vec3 toCamera = m_Camera->Node().Position() - marker.Position();
    // A vector of almost no length has no usable direction to normalize, so the marker keeps its
    // rotation.
    if (glm::length(toCamera) < 1e-5f)
        return;
    const float roll = glm::roll(marker.Rotation());
    const glm::quat target =
        glm::quatLookAtLH(glm::normalize(toCamera), glm::vec3(0, 1, 0)) * glm::angleAxis(roll, glm::vec3(0, 0, 1));
    // The share of the remaining turn covered in this step: 0.02 seconds gives 0.04. From half a
    // second upward the cap lands the marker on the target instead of beyond it.
    const float t = std::min(1.0f, 2 * engine::Time().DeltaTime());
    marker.SetRotation(glm::slerp(marker.Rotation(), target, t));
}

void LevelSelectNode3D::ColliderBendUpdate()
{
    if (!m_Collider || !m_Camera)
        return;
    const WorldCurver* curver = WorldCurver::Instance();
    const float mx = curver ? curver->CurveFlatMarginX() : 0;
    const float my = curver ? curver->CurveFlatMarginY() : 0;
    const float cx = curver ? curver->CurveX() : 0;
    const float cy = curver ? curver->CurveY() : 0;
    const glm::vec3 node = Node().Position();
    const glm::vec3 camera = m_Camera->Node().Position();
    // Distance past the flat margin, or 0 within it. With a margin of 10 and a curve of 2, a node
    // 60 away on x gives 50, and 50 * 50 * 2 * 0.00001 raises the collider by 0.05. Without a
    // curver both terms are 0 and the collider stays at its starting height.
    const float dx = std::max(0.0f, std::abs(node.x - camera.x) - mx);
    const float dz = std::max(0.0f, std::abs(node.z - camera.z) - my);
    m_Collider->center.y = (dx * dx * cx + dz * dz * cy) * 0.00001f + m_ColliderPosY;
}

void LevelSelectNode3D::NodeVisibilityCollisionUpdate()
{
    // On this early return the collider keeps whichever enabled state it had.
    if (!m_NodeRenderer || !m_NodeRenderer->Enabled() || !m_Collider || !m_Camera)
        return;
    // In view when any corner of the marker projects inside the camera's viewport and in front of it.
    const engine::render::Projector projector = m_Camera->MakeProjector();
    bool visible = false;
    for (const glm::vec3& corner : m_NodeRenderer->WorldCorners()) {
        const glm::vec3 screen = projector.ToScreen(corner);
        const auto& r = projector.pixelRect;
        visible = visible || (screen.z > projector.nearClip && screen.x >= r.x && screen.x <= r.x + r.width &&
                              screen.y >= r.y && screen.y <= r.y + r.height);
    }
    m_Collider->SetEnabled(visible);
}

void LevelSelectNode3D::OnRaycastClick()
{
    // Both checks come before any effect, so a refused tap neither asks for a loadout nor raises
    // the tapped event.
    if (!m_IsInteractable || !ExtensionMethods::PassesInvocationList<const ::LevelData*>(OnAnyPicked(), m_LevelData))
        return;
    AskForLoadout(m_LevelData);
    if (OnAnyTapped().HasListeners())
        OnAnyTapped()();
}

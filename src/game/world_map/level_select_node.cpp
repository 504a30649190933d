/*
 * Turns a level's campaign record into the look and behaviour of its map marker. Initialize
 * derives the state through CampaignNodeState, and from it sets the tap flag, the stars, the
 * toggle picture and the state objects. A tap reaches OnSelected through the button, asks
 * LevelSelectManager for the loadout and then raises an event shared by the markers.
 * PlayNodeAnimation fades the marker with a routine that runs over several frames.
 */
#include "game/world_map/level_select_node.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/audio/sfx_manager.h"
#include "game/data/definitions/level_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/level_save_data.h"
#include "game/world_map/level_select_manager.h"
#include "game/world_map/optional_ui.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

using world_map_ui::SetActive;

engine::Event<>& LevelSelectNode2D::OnAnyTapped()
{
    static engine::Static<engine::Event<>> tapped;
    return *tapped;
}

// Puts the marker in a blank state until Initialize fills it. Initialize has to come later, as
// this would wipe the stars and state objects it sets.
void LevelSelectNode2D::Awake()
{
    ResetAllStars(true);
    SetNodeStateActiveObj(false);
    SetNodeStateCurrentObj(false);
    if (m_Button)
        m_Button->onClick.Add(this, &LevelSelectNode2D::OnSelected);
}

// The type is written ::LevelData because the class has a method of the same name that hides it. A
// null level gives a locked node without a number.
void LevelSelectNode2D::Initialize(const ::LevelData* levelData)
{
    m_LevelData = levelData;
    SetNodeInteractable(true);
    SetNodeLevel(levelData ? std::string_view(levelData->Title()) : std::string_view{});
    SetBossPortraitActive(false);

    // SetNodeState decides anew whether the node takes taps, so it must follow
    // SetNodeInteractable(true); the other way round, a locked node would accept them.
    const NodeState state = GetCampaignNodeState();
    SetNodeState(state);
    const int stars = RPGGameData::GetLevelTotalStarCount(levelData);
    // A negative count leaves the stars as they are, except on the ACTIVE node, where SetStarCount
    // raises it to 0 and shows them empty.
    if (state == NodeState::ACTIVE || stars >= 0)
        SetStarCount(stars);

    const bool locked = state == NodeState::LOCKED;
    if (m_ToggleRenderer)
        m_ToggleRenderer->SetSprite(engine::render::Textures::Sprite(locked ? m_ToggleNormal : m_ToggleActive));
    SetToggleActive(true);
    SetNodeInfoActive(!locked);
    // A cleared level and the next one share the active object; the current object is what sets
    // the next one apart.
    SetNodeStateActiveObj(state == NodeState::ACTIVE || state == NodeState::INACTIVE);
    SetNodeStateCurrentObj(state == NodeState::ACTIVE);
    SetNodeStateLockedObj(locked);
}

void LevelSelectNode2D::SetNodeState(NodeState nodeState)
{
    // The flag is updated before the button, which copies it, so the button and the check in
    // OnSelected agree.
    LevelSelectNode::SetNodeState(nodeState);
    SetNodeInteractable(nodeState != NodeState::LOCKED);
    if (m_Button)
        m_Button->SetInteractable(m_IsInteractable);
}

LevelSelectNode::NodeState LevelSelectNode::CampaignNodeState(const ::LevelData* levelData)
{
    if (!levelData)
        return NodeState::LOCKED;
    // Tested before the save record, so the next campaign level is ACTIVE even if its record says
    // complete. Levels are matched by Id, not by address.
    const ::LevelData* next = RPGGameData::NextCampaignLevelData();
    if (next && next->Id == levelData->Id)
        return NodeState::ACTIVE;
    if (const auto record = RPGGameData::GetLevelSaveData(levelData); record && record->IsLevelComplete())
        return NodeState::INACTIVE;
    return NodeState::LOCKED;
}

// The click sound plays even when no manager is there to open the loadout.
void LevelSelectNode::AskForLoadout(const ::LevelData* levelData)
{
    SFXManager::PlaySound(SFXManager::PredefinedSound::ButtonClick);
    if (LevelSelectManager* manager = LevelSelectManager::Instance())
        manager->ShowLevelSelectLoadoutPopup(levelData);
}

LevelSelectNode::NodeState LevelSelectNode2D::GetCampaignNodeState() const
{
    return CampaignNodeState(m_LevelData);
}

LevelSelectNode2D::NodeStarState LevelSelectNode2D::StarState(int idx) const
{
    // An index without a stored state reads as DISABLED, which includes every index before Awake
    // has run.
    if (idx < 0 || idx >= static_cast<int>(starStates.size()))
        return NodeStarState::DISABLED;
    return starStates[static_cast<std::size_t>(idx)];
}

void LevelSelectNode2D::SetStarCount(int count)
{
    ResetAllStars(false);
    // A count of 5 becomes 3 and -1 becomes 0. Stars are lit only if there are images for the
    // whole count: with two images and a count of 3, none is lit.
    const int n = std::min(MAX_STAR_COUNT, std::max(count, 0));
    if (NodeInfoStarCount() >= n)
        for (int i = 0; i < n; ++i)
            SetNodeStarState(i, NodeStarState::ACTIVE);
}

void LevelSelectNode2D::ResetAllStars(bool isDisabled)
{
    starStates.assign(m_NodeInfoStarRenderer.size(), NodeStarState::NORMAL);
    for (int i = 0; i < NodeInfoStarCount(); ++i)
        SetNodeStarState(i, isDisabled ? NodeStarState::DISABLED : NodeStarState::NORMAL);
}

void LevelSelectNode2D::SetNodeStarState(int idx, NodeStarState state)
{
    if (idx < 0 || idx >= NodeInfoStarCount())
        return;
    // Keeps one state per image if the list has changed size since the last reset. The state is
    // recorded even where the image reference is empty.
    starStates.resize(m_NodeInfoStarRenderer.size(), NodeStarState::DISABLED);
    starStates[static_cast<std::size_t>(idx)] = state;
    auto& star = m_NodeInfoStarRenderer[static_cast<std::size_t>(idx)];
    if (!star)
        return;
    const std::string sprite = GetStarSprite(state);
    // A state without a picture key hides the star, so no sprite is looked up under an empty key.
    star->SetEnabled(!sprite.empty());
    if (!sprite.empty())
        star->SetSprite(engine::render::Textures::Sprite(sprite));
}

std::string LevelSelectNode2D::GetStarSprite(NodeStarState state) const
{
    switch (state) {
    case NodeStarState::NORMAL:
        return m_NodeInfoStarNormal;
    case NodeStarState::ACTIVE:
        return m_NodeInfoStarActive;
    case NodeStarState::DISABLED:
        return m_NodeInfoStarDisabled;
    }
    return {};
}

// Only the first run of digits counts: "Stage 12-3" gives "12" and "007" gives "07". A hyphen
// right before the run is taken as a minus sign, so "Stage -5" gives "-05".
std::string LevelSelectNode2D::LevelNumberText(std::string_view title)
{
    const auto digit = std::ranges::find_if(title, [](char c) { return c >= '0' && c <= '9'; });
    if (digit == title.end())
        return {};
    auto first = digit;
    const bool negative = first != title.begin() && *(first - 1) == '-';
    auto last = std::find_if(first, title.end(), [](char c) { return c < '0' || c > '9'; });
    int value = 0;
    // The end pointer is computed from the first digit because `last` may be the title's end,
    // which must not be dereferenced. A number too large for int reports an error and yields an
    // empty text.
    const auto [end, error] = std::from_chars(&*first, &*first + (last - first), value);
    if (error != std::errc{} || end != &*first + (last - first))
        return {};
    std::string text = std::to_string(value);
    if (text.size() < 2)
        text.insert(0, 2 - text.size(), '0');
    return negative ? "-" + text : text;
}

void LevelSelectNode2D::SetNodeLevel(std::string_view title)
{
    SetNodeLevelText(LevelNumberText(title));
}

void LevelSelectNode2D::SetNodeLevelText(std::string_view text)
{
    if (m_NodeInfoLevelText)
        m_NodeInfoLevelText->SetText(std::string(text));
}

void LevelSelectNode2D::SetToggleActive(bool active)
{
    if (m_ToggleRenderer)
        m_ToggleRenderer->SetEnabled(active);
}

void LevelSelectNode2D::SetNodeInfoActive(bool active)
{
    SetActive(m_NodeInfoT, active);
}

void LevelSelectNode2D::SetNodeStateLockedObj(bool active)
{
    SetActive(m_NodeLockedObj, active);
}

void LevelSelectNode2D::SetNodeStateActiveObj(bool active)
{
    SetActive(m_NodeActiveObj, active);
}

void LevelSelectNode2D::SetNodeStateCurrentObj(bool active)
{
    SetActive(m_NodeCurrentObj, active);
}

// Initialize switches the portrait off, so a boss node has to switch it on afterwards.
void LevelSelectNode2D::SetBossPortraitActive(bool active)
{
    SetActive(m_BossPortraitObj, active);
}

void LevelSelectNode2D::SetBossPortrait(const std::string& bossPortrait)
{
    if (m_BossPortraitRenderer)
        m_BossPortraitRenderer->SetSprite(engine::render::Textures::Sprite(bossPortrait));
}

void LevelSelectNode2D::SetProgressLineActive(bool active)
{
    SetActive(m_ProgressLine, active);
}

// Both points are in the space of the node's parent. From (100, 50) to (130, 90), with the node at
// the origin point, the line's middle lies at (15, 20), its length is 50 and its angle about 53
// degrees.
void LevelSelectNode2D::SetProgressLinePoints(glm::vec2 origin, glm::vec2 destination)
{
    if (!m_ProgressLine)
        return;
    auto& rect = engine::ui::RectOf(*m_ProgressLine);
    const glm::vec2 d = destination - origin;
    // The line is a child of the node: its middle sits halfway, relative to the node's centre.
    const glm::vec2 own = engine::ui::RectOf(Node()).AnchoredPosition();
    rect.SetAnchoredPosition((origin + destination) * 0.5f - own);
    // Only the width follows the distance; the line keeps its thickness.
    rect.SetSizeDelta({glm::length(d), rect.SizeDelta().y});
    const float degrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
    m_ProgressLine->SetLocalEulerAngles({0, 0, degrees});
}

void LevelSelectNode2D::PlayNodeAnimation(bool fadeIn, float duration, std::function<void()> onComplete)
{
    // Without a fade group there is nothing to animate, yet the callback still runs, at once, so a
    // caller waiting for it goes on.
    if (!m_FadeGroup) {
        if (onComplete)
            onComplete();
        return;
    }
    const float alpha = m_FadeGroup->Alpha();
    // A fade-in begins at 0 whatever the present alpha, while a fade-out begins at the present
    // alpha, so a half-faded node does not jump to full first.
    if (fadeIn)
        StartRoutine(Fade(0, 1, duration, std::move(onComplete)));
    else
        StartRoutine(Fade(alpha, 0, duration, std::move(onComplete)));
}

// Needs m_FadeGroup, which PlayNodeAnimation tests before starting it. The callback is taken by
// value because the routine outlives the call that started it.
engine::Routine LevelSelectNode2D::Fade(float from, float to, float duration, std::function<void()> onComplete)
{
    // At 0.1 of 0.4 seconds a fade from 1 to 0 stands at 0.75. A duration of 0 or less skips the
    // loop, so the division is never by zero and the end value is set directly.
    for (float t = 0; t < duration; t += engine::Time().DeltaTime()) {
        m_FadeGroup->SetAlpha(from + (to - from) * (t / duration));
        co_await engine::NextFrame{};
    }
    // A faded-out node gets its alpha back for the next time it is shown.
    m_FadeGroup->SetAlpha(to > 0 ? to : 1);
    // No frame passes between restoring the alpha and this call, so a callback that hides the node
    // acts before the routine next yields.
    if (onComplete)
        onComplete();
}

void LevelSelectNode2D::OnSelected()
{
    // Tested here as well as on the button, because the method is public and can be called
    // directly. The flag starts out false, so a node ignores taps until it is initialized.
    if (!m_IsInteractable)
        return;
    AskForLoadout(m_LevelData);
    if (OnAnyTapped().HasListeners())
        OnAnyTapped()();
}

#include "game/core/ui/ui_tab_group.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace {

// Moves a rectangle to a local x: through its anchored position when a parent lays it out, else
// directly.
void SetLocalX(engine::ui::RectTransform& rect, float x)
{
    glm::vec2 anchored = rect.AnchoredPosition();
    anchored.x += x - rect.Node().LocalPosition().x;
    rect.SetAnchoredPosition(anchored);
    const glm::vec3 local = rect.Node().LocalPosition();
    if (local.x != x)
        rect.Node().SetLocalPosition({x, local.y, local.z});
}

} // namespace

void UITabItem::Awake()
{
    Node().Require<engine::ui::Button>().onClick.Add(this, &UITabItem::Select);
}

void UITabItem::Select()
{
    SetIsOn(true);
    if (tabGroup)
        tabGroup->SelectTab(*this);
}

void UITabItem::SetIsOn(bool value)
{
    _isOn = value;
    onValueChange.Invoke(value);
}

engine::ui::RectTransform& UITabItem::RectTransform()
{
    if (!_rectTransform)
        _rectTransform = &engine::ui::RectOf(Node());
    return *_rectTransform;
}

void UITabGroup::Start()
{
    if (!tabItems.empty())
        SelectIndex(0);
}

void UITabGroup::SelectIndex(int index)
{
    if (tabItems.empty())
        return;
    const float count = static_cast<float>(tabItems.size());
    const float wrapped = std::fmod(static_cast<float>(index), count);
    const auto at = static_cast<std::size_t>(wrapped < 0 ? count + wrapped : wrapped);
    tabItems[std::min(at, tabItems.size() - 1)]->Select();
}

void UITabGroup::SelectTab(UITabItem& tabItem)
{
    for (const engine::Ref<UITabItem>& item : tabItems)
        item->SetIsOn(item.Get() == &tabItem);
    if (selection)
        buttonCoroutine.Restart(this, SelectButton(&tabItem.RectTransform()));
}

UITabItem& UITabGroup::AddTab()
{
    auto& item = engine::World::Current().Instantiate(tabPrefab, &Node()).Require<UITabItem>();
    item.tabGroup = this;
    return item;
}

engine::Routine UITabGroup::SelectButton(engine::Ref<engine::ui::RectTransform> rect)
{
    const double start = engine::Time().Time();
    const float fromX = selection->Node().LocalPosition().x;
    const float fromWidth = selection->Size().x;
    while (engine::Time().Time() < start + slideSeconds) {
        const auto t = static_cast<float>((engine::Time().Time() - start) / slideSeconds);
        const float f = std::clamp(lerpCurve.Evaluate(t), 0.0f, 1.0f);
        SetLocalX(*selection, glm::mix(fromX, rect->Node().LocalPosition().x, f));
        selection->SetWidth(glm::mix(fromWidth, rect->Size().x, f));
        co_await engine::NextFrame{};
    }
    SetLocalX(*selection, rect->Node().LocalPosition().x);
    selection->SetWidth(rect->Size().x);
}

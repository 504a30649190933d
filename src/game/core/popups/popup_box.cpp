/*
 * Runs one showing of a pooled popup. A node comes from the canvas's pool, Show activates it and
 * raises onShow, and Hide raises onHide and gives it back, or destroys it when the pool refuses
 * it. The node's active flag is the sole record of being shown, so both test it first.
 */
#include "game/core/popups/popup_box.h"

#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/ui/rect_transform.h"
#include "game/core/popups/popup_canvas.h"

engine::Pool& PopupBox::GetSpawnPool()
{
    return PopupCanvas::Instance().GetSpawnPool();
}

engine::Node& PopupBox::TakeNode(std::string_view templateName)
{
    engine::Node& node = GetSpawnPool().Spawn(templateName);
    // The newest box draws above the others.
    node.SetAsLastSibling();
    node.SetLocalPosition({0, 0, 0});
    return node;
}

bool PopupBox::IsShown() const
{
    return Node().ActiveSelf();
}

PopupBox& PopupBox::Show()
{
    if (Node().ActiveSelf())
        return *this;
    // Counted before onShow is raised, so a listener that reads Showing() already gets this
    // showing's number.
    ++showing;
    Node().SetActive(true);
    onShow.Raise();
    return *this;
}

void PopupBox::Hide()
{
    if (!Node().ActiveSelf())
        return;
    onHide.Raise();
    // A listener may have hidden the box already.
    if (Node().ActiveSelf() && !GetSpawnPool().Despawn(Node()))
        Node().Destroy();
}

void PopupBox::ClearCallbacks()
{
    onShow.Clear();
    onHide.Clear();
}

void PopupBox::ResetRectTransform()
{
    Node().SetLocalPosition({0, 0, 0});
    Node().SetLocalRotation({1, 0, 0, 0});
    Node().SetLocalScale(1);
    auto& rect = engine::ui::RectOf(Node());
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
}

PopupBox& PopupBox::AddCallbacks(std::function<void()> show, std::function<void()> hide)
{
    if (show)
        onShow.Add(this, std::move(show));
    if (hide)
        onHide.Add(this, std::move(hide));
    return *this;
}

/*
 * Decides at the start of a drag whether this view or its ancestors handle it. The choice stays in
 * routeToParent, which the drag and end calls follow, so begin, drag and end reach the same
 * receivers.
 */
#include "game/core/ui/scroll_rect_extension.h"

#include "engine/scene/node.h"

#include <cmath>

void ScrollRectExtension::Awake()
{
    ScrollRect::Awake();
    // The routing is done here, to every ancestor rather than the nearest one.
    passCrossDragsToParent = false;
}

template <class Handler>
void ScrollRectExtension::DoForParents(void (Handler::*method)(engine::ui::PointerEventData&),
                                       engine::ui::PointerEventData& data)
{
    // Starts at the parent, so this view's own handlers are not called again.
    for (engine::Node* n = Node().Parent(); n; n = n->Parent())
        for (Handler* handler : n->GetAll<Handler>())
            (handler->*method)(data);
}

void ScrollRectExtension::OnInitializePotentialDrag(engine::ui::PointerEventData& data)
{
    // The direction is not known yet, so both the ancestors and this view get ready.
    DoForParents(&engine::ui::InitializePotentialDragHandler::OnInitializePotentialDrag, data);
    ScrollRect::OnInitializePotentialDrag(data);
}

void ScrollRectExtension::OnBeginDrag(engine::ui::PointerEventData& data)
{
    const float dx = std::abs(data.delta.x);
    const float dy = std::abs(data.delta.y);
    // In a view that scrolls only horizontally, a delta of (3, 8) goes to the ancestors and (8, 3)
    // stays. Equal parts stay here too.
    routeToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
    if (routeToParent)
        DoForParents(&engine::ui::BeginDragHandler::OnBeginDrag, data);
    else
        ScrollRect::OnBeginDrag(data);
}

void ScrollRectExtension::OnDrag(engine::ui::PointerEventData& data)
{
    if (routeToParent)
        DoForParents(&engine::ui::DragHandler::OnDrag, data);
    else
        ScrollRect::OnDrag(data);
}

void ScrollRectExtension::OnEndDrag(engine::ui::PointerEventData& data)
{
    if (routeToParent)
        DoForParents(&engine::ui::EndDragHandler::OnEndDrag, data);
    else
        ScrollRect::OnEndDrag(data);
    routeToParent = false;
}

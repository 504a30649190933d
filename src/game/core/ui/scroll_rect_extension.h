#pragma once

#include "engine/ui/scroll_rect.h"

/// A scroll view inside other scroll views: a drag that starts mostly along an axis this view
/// does not scroll goes, for its whole length, to every drag handler of every ancestor, nearest
/// first. The route is chosen once, when the drag begins.
class ScrollRectExtension : public engine::ui::ScrollRect {
public:
    bool RouteToParent() const { return routeToParent; }

    void OnInitializePotentialDrag(engine::ui::PointerEventData& data) override;
    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    template <class Handler>
    void DoForParents(void (Handler::*method)(engine::ui::PointerEventData&), engine::ui::PointerEventData& data);

    bool routeToParent = false;
};

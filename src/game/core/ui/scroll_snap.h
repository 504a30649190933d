#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>

namespace engine {
class Node;
}
namespace engine::ui {
class ScrollRect;
}

namespace HalvernCore {

/// Snaps a scroll view to a fixed grid of pages, itemColCount x itemRowCount, wrapping around at
/// the ends. Until a target is set the page follows the nearest scroll position. An axis with
/// fewer than two pages has the one page 0 and rests at position 0.
class UISmoothScrollSnap : public engine::Component {
public:
    enum class Activity { DRAGGED = 0, TARGET_ITEM_SET = 1 };

    engine::Ref<engine::Node> m_PrevButtonObj;
    engine::Ref<engine::Node> m_NextButtonObj;
    float smoothTime = 1.0f;
    glm::vec2 scrollVelocity{0};
    bool isDragging = false;
    int itemColCount = 0;
    int itemRowCount = 0;

    engine::Event<int> onRowIndexChange;
    engine::Event<int> onColIndexChange;
    engine::Event<int, int> onVectorIndexChange;

    int CurrentColItem() const { return _currentColItem; }
    void SetCurrentColItem(int value);
    int CurrentRowItem() const { return _currentRowItem; }
    void SetCurrentRowItem(int value);
    Activity LastActivity() const { return lastActivity; }

    void InitValues(int colCount, int rowCount);
    /// Wraps both indices into the pages.
    void SetTargetItem(int col, int row);
    void NextItem(bool isVertical);
    void PreviousItem(bool isVertical);
    void SetScrollSnapActive(bool active);

    /// The scroll view reports its drags through these (they are also followed each frame).
    void OnBeginDrag();
    void OnEndDrag() { isDragging = false; }

    /// `index` wrapped into 0..count-1, negatives from the top; 0 when there are no pages.
    static int Wrap(int index, int count);

protected:
    void Awake() override;
    void Update() override;

private:
    void FollowDrag();

    int _currentColItem = 0;
    int _currentRowItem = 0;
    engine::Ref<engine::ui::ScrollRect> sRect;
    Activity lastActivity = Activity::DRAGGED;
    bool viewWasDragging = false;
};

} // namespace HalvernCore

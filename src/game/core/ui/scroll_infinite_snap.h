#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

namespace engine {
class Node;
}
namespace engine::ui {
class RectTransform;
class ScrollRect;
} // namespace engine::ui

namespace HalvernCore {

/// Snaps a scroll view's content to whole cells, one content size each, with no bounds: the
/// indices run over all integers and the content settles at minus the index times its size. One
/// drag moves at most one cell; `sensitivity` 1 needs half a cell, 2 a quarter.
class UISmoothInfiniteScrollSnap : public engine::Component {
public:
    enum class ScrollDirection { NONE = 0, LEFT = 1, RIGHT = 2, UP = 3, DOWN = 4 };
    enum class Activity { NONE = 0, DRAG_START = 1, DRAG_END = 2 };

    engine::Ref<engine::Node> m_PrevButtonObj;
    engine::Ref<engine::Node> m_NextButtonObj;
    float smoothTime = 2.0f;
    float cellHeight = 0;
    float cellWidth = 0;
    float sensitivity = 1.0f;
    bool isDragging = false;
    glm::vec3 localPos{0};
    glm::vec3 scrollVelocity{0};

    /// Raised with the new index and its direction before an index changes.
    engine::Event<int, ScrollDirection> onRowIndexChange;
    engine::Event<int, ScrollDirection> onColIndexChange;
    engine::Event<> EventDragStart;

    /// The axes that snap; the scroll view follows (a layout may set them before the object wakes).
    bool HorizontalScroll() const { return _horizontalScroll; }
    void SetHorizontalScroll(bool value);
    bool VerticalScroll() const { return _verticalScroll; }
    void SetVerticalScroll(bool value);

    int CurrentColItem() const { return _currentColItem; }
    void SetCurrentColItem(int value);
    int CurrentRowItem() const { return _currentRowItem; }
    void SetCurrentRowItem(int value);

    void NextItem(bool isVertical);
    void PreviousItem(bool isVertical);
    /// With `instant` the content jumps to the cell on the snapping axes.
    void SetTargetItem(int col, int row, bool instant = false);
    /// Shows or hides the previous and next buttons and switches the snapping axes.
    void SetScrollSnapActive(bool active);
    /// Whether the user may drag: switches the scroll view on or off.
    void SetInteractable(bool value);
    bool Interactable() const { return interactable; }
    void InitValues(float height, float width);
    Activity CurrentActivity() const { return currentActivity; }

    /// The scroll view reports its drags through these (they are also followed each frame).
    void OnBeginDrag();
    void OnEndDrag();

    /// (value - baseValue) x sensitivity, clamped to -1..1, plus baseValue, rounded half to even.
    static int RoundToNearestIndex(int baseValue, float value, float sensitivity);

protected:
    void Awake() override;
    void Update() override;

private:
    void FollowDrag();

    bool _horizontalScroll = true;
    bool _verticalScroll = false;
    int _currentColItem = 0;
    int _currentRowItem = 0;
    engine::Ref<engine::ui::RectTransform> _rect;
    engine::Ref<engine::ui::ScrollRect> _sRect;
    bool interactable = true;
    bool viewWasDragging = false;
    Activity currentActivity = Activity::NONE;
};

/// Advances an infinite snap by one cell every interval, like a banner carousel. The timer stops
/// during a drag and starts a full interval when one begins.
class UIInfiniteAutoScroll : public engine::Component {
public:
    float _timeUntilNextItem = 2.0f;
    bool _isVerticalScroll = false;

    void ResetTimer() { _currentTimer = _timeUntilNextItem; }
    void OnDragStart() { ResetTimer(); }
    float CurrentTimer() const { return _currentTimer; }

protected:
    void Start() override;
    void OnEnable() override { ResetTimer(); }
    void Update() override;
    void OnDestroy() override;

private:
    float _currentTimer = 0;
    engine::Ref<UISmoothInfiniteScrollSnap> _scroll;
};

} // namespace HalvernCore

#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_element.h"

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace engine::ui {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const Padding&) const = default;
};

/// Places the active children of its node that do not ignore layout. Axis 0 is x, measured from
/// the left edge; axis 1 is y, measured from the top edge.
class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    const ui::Padding& Padding() const { return padding; }
    void SetPadding(const ui::Padding& value);
    Alignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Alignment value);

    LayoutSizes LayoutInput(int axis) const override { return sizes[axis]; }

    /// Asks for the layout to be redone after this frame's scripts.
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    std::vector<RectTransform*> LayoutChildren() const;
    float PaddingOn(int axis) const { return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom; }
    float PaddingStart(int axis) const { return axis == 0 ? padding.left : padding.top; }
    /// 0 at the left or top, 1 at the right or bottom.
    float AlignmentOn(int axis) const;
    /// Where a block of `required` (padding excluded) starts so that it sits aligned in the rectangle.
    float StartOffset(int axis, float required) const;
    glm::vec2 Size() const;

    template <class T> void Set(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }

    LayoutSizes sizes[2];

private:
    ui::Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;
};

/// Children in a row or a column, with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Set(spacing, value); }
    /// Whether the group sets the children's width and height (else it only places them).
    bool ChildControlWidth() const { return control[0]; }
    bool ChildControlHeight() const { return control[1]; }
    void SetChildControlWidth(bool value) { Set(control[0], value); }
    void SetChildControlHeight(bool value) { Set(control[1], value); }
    /// Whether children share out the space left over, as if each were flexible.
    bool ChildForceExpandWidth() const { return expand[0]; }
    bool ChildForceExpandHeight() const { return expand[1]; }
    void SetChildForceExpandWidth(bool value) { Set(expand[0], value); }
    void SetChildForceExpandHeight(bool value) { Set(expand[1], value); }
    /// Lays the children out last to first.
    bool ReverseArrangement() const { return reverse; }
    void SetReverseArrangement(bool value) { Set(reverse, value); }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : vertical(isVertical) {}

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;

    bool vertical;
    float spacing = 0;
    bool control[2]{true, true};
    bool expand[2]{true, true};
    bool reverse = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

/// Children in a grid of equal cells.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 CellSize() const { return cellSize; }
    void SetCellSize(glm::vec2 value) { Set(cellSize, value); }
    glm::vec2 Spacing() const { return spacing; }
    void SetSpacing(glm::vec2 value) { Set(spacing, value); }
    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value) { Set(startCorner, value); }
    /// The direction cells fill first.
    Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value) { Set(startAxis, value); }
    ui::GridLayoutGroup::Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { Set(constraint, value); }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value) { Set(constraintCount, value < 1 ? 1 : value); }

protected:
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    int CellsThatFit(int axis, float extent) const;
    void PlaceCells();

    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

} // namespace engine::ui

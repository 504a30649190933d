#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

#include <functional>
#include <ranges>
#include <string>
#include <vector>

namespace HalvernCore::UI {

/// Base of the list screens: one element per datum, built from the element template under the
/// layout's object and filled by a callback. Elements are never reused; ClearDisplay removes
/// every child of the layout, whoever made it.
template <class T> class ListDisplay : public engine::Component {
public:
    engine::Ref<engine::ui::LayoutGroup> layout;
    /// The registered template of one element; its root carries the T.
    std::string layoutElementPrefab;

    const std::vector<engine::Ref<T>>& ListDisplayElements() const { return listDisplayElements; }

    /// Adds one element for `data` after those shown, and fills it.
    template <class D, class F>
    requires std::is_invocable_v<F&, T&, const D&> T& UpdateDisplay(const D& data, F&& processElement,
                                                                    bool shouldClearDisplay = false)
    {
        if (shouldClearDisplay)
            ClearDisplay();
        engine::Node& node = engine::World::Current().Instantiate(layoutElementPrefab, &layout->Node());
        T& element = node.Require<T>();
        processElement(element, data);
        listDisplayElements.push_back(&element);
        return element;
    }

    /// Adds one element per datum, in the data's order.
    template <std::ranges::input_range R, class F>
    requires std::is_invocable_v < F&, T&, const std::ranges::range_value_t<R>
    & > void UpdateDisplay(const R& data, F&& processElement, bool shouldClearDisplay = false)
    {
        if (shouldClearDisplay)
            ClearDisplay();
        for (const auto& datum : data)
            UpdateDisplay(datum, processElement, false);
    }

    /// Adds an element per datum without filling them.
    template <std::ranges::input_range R> void UpdateDisplay(const R& data, bool shouldClearDisplay = false)
    {
        UpdateDisplay(
            data, [](T&, const std::ranges::range_value_t<R>&) {}, shouldClearDisplay);
    }

    /// Destroys every child of the layout's object at the end of the frame.
    void ClearDisplay()
    {
        for (const auto& child : layout->Node().Children())
            child->Destroy();
        listDisplayElements.clear();
    }

private:
    std::vector<engine::Ref<T>> listDisplayElements;
};

/// A list display whose elements are plain rectangles.
class ListDisplayOfRects : public ListDisplay<engine::ui::RectTransform> {};

} // namespace HalvernCore::UI

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <concepts>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace HalvernCore::UI {

/// A list screen filled from data: one element per datum, made from the template
/// `layoutElementPrefab` under `layout` and filled by the caller's callback.
template <class T> class ListDisplay : public engine::Component {
public:
    /// The node whose layout group receives the elements as children.
    engine::Ref<engine::Node> layout;
    /// Name of the element template; its root carries a T.
    std::string layoutElementPrefab;

    /// The elements made since the last ClearDisplay, in data order.
    const std::vector<engine::Ref<T>>& ListDisplayElements() const { return listDisplayElements; }

    /// Adds one element for `datum`.
    template <class D>
    T& UpdateDisplay(const D& datum, const std::function<void(T&, const D&)>& processElement,
                     bool shouldClearDisplay = false)
    {
        if (shouldClearDisplay)
            ClearDisplay();
        engine::Node& made = engine::World::Current().Instantiate(layoutElementPrefab, &*layout);
        T& element = made.Require<T>();
        processElement(element, datum);
        listDisplayElements.emplace_back(&element);
        return element;
    }

    /// Adds one element per datum, after any already shown; without a callback the elements are
    /// left as the template made them.
    template <std::ranges::input_range R>
    requires(!std::convertible_to<const R&, std::string_view>) void UpdateDisplayAll(
        const R& data, std::function<void(T&, const std::ranges::range_value_t<R>&)> processElement = {},
        bool shouldClearDisplay = false)
    {
        using D = std::ranges::range_value_t<R>;
        if (shouldClearDisplay)
            ClearDisplay();
        if (!processElement)
            processElement = [](T&, const D&) {};
        for (const D& datum : data)
            UpdateDisplay<D>(datum, processElement, false);
    }

    /// Destroys every child of the layout's node (not only the elements made here) at the end of
    /// the frame, and forgets the elements.
    void ClearDisplay()
    {
        if (engine::Node* parent = layout.Get())
            for (const auto& child : parent->Children())
                child->Destroy();
        listDisplayElements.clear();
    }

private:
    std::vector<engine::Ref<T>> listDisplayElements;
};

} // namespace HalvernCore::UI

#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {
class Pool;
}

/// A pooled popup: taken from the popup canvas's pool by a box class's new-instance operation,
/// filled by the caller, shown, and given back to the pool when hidden.
///
/// A taken box is hidden until Show; Hide on a box that is not shown does nothing, so a box taken
/// and never shown stays out of the pool.
class PopupBox : public engine::Component {
public:
    engine::Event<> onShow;
    engine::Event<> onHide;

    /// The pool of the popup canvas in use.
    static engine::Pool& GetSpawnPool();

    /// Shows the box and raises onShow; nothing when it is already shown.
    virtual PopupBox& Show();
    /// Raises onHide and returns the box to the pool; nothing when it is not shown.
    virtual void Hide();
    virtual void ClearCallbacks();
    /// Makes the box fill its parent again, after it was placed under another canvas.
    virtual void ResetRectTransform();

    /// Appends the callbacks that are set; they end with this box.
    PopupBox& AddCallbacks(std::function<void()> show, std::function<void()> hide);

    /// Counts the showings of this instance: a pooled box shown again is a new showing, so work
    /// that outlives one (a delayed close) can tell it is no longer its own.
    std::uint64_t Showing() const { return showing; }
    bool IsShown() const;

protected:
    /// The new-instance operation that every box class shares: an instance of `templateName` from
    /// the pool, at the canvas's centre, callbacks cleared, hidden.
    template <class T> static T& TakeInstance(std::string_view templateName)
    {
        T& box = TakeNode(templateName).template Require<T>();
        static_cast<PopupBox&>(box).ClearCallbacks();
        box.Node().SetActive(false);
        return box;
    }

private:
    static engine::Node& TakeNode(std::string_view templateName);

    std::uint64_t showing = 0;
};

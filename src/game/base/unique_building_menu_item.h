#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <functional>

namespace engine::ui {
class Text;
}

/// One entry of a unique building's window, such as a training option of the training centre.
class UniqueBuildingMenuItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _displayLabel;
    /// Called by OnClicked when set.
    std::function<void()> onClicked;

    virtual void OnClicked()
    {
        if (onClicked)
            onClicked();
    }
    virtual void Initialize() {}
};

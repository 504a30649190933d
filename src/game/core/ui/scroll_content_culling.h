#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>

namespace engine::ui {
class RectTransform;
}

/// Keeps a long scroll list cheap: each child of the content whose rectangle lies outside the
/// viewport (with a margin) has its drawn part, the child object named `bodyName`, deactivated.
/// The child itself stays active, so the layout keeps its place and nothing else changes.
class ScrollContentCulling : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> viewport;
    engine::Ref<engine::ui::RectTransform> content;
    std::string bodyName = "Body";
    /// How far outside the viewport a child still counts as shown, in the viewport's own units.
    float margin = 160;

protected:
    void LateUpdate() override;
};

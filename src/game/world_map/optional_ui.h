#pragma once

#include "engine/scene/node.h"
#include "engine/scene/trackable.h"
#include "engine/ui/text.h"

#include <string>

/// The map's screens leave optional parts unset; each of these does nothing for an unset one.
namespace world_map_ui {

inline void SetActive(const engine::Ref<engine::Node>& node, bool active)
{
    if (node)
        node->SetActive(active);
}

inline void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

} // namespace world_map_ui

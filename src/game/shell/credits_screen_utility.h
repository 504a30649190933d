#pragma once

#include "engine/scene/component.h"

#include <string>

namespace engine {
class Node;
}

/// Lays the credits out from their text: one copy of a line template per line of `input`, under `templateParent`.
class CreditsScreenUtility : public engine::Component {
public:
    /// The template of one line; its first text shows the line.
    std::string singleColumnTemplate;
    /// The template of a two-cell line; not laid out yet.
    std::string doubleColumnTemplate;
    /// Where the copies go.
    engine::Ref<engine::Node> templateParent;
    /// The credits, one entry a line; a two-column line holds its cells apart with a tab.
    std::string input;

    /// One shown copy of the single-column template a line, its text set to the line.
    void ConfigureSingleColumn();
    /// Logs the first cell of each line; builds nothing.
    void ConfigureDoubleColumn();
};

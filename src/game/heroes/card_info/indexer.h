#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

/// A row of page dots, one per page, with the current page's dot lit. Each dot is a copy of the
/// `indexPrefab` template whose child "On" shows while the dot is lit.
class Indexer : public engine::Component {
public:
    std::string indexPrefab = "IndexerDot";
    std::vector<engine::Ref<engine::Node>> indexList;

    /// Makes `indexCount` dots (dropping surplus ones from the front) and lights `selectedIndex`.
    void InitValues(int indexCount, int selectedIndex);
    void SelectIndex(int index);
};

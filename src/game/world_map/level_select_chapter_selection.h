#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <vector>

class LevelSelectRegionPanel;
class RegionData;

/// The fixed row of region panels on the chapter view.
class LevelSelectChapterSelection : public engine::Component {
public:
    static constexpr int CONTENT_HEIGHT = 570;

    std::vector<engine::Ref<LevelSelectRegionPanel>> m_LevelSelectRegionPanelList;
    /// Raised with true when the selection shows and false when it hides; never empty.
    engine::Event<bool> EventChapterSelectShown;

    /// Panel k shows region k + 1, so the first region (the prologue) has no panel; spare panels
    /// show empty and take no taps, and a panel of an inactive region stays hidden.
    void InitializeRegionPanels(const std::vector<const RegionData*>& regionDataList);
    void SetAllLevelSelectRegionPanelActive(bool active);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

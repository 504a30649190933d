#pragma once

#include "engine/scene/node.h"
#include "engine/scene/trackable.h"
#include "game/core/ui/ui_listener_handler.h"

#include <string>

/// The battle's element-affinity chart: the chart button of the heads-up display opens the chart
/// popup, its close button or a tap on the backdrop closes it. The player's move timer stands still
/// while the chart is open.
class AffinityChartScreen : public UIListenerHandler {
public:
    static constexpr const char* templateName = "AffinityChartPopup";
    /// The event id of the chart's buttons.
    static constexpr const char* events = "affinitychart";
    static constexpr const char* openButton = "AffinityChartButton";

    /// The visible part, carrying the AffinityPopup component; shown while open.
    engine::Ref<engine::Node> popup;

    bool IsOpen() const;
    void Open();
    void Close();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    /// The move timer's pause flag as the chart found it, given back on closing.
    bool timerWasPaused = false;
};

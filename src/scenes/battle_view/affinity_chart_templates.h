#pragma once

namespace scenes {

/// "AffinityChartPopup": the battle's element chart over a dimmed backdrop, closed by its button
/// or a tap beside it.
void RegisterAffinityChartTemplates();

} // namespace scenes

#pragma once

namespace scenes {

/// "TutorialDemo" (a list of the levels that teach a battle lesson), "TutorialDemoBattle" (a level's
/// battle whose lesson a demo loader starts) and "CutscenesViewer", in the debug options' demo list.
void RegisterTutorialDemoScenes();

} // namespace scenes

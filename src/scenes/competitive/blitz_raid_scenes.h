#pragma once

namespace engine {
class Node;
}
class BlitzRaidPanel;

namespace scenes {

/// Registers the blitz raid's screen ("BlitzRaidScreen"): the raid's selection and loadout over the menu, the
/// attempt's timer and points over a blitz battle.
void RegisterBlitzRaidScenes();

/// The battle page's mode card into the blitz raid, `y` from the page's middle.
void BuildBlitzRaidModeCard(engine::Node& page, float y);

/// The result screen's blitz step under `row`: the three attempt scores, the total and the replay.
BlitzRaidPanel& BuildBlitzRaidResultStep(engine::Node& panel, engine::Node& row, float scoresY);

} // namespace scenes

#pragma once

namespace engine {
class Scene;
}
namespace engine::ui {
class Button;
}

namespace scenes::tutorials {

/// The main menu's side of the tutorials: the canvas that the mask darkens, the spawners of the mask
/// and of its stencils, the maskers' wiring, the loader of the menu director and the tour.
void AddMenuTutorials(engine::Scene& scene);

/// Registers a kit button under its name, so that tutorials can point at it.
void RegisterForTutorials(engine::ui::Button& button);

void RegisterTutorialTemplates();

} // namespace scenes::tutorials

/*
 * Builds the arena screen from its template on first request and keeps it, so later requests only
 * activate the same node.
 */
#include "game/shell/base_scene_canvas.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

void BaseSceneCanvas::ArenaUI()
{
    if (!arenaCanvas && engine::World::HasTemplate(arenaScenePrefab)) {
        engine::Node& screen = engine::World::Current().Instantiate(arenaScenePrefab);
        screen.SetLocalPosition({0, 0, 0});
        arenaCanvas = &screen;
    }
    if (arenaCanvas)
        arenaCanvas->SetActive(true);
}

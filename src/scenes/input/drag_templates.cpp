#include "scenes/input/drag_templates.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "game/core/input/drag_companions.h"
#include "game/core/input/draggable_object_manager.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

// A dragged element floats above every screen and the popup screen, below the pooled boxes.
constexpr int dragCanvasOrder = 95;

void BuildDraggableObjectManager(engine::Node& root)
{
    root.Add<engine::ui::Canvas>().SetSortingOrder(dragCanvasOrder);
    kit::ScreenScaler(root);
    root.Add<DraggableObjectManager>();
    root.Add<DragDisableOnTransition>();
}

} // namespace

void RegisterDragTemplates()
{
    engine::RegisterTemplate("DraggableObjectManager", BuildDraggableObjectManager);
}

} // namespace scenes

/*
 * Carries the signal that a sub-menu has appeared to whatever must react to it, and holds a few
 * small scene helpers beside it. SubmenuSpawnEvent raises one shared event when enabled; the
 * listener and the canvas injector are subscribed only between their own OnEnable and OnDisable.
 * The event is not replayed, so a component enabled after the sub-menu misses it. The help button
 * injector follows the same enable and disable pattern on the recruit handler's event.
 */
#include "game/tutorials/framework/submenu_spawn.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/store/recruit_handler.h"

namespace KTR::Tutorials {

namespace {

engine::Static<engine::Event<engine::render::Camera*, engine::ui::Canvas*>> submenuSpawned;

/// A canvas drawn by a camera sits just above that camera's world.
void DrawWith(engine::ui::Canvas& canvas, const engine::render::Camera* camera, float planeDistance)
{
    canvas.SetMode(engine::ui::RenderMode::ScreenSpaceCamera);
    canvas.SetPlaneDistance(planeDistance);
    // Without a camera the canvas keeps the depth it already had.
    if (camera)
        canvas.SetCameraDepth(camera->depth);
}

} // namespace

engine::Event<engine::render::Camera*, engine::ui::Canvas*>& SubmenuSpawnEvent::OnSubmenuSpawned()
{
    return *submenuSpawned;
}

void SubmenuSpawnEvent::OnEnable()
{
    if (submenuSpawned->HasListeners())
        submenuSpawned->Raise(targetCamera.Get(), targetCanvas.Get());
}

void SubmenuSpawnEventListener::OnSubmenuSpawnedEventHandler(engine::render::Camera*, engine::ui::Canvas*)
{
    OnSubmenuSpawned.Raise();
}

void SubmenuSpawnEventListener::OnEnable()
{
    SubmenuSpawnEvent::OnSubmenuSpawned().Add(this, &SubmenuSpawnEventListener::OnSubmenuSpawnedEventHandler);
}

void SubmenuSpawnEventListener::OnDisable()
{
    SubmenuSpawnEvent::OnSubmenuSpawned().Remove(this, &SubmenuSpawnEventListener::OnSubmenuSpawnedEventHandler);
}

void CanvasCameraInjector::HandleEvent(engine::render::Camera* camera, engine::ui::Canvas* canvas)
{
    // Camera and canvas fall back separately: a sub-menu with a canvas but no camera gets its
    // canvas drawn with the default camera.
    const engine::render::Camera* use = camera ? camera : defaultCamera.Get();
    engine::ui::Canvas* target = canvas ? canvas : defaultCanvas.Get();
    if (target)
        DrawWith(*target, use, planeDistance);
    // A signal without a camera also returns the default canvas to the default camera, undoing an
    // earlier signal that gave it a sub-menu's camera.
    if (!camera)
        if (engine::ui::Canvas* fallback = defaultCanvas.Get())
            DrawWith(*fallback, defaultCamera.Get(), planeDistance);
}

void CanvasCameraInjector::OnEnable()
{
    SubmenuSpawnEvent::OnSubmenuSpawned().Add(this, &CanvasCameraInjector::HandleEvent);
}

void CanvasCameraInjector::OnDisable()
{
    SubmenuSpawnEvent::OnSubmenuSpawned().Remove(this, &CanvasCameraInjector::HandleEvent);
}

void ShopHelpButtonInjector::AttachHelpButton(engine::ui::RectTransform& display, const std::string& displayName)
{
    if (displayName != displayFilter)
        return;
    engine::Node& button = engine::World::Current().Instantiate(helpButtonTemplate, &display.Node());
    auto& rect = engine::ui::RectOf(button);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetAnchoredPosition(anchoredPosition);
    rect.SetSizeDelta(sizeDelta);
}

void ShopHelpButtonInjector::OnEnable()
{
    // Displays built before this runs get no button, since only the handler's later notifications
    // are heard.
    if (RecruitHandler* handler = recruitHandler.Get())
        handler->OnDisplayInstantiated.Add(this, &ShopHelpButtonInjector::AttachHelpButton);
}

void ShopHelpButtonInjector::OnDisable()
{
    if (RecruitHandler* handler = recruitHandler.Get())
        handler->OnDisplayInstantiated.Remove(this, &ShopHelpButtonInjector::AttachHelpButton);
}

void ObjectPoolDestroyer::DestroyPool(const std::string& poolName)
{
    if (engine::Pool::Exists(poolName))
        engine::Pool::DestroyPool(poolName);
}

} // namespace KTR::Tutorials

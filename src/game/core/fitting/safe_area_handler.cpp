/*
 * Handlers register themselves in one shared list, and the first live one compares the screen with
 * shared last-seen values each frame. A safe-area change makes the registered handlers set their
 * anchors again, while an orientation or resolution change updates the landscape flag and raises
 * an event. Awake has to run first, because it registers the handler and looks up the canvas and
 * rectangle that fitting and the size getters read.
 */
#include "game/core/fitting/safe_area_handler.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <vector>

namespace {

// State common to all handlers. The last values are what polling has already acted on, so a
// difference from the screen means a change still to be handled.
struct Shared {
    VexaEvents::SerializableEvent<> onOrientationChange;
    VexaEvents::SerializableEvent<> onResolutionChange;
    bool isLandscape = false;
    std::vector<engine::Ref<SafeAreaHandler>> helpers;
    bool screenChangeVarsInitialized = false;
    engine::Orientation lastOrientation = engine::Orientation::Portrait;
    glm::vec2 lastResolution{0};
    glm::vec2 lastSafeArea{0};
};

engine::Static<Shared> shared;

const engine::Screen& DeviceScreen()
{
    return engine::World::Current().Screen();
}

// Handlers whose objects died without OnDestroy running yet are skipped.
SafeAreaHandler* FirstHandler()
{
    for (const auto& h : shared->helpers)
        if (h)
            return h.Get();
    return nullptr;
}

} // namespace

VexaEvents::SerializableEvent<>& SafeAreaHandler::onOrientationChange()
{
    return shared->onOrientationChange;
}
VexaEvents::SerializableEvent<>& SafeAreaHandler::onResolutionChange()
{
    return shared->onResolutionChange;
}
bool SafeAreaHandler::isLandscape()
{
    return shared->isLandscape;
}

void SafeAreaHandler::Awake()
{
    auto& helpers = shared->helpers;
    if (std::ranges::find(helpers, engine::Ref<SafeAreaHandler>(this)) == helpers.end())
        helpers.emplace_back(this);
    if (!canvas)
        canvas = Node().Get<engine::ui::Canvas>();
    if (!rectTransform)
        rectTransform = Node().Get<engine::ui::RectTransform>();
    // Only the first handler to wake takes these starting values. If later ones did so too, a
    // change not yet polled would count as seen and go unreported.
    if (!shared->screenChangeVarsInitialized) {
        const engine::Screen& screen = DeviceScreen();
        shared->lastOrientation = screen.GetOrientation();
        shared->lastResolution = screen.Size();
        shared->lastSafeArea = screen.safeArea.Size();
        shared->screenChangeVarsInitialized = true;
    }
}

void SafeAreaHandler::Start()
{
    // The camera comes before the fit, since the lower edge of its viewport enters the anchors.
    CameraCheck();
    ApplySafeArea();
}

void SafeAreaHandler::OnDestroy()
{
    std::erase(shared->helpers, engine::Ref<SafeAreaHandler>(this));
}

void SafeAreaHandler::CameraCheck()
{
    if (camera)
        return;
    for (engine::render::Camera* c : engine::World::Current().FindObjectsOfType<engine::render::Camera>(true))
        if (c->Node().HasTag(cameraTag)) {
            camera = c;
            return;
        }
    camera = engine::render::Camera::Main();
}

void SafeAreaHandler::ApplySafeArea()
{
    if (!safeAreaTransform || !rectTransform)
        return;
    const engine::Rect s = DeviceScreen().safeArea;
    // A handler may start before the UI system first sizes its canvas to the screen.
    if (canvas)
        canvas->FitScreen(DeviceScreen().Size());
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // The rectangle's size is in canvas units and the safe area in pixels, so the scale factor
    // brings both to pixels. An empty rectangle keeps its old anchors and avoids a division by
    // zero.
    const glm::vec2 p = rectTransform->Size() * scale;
    if (p.x <= 0 || p.y <= 0)
        return;
    const float below = 1 - (camera ? camera->viewport.y : 0.0f);
    // With a rectangle 2000 pixels high and a safe area from 100 to 1900, the anchors are 0.05 and
    // 0.95. A camera viewport starting at y 0.1 multiplies both by 0.9, giving 0.045 and 0.855.
    safeAreaTransform->SetAnchors({s.x / p.x, s.y / p.y * below},
                                  {(s.x + s.width) / p.x, (s.y + s.height) / p.y * below});
}

bool SafeAreaHandler::Polls() const
{
    return FirstHandler() == this;
}

void SafeAreaHandler::Update()
{
    // The last-seen values are shared, so a single handler does the comparing. When it goes, the
    // next live one in the list takes over.
    if (!Polls())
        return;
    const engine::Screen& screen = DeviceScreen();
    if (screen.mobile) {
        if (screen.GetOrientation() != shared->lastOrientation)
            OrientationChanged();
        if (screen.safeArea.Size() != shared->lastSafeArea)
            SafeAreaChanged();
    } else if (screen.Size() != shared->lastResolution) {
        ResolutionChanged();
    }
}

void SafeAreaHandler::OrientationChanged()
{
    const engine::Screen& screen = DeviceScreen();
    shared->lastOrientation = screen.GetOrientation();
    shared->lastResolution = screen.Size();
    // The shared values are set before the event is raised, so listeners that ask isLandscape get
    // the new answer.
    shared->isLandscape = shared->lastOrientation == engine::Orientation::Landscape;
    shared->onOrientationChange.Invoke();
}

void SafeAreaHandler::SafeAreaChanged()
{
    const glm::vec2 size = DeviceScreen().safeArea.Size();
    if (size == shared->lastSafeArea)
        return;
    shared->lastSafeArea = size;
    // Looping over a copy keeps the iteration valid if a handler is added or removed during the
    // re-fit.
    const auto helpers = shared->helpers;
    for (const auto& h : helpers)
        if (h)
            h->ApplySafeArea();
}

void SafeAreaHandler::ResolutionChanged()
{
    const engine::Screen& screen = DeviceScreen();
    if (screen.Size() == shared->lastResolution)
        return;
    shared->lastResolution = screen.Size();
    // A square screen, such as 1000 by 1000, does not count as landscape.
    shared->isLandscape = screen.height < screen.width;
    shared->onResolutionChange.Invoke();
}

// In canvas units, not pixels. Zero when no handler is alive or the first live one has no
// rectangle; later handlers are not asked.
glm::vec2 SafeAreaHandler::GetCanvasSize()
{
    const SafeAreaHandler* first = FirstHandler();
    return first && first->rectTransform ? first->rectTransform->Size() : glm::vec2(0);
}

glm::vec2 SafeAreaHandler::GetSafeAreaSize()
{
    for (const auto& h : shared->helpers)
        if (h && h->safeAreaTransform)
            return h->safeAreaTransform->Size();
    return GetCanvasSize();
}

/*
 * Fits cameras to the device screen by setting viewports, orthographic sizes or fields of view,
 * and publishes three cameras through Instance(). Each component works on the camera of its own
 * node. Some viewports build on others: the ratio scaler reads the bottom strip's height and the
 * ratio offset reads another camera's rectangle, so the source has to be updated first.
 */
#include "game/core/fitting/camera_fitters.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"

#include <cmath>

namespace {

const engine::Screen& DeviceScreen()
{
    return engine::World::Current().Screen();
}

float ScreenAspect()
{
    const engine::Screen& s = DeviceScreen();
    // A screen without height yields aspect 0 instead of a division by zero.
    return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 0.0f;
}

float ScreenHeight()
{
    return static_cast<float>(DeviceScreen().height);
}

} // namespace

void CameraRatioScaler::Awake()
{
    targetCam = Node().Get<engine::render::Camera>();
    InitCamRect();
}

void CameraRatioScaler::InitCamRect()
{
    if (!Enabled())
        return;
    const engine::Screen& s = DeviceScreen();
    const CamRect* chosen = &defaultCamRect;
    for (const CamRect& entry : customCamRects)
        if (entry.resolution == glm::ivec2(s.width, s.height)) {
            chosen = &entry;
            break;
        }
    currentCamRect = chosen->camRect;
    if (targetCam)
        targetCam->orthographicSize = chosen->cameraSize;
    // UpdateScale edits this copy and writes it to the camera; until then only the orthographic
    // size has been applied.
    camRect = currentCamRect;
}

void CameraRatioScaler::UpdateScale()
{
    const float aspect = ScreenAspect();
    // With width 9 and height 16, a 1080x2400 screen has aspect 0.45: HeightMatchWidth gives a
    // height of 16 * 0.45 / 9 = 0.8, the other mode a width of 1.25. Above 0.5 both stay as they
    // were.
    if (aspect <= 0.5f) {
        if (scaleMode == ScaleMode::HeightMatchWidth)
            camRect.height = height * aspect / width;
        else
            camRect.width = width * (1 / aspect) / height;
    }
    if (bottomSafeArea)
        camRect.y = bottomSafeArea->viewport.height;
    if (targetCam)
        targetCam->viewport = camRect;
}

void CameraBottomSafeArea::Awake()
{
    targetCam = Node().Get<engine::render::Camera>();
    UpdateArea();
}

void CameraBottomSafeArea::UpdateArea()
{
    if (!targetCam || ScreenHeight() <= 0)
        return;
    // Pixels become a fraction of the screen height: a safe area starting at 50 with no offset on
    // a 2000 pixel screen gives 0.05.
    viewportRect.height = (2 * DeviceScreen().safeArea.y + offestYPixel) / ScreenHeight();
    targetCam->viewport = viewportRect;
}

// Looks the camera up on first use, so UpdateOffset does not depend on an Awake here.
engine::render::Camera* CameraMatchBoardSafeArea::TargetCam()
{
    if (!_targetCam)
        _targetCam = Node().Get<engine::render::Camera>();
    return _targetCam.Get();
}

void CameraMatchBoardSafeArea::UpdateSafeArea()
{
    UpdateOffset(DeviceScreen().safeArea.y);
}

void CameraMatchBoardSafeArea::UpdateOffset(float offestYPixel)
{
    engine::render::Camera* camera = TargetCam();
    if (!camera || ScreenHeight() <= 0)
        return;
    viewportRect = camera->viewport;
    viewportRect.y += offestYPixel / ScreenHeight();
    camera->viewport = viewportRect;
}

void CameraRatioOffset::Awake()
{
    targetCam = Node().Get<engine::render::Camera>();
}

void CameraRatioOffset::UpdateScale()
{
    if (!offsetCam || !targetCam)
        return;
    viewportRect = targetCam->viewport;
    // The viewport starts at the top edge of offsetCam's: y 0.1 and height 0.2 put it at 0.3, with
    // its own height unchanged.
    viewportRect.y = offsetCam->viewport.y + offsetCam->viewport.height;
    targetCam->viewport = viewportRect;
}

float AspectRatioToFOV::FovFor(float aspect, float pad, float phone, float phoneX)
{
    // The order matters: the first threshold reached wins, and narrower screens fall through to
    // phoneX.
    if (aspect >= ASPECT_RATIO_IPAD)
        return pad;
    if (aspect >= ASPECT_RATIO_IPHONE)
        return phone;
    return phoneX;
}

void AspectRatioToFOV::Awake()
{
    _camera = Node().Get<engine::render::Camera>();
}

void AspectRatioToFOV::AdjustFOV()
{
    if (_camera)
        _camera->fieldOfView = FovFor(ScreenAspect(), _FOViPad, _FOViPhone, _FOViPhoneX);
}

float DynamicCamera::OrthographicSizeFor(float aspect, glm::vec2 targetAspectRatio)
{
    // Rounding to two decimals lets the exact comparisons below match: 1024 / 768 is 1.3333,
    // becomes 1.33 and picks 0.75, for a size of about 248.9. The size itself uses the unrounded
    // aspect.
    const double rounded = std::nearbyint(static_cast<double>(aspect) * 100) / 100;
    float reference = targetAspectRatio.x / targetAspectRatio.y;
    if (rounded == 1.5)
        reference = 0.6671875f;
    else if (rounded == 1.33)
        reference = 0.75f;
    return aspect / reference * 140;
}

void DynamicCamera::Awake()
{
    m_Camera = Node().Get<engine::render::Camera>();
    if (m_Camera)
        m_Camera->orthographicSize = OrthographicSizeFor(ScreenAspect(), m_TargetAspectRatio);
}

namespace {
// Awake assigns these without checking, so a later instance replaces an earlier one.
engine::Static<engine::Ref<ParticleWorldCamera>> particleWorldCamera;
engine::Static<engine::Ref<SystemUICamera>> systemUICamera;
engine::Static<engine::Ref<BaseBuilderCamera>> baseBuilderCamera;
} // namespace

engine::Ref<ParticleWorldCamera>& ParticleWorldCamera::Instance()
{
    return *particleWorldCamera;
}
engine::Ref<SystemUICamera>& SystemUICamera::Instance()
{
    return *systemUICamera;
}
engine::Ref<BaseBuilderCamera>& BaseBuilderCamera::Instance()
{
    return *baseBuilderCamera;
}

void ParticleWorldCamera::Awake()
{
    camera = Node().Get<engine::render::Camera>();
    Instance() = this;
}

void SystemUICamera::Awake()
{
    camera = Node().Get<engine::render::Camera>();
    Instance() = this;
}

void BaseBuilderCamera::Awake()
{
    camera = Node().Get<engine::render::Camera>();
    Instance() = this;
}

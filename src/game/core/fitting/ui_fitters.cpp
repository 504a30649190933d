/*
 * Small UI components read the screen, a camera or another rectangle and write the result into
 * rectangles, layout elements, canvases and canvas scalers. Those that follow the screen remember
 * the size or area they last handled and compare it each frame, so they act only on a change. The
 * size matchers keep no such memory and copy their target whenever they are asked to. The side
 * anchor works once, at the end of a frame, because it depends on sizes set by other layouts.
 */
#include "game/core/fitting/ui_fitters.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace {

const engine::Screen& DeviceScreen()
{
    return engine::World::Current().Screen();
}

// A height of zero gives 0 instead of a division by zero, so such a screen counts as narrower than
// a normal reference.
float Aspect(glm::vec2 size)
{
    return size.y > 0 ? size.x / size.y : 0.0f;
}

} // namespace

engine::Rect SimpleSafeArea::GetSafeArea()
{
    return DeviceScreen().safeArea;
}

void SimpleSafeArea::Awake()
{
    // The panel is set before the first refresh, which may go straight on to write its anchors.
    panel = &engine::ui::RectOf(Node());
    Refresh();
}

void SimpleSafeArea::Refresh()
{
    const engine::Rect area = GetSafeArea();
    if (area != lastSafeArea)
        ApplySafeArea(area);
}

void SimpleSafeArea::ApplySafeArea(engine::Rect r)
{
    lastSafeArea = r;
    const glm::vec2 screen = DeviceScreen().Size();
    if (screen.x <= 0 || screen.y <= 0)
        return;
    // Anchors are fractions of the screen: on 1000 by 2000 pixels, an area from y 200 to 1900
    // gives 0.1 and 0.95.
    panel->SetAnchors(r.Min() / screen, r.Max() / screen);
}

// Under a reference of 800 by 1920, taken as 1080 by 1920 (0.5625), a 1200 by 1600 screen (0.75)
// gets 0.4 and a 1080 by 2400 one (0.45) gets 0. Any other reference width gives 1 on the wider
// screen. Equal aspects give 0.
float CanvasScalerHelper::MatchFor(glm::vec2 screen, glm::vec2 reference)
{
    const bool legacyWidth = reference.x == 800;
    const float referenceAspect = Aspect({legacyWidth ? 1080.0f : reference.x, reference.y});
    if (Aspect(screen) > referenceAspect)
        return legacyWidth ? 0.4f : 1.0f;
    return 0.0f;
}

void CanvasScalerHelper::Awake()
{
    canvasScaler = Node().Get<engine::ui::CanvasScaler>();
    AdjustMatchWidthOrHeight();
}

void CanvasScalerHelper::Update()
{
    if (DeviceScreen().Size() != adjustedFor)
        AdjustMatchWidthOrHeight();
}

void CanvasScalerHelper::AdjustMatchWidthOrHeight()
{
    // Stored even when there is no scaler, so Update does not come back here each frame for the
    // same size.
    adjustedFor = DeviceScreen().Size();
    if (canvasScaler)
        canvasScaler->SetMatchWidthOrHeight(MatchFor(adjustedFor, canvasScaler->ReferenceResolution()));
}

void BackgroundScaler::Awake()
{
    image = Node().Get<engine::ui::Image>();
    if (image)
        image->SetPreserveAspect(true);
    AdjustMatchWidthOrHeight();
}

void BackgroundScaler::Update()
{
    if (DeviceScreen().Size() != adjustedFor)
        AdjustMatchWidthOrHeight();
}

void BackgroundScaler::AdjustMatchWidthOrHeight()
{
    adjustedFor = DeviceScreen().Size();
    if (!canvasScaler)
        return;
    constexpr float overhang = 1024;
    const glm::vec2 screen = adjustedFor;
    const glm::vec2 reference = canvasScaler->ReferenceResolution();
    auto& rect = engine::ui::RectOf(Node());
    // The size grows about the pivot, so a centred one splits the overhang evenly, 512 units to
    // each side.
    rect.SetPivot({0.5f, 0.5f});
    if (Aspect(screen) > Aspect(reference)) {
        canvasScaler->SetMatchWidthOrHeight(1);
        rect.SetAnchors({0, 0.5f}, {1, 0.5f});
        // A reference height of 1920 gives a rectangle 2944 high.
        rect.SetSizeDelta({screen.x, reference.y + overhang});
        // Zero offsets on the stretched axis make the rectangle end at its anchors, replacing the
        // x size just set. They must therefore follow SetSizeDelta; the y offsets are read back to
        // keep the height.
        rect.SetOffsetMin({0, rect.OffsetMin().y});
        rect.SetOffsetMax({0, rect.OffsetMax().y});
    } else {
        canvasScaler->SetMatchWidthOrHeight(0);
        rect.SetAnchors({0.5f, 0}, {0.5f, 1});
        rect.SetSizeDelta({reference.x + overhang, screen.y});
        rect.SetOffsetMin({rect.OffsetMin().x, 0});
        rect.SetOffsetMax({rect.OffsetMax().x, 0});
    }
}

void CanvasCameraHelper::Awake()
{
    if (!m_Canvas) {
        m_Canvas = Node().Get<engine::ui::Canvas>();
        if (!m_Canvas)
            m_Canvas = &Node().Add<engine::ui::Canvas>();
    }
    // A canvas names the camera it draws through by depth; an overlay canvas has none.
    if (m_Canvas->Mode() == engine::ui::RenderMode::ScreenSpaceCamera)
        if (const engine::render::Camera* mainCamera = engine::render::Camera::Main())
            m_Canvas->SetCameraDepth(mainCamera->depth);
}

void UIMatchRectSize::Update()
{
    if (updateInPlayMode)
        Match();
}

void UIMatchRectSize::Match()
{
    if (!targetRect)
        return;
    // An assigned rectangle is kept; otherwise the node's own is looked up on the first match and
    // reused.
    if (!rectTransform)
        rectTransform = &engine::ui::RectOf(Node());
    rectTransform->SetSizeOnAxis(0, targetRect->Size().x);
    rectTransform->SetSizeOnAxis(1, targetRect->Size().y);
}

void UILayoutMatchRectSize::Update()
{
    if (updateInPlayMode)
        Match();
}

void UILayoutMatchRectSize::Match()
{
    if (!targetRect)
        return;
    if (!layoutElement)
        layoutElement = Node().Get<engine::ui::LayoutElement>();
    if (!layoutElement)
        return;
    // This sets only the preferred size, leaving the final one to the layout, whereas
    // UIMatchRectSize sets the size directly.
    layoutElement->SetPreferredWidth(targetRect->Size().x);
    layoutElement->SetPreferredHeight(targetRect->Size().y);
}

void UITargetAnchor::Start()
{
    rectTransform = &engine::ui::RectOf(Node());
    StartRoutine(AnchorAfterLayout());
}

engine::Routine UITargetAnchor::AnchorAfterLayout()
{
    co_await engine::EndOfFrame{};
    UpdateAnchor();
}

void UITargetAnchor::UpdateAnchor()
{
    // Checked after the wait, since a referenced object may have gone in the meantime.
    if (!targetRectTransform || !parentRectTransform || !rectTransform)
        return;
    // Half the width the target leaves free. With a parent of 1000, a target of 600 and a local x
    // of 50, it is 200, so TargetRightToThisLeft gives 250 and the other type 150.
    const float side = (parentRectTransform->Size().x - targetRectTransform->Size().x) * 0.5f;
    const float targetX = targetRectTransform->Node().LocalPosition().x;
    const float width = anchorType == AnchorType::TargetRightToThisLeft ? side + targetX : side - targetX;
    // The size delta equals the width only while the left and right anchors coincide.
    rectTransform->SetSizeDelta({width, rectTransform->SizeDelta().y});
}

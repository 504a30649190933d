/*
 * Registers enabled canvases with the world's UI system, ranks them for drawing and fits root
 * canvases to the screen. FitScreen takes the scale from a CanvasScaler on the same node, if there
 * is one, then sets the node's scale and position and its rectangle. GroupStateOf combines the
 * canvas groups up the tree, and HidesBelow uses it so that a faded canvas does not hide the
 * layers under it.
 */
#include "engine/ui/canvas.h"

#include "engine/render/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Canvas::OnEnable()
{
    UISystem::Of(World::Current()).Register(*this);
}

void Canvas::OnDisable()
{
    if (World::Exists())
        if (auto* ui = World::Current().GetSystem<UISystem>())
            ui->Unregister(*this);
}

void Canvas::SetScaleFactor(float value)
{
    scaleFactor = value > 0 ? value : 1;
    // Forgetting the fitted size makes the next fit to a real screen apply the new scale, even if
    // the screen has not changed.
    fittedScreen = {0, 0};
}

bool Canvas::IsRoot() const
{
    for (const engine::Node* n = Node().Parent(); n; n = n->Parent())
        if (n->Get<Canvas>())
            return false;
    return true;
}

double Canvas::LayerOrder() const
{
    double order = 0;
    // Camera depth dominates, then plane distance, with nearer canvases on top: depth 2 at
    // distance 100 gives 2000 + 500 - 1 = 2499. Sorting order adds thousandths.
    if (mode == RenderMode::ScreenSpaceOverlay || !IsRoot())
        order = render::Frame::overlayOrder;
    else
        order = 1000.0 * cameraDepth + 500.0 - planeDistance * 0.01;
    if (!IsRoot()) {
        // A nested layer draws above its root canvas.
        for (const engine::Node* n = Node().Parent(); n; n = n->Parent())
            if (auto* c = n->Get<Canvas>(); c && c->IsRoot())
                order = c->LayerOrder();
        order += 0.5;
    }
    return order + sortingOrder * 1e-3;
}

bool Canvas::HidesBelow() const
{
    return coversScreen && IsActiveAndEnabled() && IsRoot() && mode != RenderMode::WorldSpace &&
           GroupStateOf(Node()).alpha >= 1;
}

void Canvas::FitScreen(glm::vec2 screenPixels)
{
    if (!IsRoot() || mode == RenderMode::WorldSpace)
        return;
    if (auto* scaler = Node().Get<CanvasScaler>())
        scaleFactor = scaler->ScaleFor(screenPixels);
    if (screenPixels == fittedScreen)
        return;
    fittedScreen = screenPixels;
    engine::Node& n = Node();
    n.SetLocalScale(glm::vec3(scaleFactor, scaleFactor, 1));
    n.SetLocalPosition({screenPixels.x * 0.5f, screenPixels.y * 0.5f, 0});
    RectTransform& rt = RectOf(n);
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The node's scale multiplies this size back to the full screen: 1080 pixels at scale 2 need
    // 540 units.
    rt.SetSizeDelta(screenPixels / scaleFactor);
}

float CanvasScaler::ScaleFor(glm::vec2 screenPixels) const
{
    if (mode == ScaleMode::ConstantPixelSize || reference.x <= 0 || reference.y <= 0 || screenPixels.x <= 0 ||
        screenPixels.y <= 0)
        return constantScale;
    if (matchMode == ScreenMatchMode::Expand)
        return std::min(screenPixels.x / reference.x, screenPixels.y / reference.y);
    // Matching one axis whole is that axis's ratio exactly, not its round trip through logarithms.
    if (match == 0)
        return screenPixels.x / reference.x;
    if (match == 1)
        return screenPixels.y / reference.y;
    // Averaging logarithms treats doubling and halving alike: ratios 2 and 0.5 at match 0.5 give
    // scale 1, where a plain average would give 1.25.
    const float logWidth = std::log2(screenPixels.x / reference.x);
    const float logHeight = std::log2(screenPixels.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

GroupState GroupStateOf(const engine::Node& node)
{
    GroupState state;
    for (const engine::Node* n = &node; n; n = n->Parent()) {
        const auto* g = n->Get<CanvasGroup>();
        if (!g || !g->Enabled())
            continue;
        state.alpha *= g->Alpha();
        state.interactable = state.interactable && g->Interactable();
        state.blocksRaycasts = state.blocksRaycasts && g->BlocksRaycasts();
        // This group has already been applied; only those above it are skipped. A disabled group
        // is passed over earlier, so it cannot stop the walk.
        if (g->IgnoreParentGroups())
            break;
    }
    return state;
}

} // namespace engine::ui

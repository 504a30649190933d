#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/trackable.h"
#include "engine/scene/world.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine::ui {

class Canvas;
class Graphic;

/// One graphic under a pointer, topmost first.
struct RaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

/// Keeps the UI of the world: fits root canvases to the screen, runs layout, draws every canvas in
/// order into the frame, and finds what a pointer hits.
class UISystem : public System {
public:
    /// The world's UI system, added on first use.
    static UISystem& Of(World& world);

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

    /// Graphics under a screen point (pixels, y up), topmost first. Only raycast targets that no
    /// mask clips away and no canvas group makes transparent to pointers.
    std::vector<RaycastHit> Raycast(glm::vec2 screenPoint) const;

    /// Called after scripts each frame, before drawing: layout controllers register here.
    /// A hook runs while it returns true; it is dropped when its owner dies.
    void AddLateHook(const Trackable* owner, std::function<void()> hook);

    /// Draws one canvas layer into `list` (exposed for tests and tools).
    void DrawCanvas(const Canvas& canvas, render::DrawList& list) const;

    /// The canvases that draw as layers, in drawing order.
    std::vector<Canvas*> Layers() const;

    void LateFrame() override;
    void Render() override;

private:
    struct Hook {
        Ref<Trackable> owner;
        std::function<void()> run;
    };

    // What each layer's tree holds for drawing and hits, found once and kept until a tree changes shape.
    struct Trees;
    Trees& TreesNow() const;

    std::vector<Ref<Canvas>> canvases;
    std::vector<Hook> lateHooks;
    mutable std::shared_ptr<Trees> trees;
};

} // namespace engine::ui

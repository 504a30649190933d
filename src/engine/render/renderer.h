#pragma once

#include "engine/render/window.h"
#include "engine/scene/world.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>

struct SDL_Renderer;

namespace engine::render {

class DrawList;

/// What the renderer did for the last frame it drew.
struct DrawStats {
    int batches = 0;
    /// Triangles handed over by the frame's lists, and those drawn once large pictures were cut.
    int triangles = 0;
    int drawnTriangles = 0;
    /// Pictures sent to the renderer's own copies.
    int uploads = 0;
};

/// Draws every layer of render::Frame in order, one SDL_RenderGeometry call per batch, and
/// presents. Add it last, after every system that fills the frame; it adds the Frame and the
/// RenderQueue before itself. Without a window it draws off screen at the world's screen size
/// (headless runs), so Screenshot() works with SDL_VIDEODRIVER=dummy.
class Renderer : public System {
public:
    /// Opens a window and draws into it, with vsync when the platform offers it. Throws
    /// std::runtime_error when no window or renderer can be made.
    Renderer(World& world, const WindowOptions& window);
    /// Draws off screen with the software renderer.
    explicit Renderer(World& world);
    ~Renderer() override;

    void Render() override;

    /// Writes the last frame as a PNG. Returns false (and reports a fault) when it cannot.
    bool Screenshot(const std::filesystem::path& path);
    /// The window drawn into; null off screen.
    render::Window* Window() const;
    /// Device pixels drawn into.
    glm::ivec2 OutputSize() const;

    /// Draws one list with the renderer as it is, without clearing or presenting.
    void Draw(const DrawList& list);

    /// Draws the whole frame gathered so far and presents it, as a window's frame is drawn: off
    /// screen, where Render only keeps the target sized, for measuring the whole path.
    void DrawNow();
    /// The software renderer off screen, or the window's; null before the first frame.
    SDL_Renderer* Handle() const;
    /// Counts of the last drawn frame.
    const DrawStats& LastFrame() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace engine::render

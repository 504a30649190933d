#pragma once

#include "engine/scene/world.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>

namespace engine::render {

class Window;
class DrawList;

/// Draws every layer of render::Frame in order, one SDL_RenderGeometry call per batch, and
/// presents. Add it last, after every system that fills the frame; it adds the Frame and the
/// RenderQueue before itself. Without a window it draws off screen at the world's screen size
/// (headless runs), so Screenshot() works with SDL_VIDEODRIVER=dummy.
class Renderer : public System {
public:
    /// Draws into `window`, which must outlive the renderer; vsync when the platform offers it.
    Renderer(World& world, Window& window);
    /// Draws off screen with the software renderer.
    explicit Renderer(World& world);
    ~Renderer() override;

    void Render() override;

    /// Writes the last frame as a PNG. Returns false (and reports a fault) when it cannot.
    bool Screenshot(const std::filesystem::path& path);
    /// Device pixels drawn into.
    glm::ivec2 OutputSize() const;
    /// SDL_RenderGeometry calls of the last frame.
    int DrawCalls() const;

    /// Draws one list with the renderer as it is, without clearing or presenting.
    void Draw(const DrawList& list);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace engine::render

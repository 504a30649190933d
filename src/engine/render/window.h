#pragma once

#include <glm/vec2.hpp>
#include <string>

struct SDL_Window;

namespace engine::render {

struct WindowOptions {
    std::string title = "Tavorin";
    /// Size in points; the drawable is larger on a high-density display.
    int width = 540;
    int height = 960;
    bool resizable = true;
};

/// The game's SDL window. Starts SDL's video on first use; construction throws std::runtime_error
/// when no window can be opened.
class Window {
public:
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window; }
    /// Size in points, as the window system measures it.
    glm::ivec2 Size() const;
    /// Size in device pixels, what the renderer draws.
    glm::ivec2 DrawableSize() const;
    /// Device pixels per point.
    float Density() const;
    void SetTitle(const std::string& title);

private:
    SDL_Window* window = nullptr;
};

} // namespace engine::render

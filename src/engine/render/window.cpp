/*
 * Wraps one SDL window: construction starts SDL video if it is not running and opens the window,
 * and destruction closes it. Sizes come in points and in device pixels, and Density is the ratio
 * between them.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <stdexcept>

namespace engine::render {

Window::Window(const WindowOptions& options)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("cannot start video: {}", SDL_GetError()));
    // With high DPI allowed, the drawable may have more pixels than the window has points.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (!window)
        throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
}

Window::~Window()
{
    if (window)
        SDL_DestroyWindow(window);
}

glm::ivec2 Window::Size() const
{
    glm::ivec2 s{0};
    SDL_GetWindowSize(window, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::DrawableSize() const
{
    glm::ivec2 s{0};
    SDL_GetWindowSizeInPixels(window, &s.x, &s.y);
    return s;
}

float Window::Density() const
{
    const glm::ivec2 points = Size();
    // A drawable 1080 pixels wide on a window of 540 points gives 2; a zero width gives 1 instead
    // of dividing by zero.
    return points.x > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(points.x) : 1.0f;
}

void Window::SetTitle(const std::string& title)
{
    SDL_SetWindowTitle(window, title.c_str());
}

} // namespace engine::render

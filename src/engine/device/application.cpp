/*
 * Passes links and screen sleep requests to SDL; a link is recorded and logged even when the
 * settings forbid opening it or SDL fails to.
 */
#include "engine/device/application.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

namespace engine::device {

void Application::OpenUrl(const std::string& url)
{
    opened.push_back(url);
    spdlog::info("open url {}", url);
    if (settings.openUrls && SDL_OpenURL(url.c_str()) != 0)
        spdlog::warn("could not open {}: {}", url, SDL_GetError());
}

void Application::SetNeverSleep(bool value)
{
    neverSleep = value;
    if (value)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace engine::device

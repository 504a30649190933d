#pragma once

#include "engine/device/device_settings.h"

#include <string>
#include <vector>

namespace engine::device {

/// The application as the platform sees it: its version, links opened outside, the screen's sleep.
class Application {
public:
    explicit Application(const DeviceSettings& settings) : settings(settings) {}

    const std::string& Version() const { return settings.applicationVersion; }
    /// Whether the platform offers Game Center, so that linking to it can be offered.
    bool HasGameCenter() const { return settings.gameCenter; }

    /// Hands a link to the platform: always logged, and opened in the desktop's browser only when
    /// the settings allow it.
    void OpenUrl(const std::string& url);
    /// The links opened so far, oldest first.
    const std::vector<std::string>& OpenedUrls() const { return opened; }

    /// Keeps the screen awake (true) or lets it sleep again.
    void SetNeverSleep(bool value);
    bool NeverSleep() const { return neverSleep; }

private:
    const DeviceSettings& settings;
    std::vector<std::string> opened;
    bool neverSleep = false;
};

} // namespace engine::device

#pragma once

namespace engine::device {

/// The kind of system the game was built for.
enum class Platform { Desktop, Android, IOS };

/// The platform of this build. The desktop is where the game is developed and tested.
constexpr Platform CurrentPlatform()
{
#if defined(__ANDROID__)
    return Platform::Android;
#elif defined(__APPLE__) && defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    return Platform::IOS;
#else
    return Platform::Desktop;
#endif
}

} // namespace engine::device

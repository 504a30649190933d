#pragma once

#include <functional>
#include <string>

namespace Brelvik::Tavorin {

/// The client of the server function "CheckApplicationVersion", shared by the start-up and the version sensor.
class VersionValidator {
public:
    /// "Maintenance" asks whether the game is open; "CMD" whether this client version is still accepted.
    enum class VersionValidatorType { Maintenance = 0, CMD = 1 };

    /// Asks the backend; `OnSuccess` hears the flag. A failed request is routed to the error router. When
    /// that shows the player nothing (a code other than the connection and maintenance ones) or the answer
    /// carries no result, `OnUnanswered` runs, so a waiting caller is never left without a way on.
    static void ValidateCurrentVersion(const std::string& CurrentVersion, VersionValidatorType Type,
                                       std::function<void(bool)> OnSuccess, std::function<void()> OnUnanswered = {});
    /// The application's version text.
    static std::string ApplicationVersion();
};

} // namespace Brelvik::Tavorin

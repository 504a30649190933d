/*
 * Turns a backend error into a sentence for the player and shows it in a box. One shared flag
 * suppresses the box; an error that comes while it is set is dropped, not kept for later.
 */
#include "game/backend/error_text.h"

#include "engine/scene/statics.h"
#include "game/core/popups/message_box_popup.h"

#include <cctype>

namespace backend {

using tavorin::protocol::ErrorCode;

namespace {

engine::Static<bool> sensorBoxShown;

} // namespace

bool SensorBoxShown()
{
    return *sensorBoxShown;
}

void SetSensorBoxShown(bool shown)
{
    *sensorBoxShown = shown;
}

std::string PlayerMessage(const tavorin::protocol::Error& error, const std::string& fallback)
{
    if (error.IsNetwork())
        return "The server could not be reached. Please check your connection and try again.";
    if (error.Is(ErrorCode::Maintenance))
        return "The game is closed for maintenance. Please try again later.";
    if (error.Is(ErrorCode::NotAuthenticated))
        return "Your session has ended. Please log in again.";
    // Trimming comes first so the punctuation test sees the last visible character, and the empty
    // check guards front() and back(). "not enough gold\n" becomes "Not enough gold.", while
    // "Who?" stays as it is.
    std::string text = error.message;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    if (text.empty())
        return fallback;
    text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    if (const char last = text.back(); last != '.' && last != '!' && last != '?')
        text += '.';
    return text;
}

void ShowErrorBox(const std::string& title, const tavorin::protocol::Error& error, const std::string& button)
{
    if (!SensorBoxShown())
        MessageBoxPopup::CreateOk(title, PlayerMessage(error), button).Show();
}

} // namespace backend

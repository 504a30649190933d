/*
 * Plays a unit's queued status messages one after another on a single widget. ExecuteEventUIData
 * hands the whole queue to a coroutine, which fills the widget through InitValues for each
 * showable message and then waits. InitValues also restarts the lifetime inherited from
 * WorldUINumber, which moves and fades the text.
 */
#include "game/battle_view/hud/status_event_ui_instance.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/status/displayed_status_effect.h"

StatusEventUIData::StatusEventUIData(const DisplayedStatusEffect& se)
    : displayString(se.displayName()), displaySprite(se.displaySprite()), isShowable(se.showEventMessageOnApply())
{
}

StatusEventUIData::StatusEventUIData(std::string message, engine::assets::PictureKey sprite, engine::Color col,
                                     bool isShowable)
    : displayString(std::move(message)), displaySprite(std::move(sprite)), displaySpriteColor(col),
      isShowable(isShowable)
{
}

void StatusEventUIInstance::ExecuteEventUIData()
{
    Node().SetActive(true);
    // The exchange empties the queue as the batch is handed over, so messages added during
    // playback wait for the next call.
    sequence.Restart(this, Sequence(std::exchange(_eventUIDataToApply, {})));
}

engine::Routine StatusEventUIInstance::Sequence(std::vector<StatusEventUIData> messages)
{
    for (const StatusEventUIData& message : messages) {
        // Skipped before the wait, so a hidden message costs no time.
        if (!message.isShowable)
            continue;
        InitValues(message);
        co_await engine::Seconds{DELAY_BETWEEN_MULTIPLE_MESSAGES};
    }
}

void StatusEventUIInstance::InitValues(const StatusEventUIData& data)
{
    if (!data.isShowable) {
        Node().SetActive(false);
        return;
    }
    Node().SetActive(true);
    if (_statusSpriteImage) {
        const bool hasSprite = !data.displaySprite.Empty();
        _statusSpriteImage->Node().SetActive(hasSprite);
        if (hasSprite) {
            _statusSpriteImage->SetColor(data.displaySpriteColor);
            _statusSpriteImage->SetSprite(engine::render::Textures::Sprite(data.displaySprite.key));
        }
    }
    if (label)
        label->SetText(data.displayString);
    // A null pool means the lifetime ends without a despawn, so the same widget can serve the next
    // message.
    StartLifetime(nullptr);
}

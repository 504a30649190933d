/*
 * Plays a timed fade on the node's canvas group through a routine that advances once a frame.
 */
#include "game/battle_view/fx/background_dimmer_vfx.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

void BackgroundDimmerVFX::Awake()
{
    _mGroup = Node().Get<engine::ui::CanvasGroup>();
    _image = Node().Get<engine::ui::Image>();
    if (_camFX)
        _camFX->SetEnabled(false);
    if (_image)
        _image->SetAlpha(0.75f);
}

void BackgroundDimmerVFX::DimBackground()
{
    StartRoutine(Dim());
}

engine::Routine BackgroundDimmerVFX::Dim()
{
    if (_camFX)
        _camFX->SetEnabled(true);
    float t = 0;
    while (t < _showTime) {
        // Time is added before the curve is read, in seconds and not as a fraction of _showTime,
        // so the last sample can lie slightly past _showTime.
        t += engine::Time().DeltaTime();
        if (_mGroup)
            _mGroup->SetAlpha(_easeInOut.Evaluate(t));
        co_await engine::NextFrame{};
    }
    if (_camFX)
        _camFX->SetEnabled(false);
}

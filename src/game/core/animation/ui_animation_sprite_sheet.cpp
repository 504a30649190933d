/*
 * Advances a column and row index on a timer and turns it into the image's uv offset. PlayAnim
 * leaves the index alone, while StopAnim resets it.
 */
#include "game/core/animation/ui_animation_sprite_sheet.h"

#include "engine/ui/raw_image.h"

void UIAnimation_Material::PlayAnim(float /*delay*/)
{
    _animateSpriteCoroutine.Restart(this, NextFrame());
}

void UIAnimation_Material::StopAnim()
{
    _animateSpriteCoroutine.Stop();
    offsetIndexes = {0, 0};
    ShowFrame();
}

void UIAnimation_Material::ShowFrame()
{
    // The counts are divisors below, so they must be positive.
    if (!_rawIMG || _xCount <= 0 || _yCount <= 0)
        return;
    // Only the offset changes; with 4 columns, column 3 gives x = 0.75.
    engine::Rect uv = _rawIMG->UvRect();
    uv.x = offsetIndexes.x * (1.0f / static_cast<float>(_xCount));
    uv.y = offsetIndexes.y * (1.0f / static_cast<float>(_yCount));
    _rawIMG->SetUvRect(uv);
}

engine::Routine UIAnimation_Material::NextFrame()
{
    for (;;) {
        // Waiting first gives the frame already shown its full time.
        co_await engine::Seconds{_animUpdateDelay};
        offsetIndexes.x += 1;
        // On a sheet of 4 by 2, (3, 0) leads to (0, 1), and (3, 1) is the last frame.
        if (offsetIndexes.x >= static_cast<float>(_xCount)) {
            offsetIndexes.x = 0;
            offsetIndexes.y += 1;
            if (offsetIndexes.y >= static_cast<float>(_yCount)) {
                if (animMode == MaterialAnimMode::Once) {
                    // Stopping ends this routine from inside; nothing runs after it.
                    StopAnim();
                    co_return;
                }
                offsetIndexes.y = 0;
            }
        }
        ShowFrame();
    }
}

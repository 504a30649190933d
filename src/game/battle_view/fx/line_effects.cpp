#include "game/battle_view/fx/line_effects.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

void LineRendererAnimator::Init(glm::vec3 startPos, glm::vec3 endPos, float lerpVal, engine::Color color)
{
    SetColor(color);
    _startPos = startPos;
    _endPos = endPos;
    _lerpVal = lerpVal;
    UpdateLineRenderer();
}

void LineRendererAnimator::SetColor(engine::Color col)
{
    if (auto* line = _lineRenderer.Get()) {
        line->startColor = col;
        line->endColor = col;
    }
}

engine::Color LineRendererAnimator::color() const
{
    const auto* line = _lineRenderer.Get();
    return line ? line->startColor : engine::Color::White();
}

void LineRendererAnimator::ToggleVisible(bool val)
{
    if (auto* line = _lineRenderer.Get())
        line->SetEnabled(val);
}

void LineRendererAnimator::UpdateAnimator(float newLerp)
{
    _lerpVal = newLerp;
    UpdateLineRenderer();
}

glm::vec3 LineRendererAnimator::lerpedPos() const
{
    return glm::mix(_startPos, _endPos, std::clamp(_lerpVal, 0.0f, 1.0f));
}

void LineRendererAnimator::UpdateLineRenderer()
{
    if (auto* line = _lineRenderer.Get()) {
        line->useWorldSpace = true;
        line->points = {_startPos, lerpedPos()};
    }
}

void LineRendererAnimator::AnimateLerpVal(float duration)
{
    reveal.Restart(this, Reveal(duration));
}

engine::Routine LineRendererAnimator::Reveal(float duration)
{
    _lerpVal = 0;
    float elapsed = 0;
    // The first step runs inside the start call, on the frame that started the reveal.
    while (_lerpVal < 1) {
        elapsed += engine::Time().DeltaTime();
        // The value may pass 1 on the last step; the drawn point stays at the end. A reveal of no
        // time shows the whole line at once.
        _lerpVal = duration > 0 ? elapsed / duration : 1;
        UpdateLineRenderer();
        co_await engine::NextFrame{};
    }
}

void LaserLine::Start()
{
    lr = Node().GetInChildren<engine::render::LineRenderer>(true);
}

void LaserLine::Update()
{
    auto* line = lr.Get();
    const auto* end = laserEnd.Get();
    if (!line || !end)
        return;
    line->useWorldSpace = true;
    line->points = {Node().Position(), end->Position()};
}

void MoveToPortrait::Start()
{
    startPoint = Node().Position();
}

void MoveToPortrait::Update()
{
    const float t = timer;
    if (t >= effectTime + pause) {
        timer = 0;
        Node().SetPosition(startPoint);
        return;
    }
    timer = t + engine::Time().DeltaTime();
    const auto* end = endPoint.Get();
    if (pause > t || !end)
        return;
    // A step a frame, not scaled by time: the curve sets how far each frame goes.
    const glm::vec3 here = Node().Position();
    const glm::vec3 to = end->Position();
    const float step = fadeIn.Evaluate(timer) * speed;
    const float left = glm::distance(here, to);
    Node().SetPosition(left <= step || left <= 0 ? to : here + (to - here) / left * step);
}

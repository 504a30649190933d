#include "game/battle_view/fx/particle_world_instance_arc.h"

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <algorithm>

// --- ParticleWorldInstance_Arc ---

glm::vec3 ParticleWorldInstance_Arc::curvedLerpPosition(float lerpStep)
{
    return _slerpData.slerp_StartToEnd(std::clamp(lerpStep, 0.0f, 1.0f)) + randomOffset();
}

void ParticleWorldInstance_Arc::PrepareArc()
{
    _startPos.z = 0;
    _endPos.z = 0;
    _slerpData.SetNewOrigins(_startPos, _endPos);
}

void ParticleWorldInstance_Arc::Play()
{
    PrepareArc();
    ParticleWorldInstance::Play();
}

engine::Routine ParticleWorldInstance_Arc::Flight()
{
    _animTimeData.Reinit();
    while (_animTimeData.lerpStep < 1) {
        if (_animTimeData.duration <= 0)
            _animTimeData.Finish();
        else
            _animTimeData.UpdateValues();
        Node().SetPosition(curvedLerpPosition(_animTimeData.lerpStep));
        if (_animTimeData.lerpStep < 1)
            co_await engine::NextFrame{};
    }
    Land();
}

// --- ParticleWorldInstance_LineRenderer ---

void ParticleWorldInstance_LineRenderer::TryPlayStartpointFX()
{
    if (auto* fx = _startpointFX.Get()) {
        fx->Node().SetPosition(_startPos);
        fx->Play();
    }
}

void ParticleWorldInstance_LineRenderer::TryPlayEndpointFX()
{
    if (auto* fx = _endpointFX.Get()) {
        fx->Node().SetPosition(_endPos + _endPos_Offset);
        fx->Play();
    }
}

void ParticleWorldInstance_LineRenderer::ShrinkLineRenderer(float lerpStep)
{
    if (auto* line = _lineRenderer.Get()) {
        const float width = lerpStep >= 1 ? 0 : (1 - lerpStep) * _thiccnessOverride;
        line->startWidth = line->endWidth = width;
    }
}

void ParticleWorldInstance_LineRenderer::Play()
{
    // The streak's own flight: without it a line orb would never move nor land. Its sway is drawn
    // from its own generator, so the look of a streak never shifts the battle's random sequence.
    varianceX = swayDraws.Range(_offsetVariance_X.x, _offsetVariance_X.y);
    PrepareArc();
    _slerpData.SetNewOffset(ArcCentre(_startPos, _endPos, varianceX));
    flight.Restart(this, Flight());
}

glm::vec3 ParticleWorldInstance_LineRenderer::ArcCentre(glm::vec3 start, glm::vec3 end, float sway)
{
    // A shallow arc that bows toward the middle of the view (x = 0 in the particle world), never out past
    // the nearer screen edge: its bow is a share of the flight's length, which the sway varies a little.
    const glm::vec3 mid = (start + end) * 0.5f;
    const glm::vec3 chord = end - start;
    const float length = glm::length(chord);
    if (length < 1e-4f)
        return mid;
    glm::vec3 side{-chord.y / length, chord.x / length, 0};
    if (side.x * -mid.x < 0 || (side.x == 0 && side.y < 0))
        side = -side;
    const float bow = length * std::clamp(0.14f + 0.03f * sway, 0.05f, 0.25f);
    // The centre of the circle through both ends whose arc rises `bow` above the chord's middle.
    const float radius = (length * length * 0.25f + bow * bow) / (2 * bow);
    return mid - side * (radius - bow);
}

void ParticleWorldInstance_LineRenderer::LayOutLine()
{
    auto* line = _lineRenderer.Get();
    if (!line)
        return;
    const int count = std::max(_maxPoints, 2);
    line->points.clear();
    for (int i = 0; i < count; ++i)
        line->points.push_back(curvedLerpPosition(static_cast<float>(i) / static_cast<float>(count - 1)));
    line->startWidth = line->endWidth = _thiccnessOverride;
}

engine::Routine ParticleWorldInstance_LineRenderer::Flight()
{
    TryPlayStartpointFX();
    TryPlayEndpointFX();
    if (auto* line = _lineRenderer.Get())
        colours = engine::render::Gradient::Linear(line->startColor, line->endColor);
    _animTimeData.Reinit();
    LayOutLine();
    while (_animTimeData.lerpStep < 1) {
        const float v = _timeCurve.Evaluate(std::clamp(_animTimeData.lerpStep, 0.0f, 1.0f));
        if (_animTimeData.duration <= 0)
            _animTimeData.Finish();
        else
            _animTimeData.UpdateValues();
        if (auto* line = _lineRenderer.Get()) {
            line->textureOffset += _materialAnimRate;
            line->widthCurve = _clwData.GetWidthCurve(v);
            // The line keeps its own colours (its element's); the bright tip is its alpha.
            const CustomColorGradientData::Gradient tip = _ccgData.GetColorGradient(v, colours.keys);
            line->colorGradient.keys.clear();
            for (const auto& key : tip.alpha.keys)
                line->colorGradient.keys.push_back({key.time, colours.Evaluate(key.time).WithAlpha(key.value)});
        }
        if (auto* fx = _endpointFX.Get())
            fx->Node().SetLocalScale(PARTICLE_START_SIZE * v);
        if (auto* fx = _startpointFX.Get())
            fx->Node().SetLocalScale(PARTICLE_START_SIZE * (1 - v));
        Node().SetPosition(curvedLerpPosition(v));
        co_await engine::NextFrame{};
    }
    // The head comes to rest where the curve ends, on the hero.
    Node().SetPosition(curvedLerpPosition(_timeCurve.Evaluate(1)));
    ShrinkLineRenderer(1);
    co_await engine::Seconds{_delay_UntilDespawn};
    Land();
}

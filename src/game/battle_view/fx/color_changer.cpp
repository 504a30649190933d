/*
 * Maps an element to a fixed tint and writes it to the start colour of the listed particle systems
 * and to both ends of the line. SetColor does both and hands the line to SetColor_LineRenderer,
 * which can also be called alone. Playing and stopping walk the same particle list and leave the
 * line as it is.
 */
#include "game/battle_view/fx/color_changer.h"

#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

#include <spdlog/spdlog.h>

std::optional<engine::Color> ColorChanger::ElementColor(CharacterElement::ElementType element)
{
    using E = CharacterElement::ElementType;
    switch (element) {
    case E::Red:
        return engine::Color{1, 0, 0, 1};
    case E::Blue:
        return engine::Color{0, 0, 1, 1};
    case E::Green:
        return engine::Color{0, 1, 0, 1};
    case E::Yellow:
        return engine::Color{1, 0.921568632f, 0.0156862754f, 1};
    case E::Orange:
        return engine::Color{0.2f, 0.3f, 0.4f, 1};
    case E::Purple:
        return engine::Color{1, 0, 1, 1};
    case E::Rainbow:
    case E::Generic:
        break;
    }
    return std::nullopt;
}

void ColorChanger::SetColor(CharacterElement::ElementType element)
{
    // Without a tint nothing is written, so the systems keep the colour they last had, even one
    // left by an earlier call.
    if (const auto color = ElementColor(element)) {
        for (auto& system : particles)
            if (system)
                system->startColor = *color;
    }
    SetColor_LineRenderer(element);
}

void ColorChanger::SetColor_LineRenderer(CharacterElement::ElementType element)
{
    const auto color = ElementColor(element);
    if (!color || !lineRenderer)
        return;
    lineRenderer->startColor = *color;
    lineRenderer->endColor = *color;
}

void ColorChanger::PlayParticle()
{
    spdlog::info("Play Particle");
    for (auto& system : particles)
        if (system)
            system->Play();
}

void ColorChanger::StopParticle()
{
    for (auto& system : particles)
        if (system)
            system->Stop();
}

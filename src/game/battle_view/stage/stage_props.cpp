/*
 * Animates and colours stage props, mostly by writing a node's transform or a material's values
 * each frame. The sky pair works through a shared material: Arena_Sky advances "_Rotation" in
 * Update, and SkyPanorama reads it in LateUpdate to place its pictures.
 */
#include "game/battle_view/stage/stage_props.h"

#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_queue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace {
// Multiplying on the right turns about the node's own up axis; on the left it would be the
// parent's.
void TurnAboutUp(engine::Node& node, float degrees)
{
    node.SetLocalRotation(node.LocalRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}
} // namespace

void Rotation::Update()
{
    TurnAboutUp(Node(), RotationSpeed * engine::Time().DeltaTime());
}

void Floaters::Start()
{
    startPos = Node().Position().y;
}

void Floaters::Update()
{
    glm::vec3 p = Node().Position();
    // Measured from the stored height, so the bobbing never drifts. With a distance of 1 it stays
    // within 1 unit either side of `startPos`, and a height set by other code is overwritten.
    p.y = startPos + std::sin(speedUpDown * static_cast<float>(engine::Time().Time())) * distanceUpDown;
    Node().SetPosition(p);
}

void ArenaBattery::Update()
{
    Floaters::Update();
    TurnAboutUp(Node(), rotateSpeed * engine::Time().DeltaTime());
}

void ForwardMover::Update()
{
    if (start)
        Node().SetPosition(Node().Position() + glm::vec3(0, 0, speed));
}

void Arena_Sky::Start()
{
    if (material)
        _rotation = material->values.GetFloat("_Rotation");
}

void Arena_Sky::Update()
{
    // Keeps the angle small over a long battle: 359.5 plus 1 becomes 0.5. With a negative speed
    // the remainder is negative.
    _rotation = std::fmod(_rotation + speed * engine::Time().DeltaTime(), 360.0f);
    if (material)
        material->values.SetFloat("_Rotation", _rotation);
}

void SkyPanorama::LateUpdate()
{
    if (!material)
        return;
    const float turn = material->values.GetFloat("_Rotation") / 360.0f;
    // Subtracting the floor wraps negative angles too: -90 degrees is a turn of -0.25, wrapped to
    // 0.75, so the copies sit at -0.75 and 0.25 widths.
    const float shift = -(turn - std::floor(turn)) * width;
    float x = shift;
    for (const auto& half : Node().Children()) {
        glm::vec3 p = half->LocalPosition();
        p.x = x;
        half->SetLocalPosition(p);
        x += width;
    }
}

void ProjectorTweaker::Awake()
{
    projector = Node().Get<engine::render::WorldRenderer>();
    Update();
}

void ProjectorTweaker::Update()
{
    if (auto* renderer = projector.Get())
        renderer->material.SetFloat("_Glow", _tweakAlpha);
}

// The sprites are gathered once, so one added beneath later is not faded.
void GroupSprites::Start()
{
    sprites.clear();
    for (auto* sprite : Node().GetAllInChildren<engine::render::SpriteRenderer>())
        sprites.emplace_back(sprite);
}

void GroupSprites::Update()
{
    for (const auto& sprite : sprites)
        if (auto* renderer = sprite.Get())
            renderer->material.SetColor("_Color", renderer->material.GetColor("_Color").WithAlpha(_alpha));
}

void MaterialBlock::setMaterial()
{
    auto* renderer = Node().Get<engine::render::WorldRenderer>();
    if (!renderer)
        return;
    renderer->material.SetColor("_Tint", tint);
    renderer->material.SetColor("_RimColor", rimColor);
    renderer->material.SetFloat("_Outline", outline);
    renderer->material.SetColor("_OutlineColor", outlineColor);
}

void ChristmasLight::SetLights(std::vector<engine::Ref<engine::render::ParticleSystem>> lights)
{
    _lights = std::move(lights);
    Paint();
}

void ChristmasLight::Paint()
{
    // Colours go by place in the list, so an empty entry still counts in the alternation.
    for (std::size_t i = 0; i < _lights.size(); ++i)
        if (auto* light = _lights[i].Get())
            light->startColor = i % 2 == 1 ? _colorOdd : _colorEven;
}

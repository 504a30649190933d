/*
 * Shows a unit on the stage, either as an animated figure built at run time or as a single flat
 * picture. The figure variant loads the definition's figure, hangs the model and its helper points
 * under the mesh parent, and turns it to the camera. Later events play named states that fall back
 * to idle. Where a point or model is absent, the position getters answer with the view's own node.
 */
#include "game/battle_view/units/character_instance_renderer_3d.h"

#include "engine/animation/figure.h"
#include "engine/render/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/stage/rpg_camera.h"
#include "game/data/definitions/character_object.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

void OrientTowards(engine::Node& model, glm::vec3 target)
{
    const glm::vec3 from = model.Position();
    // Height is dropped, so a target above or below does not tilt the model.
    const glm::vec2 flat{target.x - from.x, target.z - from.z};
    // Closer than about 0.0001 units on the ground there is no usable direction, so the model
    // keeps its rotation.
    if (glm::dot(flat, flat) < 1e-8f)
        return;
    // A model's front faces -z unturned; only the yaw is kept.
    const float yaw = std::atan2(-flat.x, -flat.y);
    // A target straight along -z gives a yaw of 0, and one along +x gives minus 90 degrees, which
    // turns the front to +x.
    model.SetRotation(glm::angleAxis(yaw, glm::vec3{0, 1, 0}));
}

// --- CharacterInstanceRenderer3D_WorldObject ---

engine::Node& CharacterInstanceRenderer3D_WorldObject::RootTransform()
{
    // Defaults to the component's own node on first use and is remembered from then on.
    if (!_rootTransform)
        _rootTransform = &Node();
    return *_rootTransform;
}

std::pair<glm::vec3, glm::vec3> CharacterInstanceRenderer3D_WorldObject::meshBounds() const
{
    // Only a sprite has a size to read here. Another kind of renderer, or none, gives zero for
    // both values.
    const auto* sprite = dynamic_cast<const engine::render::SpriteRenderer*>(_meshRenderer.Get());
    if (!sprite)
        return {glm::vec3{0}, glm::vec3{0}};
    const glm::vec3 scale = sprite->Node().LossyScale();
    const glm::vec2 size = sprite->WorldSize();
    // The pair is position and full size, not two corners. A 2 by 3 sprite at scale 0.5 gives 1 by
    // 1.5, with no depth.
    return {sprite->Node().Position(), glm::vec3{size.x * scale.x, size.y * scale.y, 0}};
}

engine::render::MaterialValues* CharacterInstanceRenderer3D_WorldObject::material() const
{
    auto* mesh = _meshRenderer.Get();
    // Points into the renderer, so it must not be kept longer than the renderer lives.
    return mesh ? &mesh->material : nullptr;
}

void CharacterInstanceRenderer3D_WorldObject::OnTargeted()
{
    spdlog::info("[Chaarcter World Renderer] On targeted");
}

void CharacterInstanceRenderer3D_WorldObject::OnUntargeted()
{
    spdlog::info("[Chaarcter World Renderer] On Untargeted");
}

// --- CharacterInstanceRenderer3D ---

void CharacterInstanceRenderer3D::Initialize(CharacterInstance& ci)
{
    // Must come first, as it fills the animation names that the idle state below is taken from.
    CharacterInstanceRenderer::Initialize(ci);
    engine::Node* parent = _meshParent.Get();
    const CharacterObject* definition = ci.characterObject();
    if (!parent || !definition)
        return;
    // A second Initialize replaces the model instead of adding another beside it.
    if (auto* old = _meshInstance.Get())
        old->Destroy();
    auto loaded = LoadFigure(definition->character.displayStats.worldAsset);
    if (!loaded)
        return;
    // The model is the unit's figure with the points the views read.
    engine::Node& model = parent->AddChild("Model");
    model.SetLocalPosition({0, 0, 0});
    model.SetRotation(parent->LocalRotation());
    auto& figure = model.Add<engine::anim::Figure>();
    figure.SetDefinition(std::move(loaded));
    // Idle loops on track 0, the same track Play uses, so a later state takes its place.
    figure.SetAnimation(0, _animationData.animIdle().animName, true);
    auto& points = model.Add<CharacterInstanceRenderer3D_WorldObject>();
    engine::Node& offset = model.AddChild("OffsetPoint");
    // Above the model and 3 units out along -z, the side its front faces.
    offset.SetLocalPosition({0, 1.2f, -3});
    points.offsetPoint = &offset;
    engine::Node& origin = model.AddChild("AttackOrigin");
    origin.SetLocalPosition({0, 0.8f, 0});
    points._3dAttackOrigin = &origin;
    points._meshRenderer = model.GetInChildren<engine::render::WorldRenderer>(true);
    _meshInstance = &model;
    _animator = &figure;
    _offset = &points;
    // Done last, when the model is in place. The two points are its children and turn with it.
    // Without a camera the rotation set above stays.
    if (const RPGCamera* camera = RPGCamera::Instance())
        OrientTowards(model, camera->Node().Position());
}

glm::vec3 CharacterInstanceRenderer3D::offsetPosition() const
{
    // There are no points until a figure has loaded, so the view's own node stands in.
    const auto* points = _offset.Get();
    const engine::Node* offset = points ? points->offsetPoint.Get() : nullptr;
    return offset ? offset->Position() : Node().Position();
}

glm::quat CharacterInstanceRenderer3D::offsetRotation() const
{
    const auto* points = _offset.Get();
    const engine::Node* offset = points ? points->offsetPoint.Get() : nullptr;
    return offset ? offset->Rotation() : Node().Rotation();
}

void CharacterInstanceRenderer3D::Play(const CharacterAnimationData::CharacterAnimation& state)
{
    auto* figure = _animator.Get();
    // A state the figure does not have is ignored, and whatever is playing goes on.
    if (!figure || !figure->HasAnimation(state.animName))
        return;
    figure->SetAnimation(0, state.animName, false);
    // Each state plays once and then returns to looping idle. Death queues nothing, so a fallen
    // unit does not stand up again.
    if (state.animName != _animationData.animDeath().animName)
        figure->AddAnimation(0, _animationData.animIdle().animName, true, 0);
}

void CharacterInstanceRenderer3D::OnCharacterRespawned()
{
    auto* figure = _animator.Get();
    // Play would ignore a missing revive state and leave the figure in its death state, so idle is
    // set directly.
    if (figure && !figure->HasAnimation(_animationData.animRevive().animName))
        figure->SetAnimation(0, _animationData.animIdle().animName, true);
    else
        Play(_animationData.animRevive());
}

// --- CharacterInstanceRenderer2D ---

void CharacterInstanceRenderer2D::Initialize(CharacterInstance& ci)
{
    // The flat view only shows the unit's picture: no unit is kept, nothing is activated.
    const CharacterObject* definition = ci.characterObject();
    // Without a sprite or a definition, the picture set in the scene stays.
    if (auto* sprite = _displaySprite.Get(); sprite && definition)
        sprite->sprite = engine::render::Textures::Sprite(definition->character.displayStats.portraitSprite.key);
}

glm::vec3 CharacterInstanceRenderer2D::offsetPosition() const
{
    // The point is optional; without it the camera uses the view's own node.
    const engine::Node* offset = offsetTransform.Get();
    return offset ? offset->Position() : Node().Position();
}

glm::quat CharacterInstanceRenderer2D::offsetRotation() const
{
    const engine::Node* offset = offsetTransform.Get();
    return offset ? offset->Rotation() : Node().Rotation();
}

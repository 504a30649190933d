#include "scenes/board/board_templates.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "game/board/match_grid_tile.h"
#include "game/board/tile_motor.h"
#include "game/board/tile_parts.h"

namespace scenes {

namespace {

using namespace HalvernCore::Match;

// Tiles draw above the cell sockets; a picked tile is lifted by two more.
constexpr int tileOrder = 10;
constexpr glm::vec2 tileSize{0.92f, 0.92f};

engine::render::ParticleSystem& HintSparks(engine::Node& parent)
{
    auto& sparks = parent.AddChild("HintSparks").Add<engine::render::ParticleSystem>();
    sparks.loop = false;
    sparks.playOnAwake = false;
    sparks.duration = 0.6f;
    sparks.startLifetime = 0.6f;
    sparks.startSpeed = 0.8f;
    sparks.startSize = 0.22f;
    sparks.rateOverTime = 24;
    sparks.shape = engine::render::ParticleSystem::Shape::Circle;
    sparks.radius = 0.35f;
    sparks.sprite = engine::render::Textures::Sprite("art/board/hint_spark");
    sparks.blend = engine::render::Blend::Additive;
    sparks.orderInLayer = tileOrder + 4;
    return sparks;
}

void BuildBoardTile(engine::Node& root)
{
    auto& tile = root.Add<MatchGridTile>();
    auto& container = root.Add<TileTypeContainer>();
    auto& motor = root.Add<TileMotor>();
    motor.durationOrSpeed = 10;
    motor.speedBased = true;
    motor.elasticIntensity = 0.12f;
    motor.elasticDuration = 0.3f;
    auto& health = root.Add<TileHealth>();
    auto& death = root.Add<TileDeath>();
    death.minMaxPlayDelay = {0, 0.12f};
    death.hideDelay = 0.3f;

    engine::Node& picture = root.AddChild("Picture");
    auto& hover = picture.Add<TileHoverEffect>();
    hover.speed = 0.6f;
    hover.intensity = 0.03f;
    hover.originalintensity = 0.03f;
    auto& sprite = picture.Add<engine::render::SpriteRenderer>();
    sprite.size = tileSize;
    sprite.orderInLayer = tileOrder;
    engine::Node& glow = picture.AddChild("Highlight");
    auto& highlight = glow.Add<engine::render::SpriteRenderer>();
    highlight.size = tileSize;
    highlight.orderInLayer = tileOrder + 1;
    highlight.blend = engine::render::Blend::Additive;
    glow.SetActive(false);

    tile.spriteRenderer = &sprite;
    tile.highlightSpriteRenderer = &highlight;
    tile.tileTypeContainer = &container;
    tile.tileMotor = &motor;
    tile.tileHealth = &health;
    tile.tileDeath = &death;
    tile.tileHoverEffect = &hover;
    tile.hintParticle = &HintSparks(root);
    death.target = &picture;
    health.target = &root;
}

} // namespace

void RegisterBoardTemplates()
{
    engine::RegisterTemplate("BoardTile", BuildBoardTile);
}

} // namespace scenes

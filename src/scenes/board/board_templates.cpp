/*
 * Assembles the board's nodes in code: the pooled tile, the objects that tile effects put on it,
 * the hint marker and the touch handlers. RegisterBoardTemplates pairs a template name with a
 * build function. A build function adds components to the node it is given, makes child nodes for
 * pictures and particles, and then stores pointers to these in the components' fields, which is
 * how game code reaches them. BuildBoardHint and BuildBoardTouchInput are no templates: they are
 * called directly, with a grid that already exists. The particle systems made here do not play on
 * their own, and their layers are counted up from tileOrder or effectOrder so that the stack stays
 * in order.
 */
#include "scenes/board/board_templates.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/render/world_text.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "game/board/board_tile_status_effect_manager.h"
#include "game/board/hint_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_touch_handler_swipe.h"
#include "game/board/match_grid_touch_handler_tap.h"
#include "game/board/match_grid_touch_handler_trace.h"
#include "game/board/match_grid_touch_listeners.h"
#include "game/board/omni_spawner_manager.h"
#include "game/board/possible_moves.h"
#include "game/board/tile_motor.h"
#include "game/board/tile_parts.h"
#include "game/board/tile_status_effect_handler.h"
#include "game/board/tile_status_effect_prefab.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/tile_type.h"

namespace scenes {

namespace {

using namespace HalvernCore::Match;

// Tiles draw above the cell sockets; a picked tile is lifted by two more.
constexpr int tileOrder = 10;
// Shared by the tile's picture, its highlight and the effect pictures, so that they cover one
// another exactly. The tap ring (1.08) and the omni flash (1.3) are larger on purpose, as they
// have to show around a tile.
constexpr glm::vec2 tileSize{0.92f, 0.92f};

// One short shower for a hinted tile: 24 sparks a second for 0.6 seconds gives about 14. Its
// layer, 14, lies over the highlight (11), the lock glow (12) and the tap ring (13), but under an
// effect's picture (16).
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

/// One looping glow a tile colour, shown while a matched tile waits for its pop: sparks in the
/// type's colour fly off the tile. The placeholder type never stands on the board and has none.
TileLockManager& LockGlows(engine::Node& parent)
{
    // The glows are made from the tile types known at this moment, so the definitions have to be
    // loaded before a tile is built. A type that is added later gets no glow on tiles that already
    // exist.
    engine::Node& node = parent.AddChild("LockGlows");
    auto& locks = node.Add<TileLockManager>();
    for (const TileType* type : GameDefinitions::Set().All<TileType>()) {
        if (TileType::IsPlaceholder(type))
            continue;
        engine::Node& glowNode = node.AddChild("Lock" + type->TileName());
        auto& glow = glowNode.Add<engine::render::ParticleSystem>();
        // Loops because the length of the wait is not known here; the 0.5 seconds are one round,
        // not the whole glow.
        glow.loop = true;
        glow.playOnAwake = false;
        glow.duration = 0.5f;
        glow.startLifetime = {0.3f, 0.5f};
        glow.startSpeed = {1.2f, 2.4f};
        glow.startSize = {0.2f, 0.34f};
        glow.rateOverTime = 30;
        // A flash of sparks the moment the tile locks, as the pop may follow at once.
        glow.bursts = {{0, 14, 1, 0.01f}};
        glow.shape = engine::render::ParticleSystem::Shape::Circle;
        glow.radius = 0.38f;
        // Drawn over the pale locked picture, so in the type's own colour rather than added light.
        glow.startColor = type->BaseColor().ToColor();
        // Sparks fade to clear while they shrink to 0.3 of their size, so that none vanishes
        // abruptly at the end of its life.
        glow.colorOverLifetime = engine::render::Gradient::Linear(engine::Color::White(), engine::Color::Clear());
        glow.sizeOverLifetime = engine::render::Curve::Linear(1, 0.3f);
        glow.sprite = engine::render::Textures::Sprite("art/board/hint_spark");
        glow.blend = engine::render::Blend::Alpha;
        glow.orderInLayer = tileOrder + 2;
        // Its own seed: the glows must not draw from the game's random stream, which deals the tiles.
        glow.autoRandomSeed = false;
        // Types with different match values get different seeds. The added one turns a match value
        // of 0 into seed 1, so that type does not run on a zero seed.
        glow.randomSeed = static_cast<std::uint64_t>(type->MatchValue()) + 1;
        glowNode.SetActive(false);
        // The pair points at the particle system on the child node; the list does not hold a
        // system of its own.
        locks.lockPairs.push_back({type, &glow});
    }
    return locks;
}

// Builds the parts first and wires them last, since the fields take pointers to parts that must
// already exist. The sprites sit under "Picture" while the sparks and lock glows hang from the
// root, so moving or hiding the picture leaves the particles where they are.
void BuildBoardTile(engine::Node& root)
{
    auto& tile = root.Add<MatchGridTile>();
    auto& container = root.Add<TileTypeContainer>();
    auto& motor = root.Add<TileMotor>();
    // With speedBased set, this 10 is read as a speed and not as a duration, so a tile that falls
    // further also takes longer. Change the two fields together.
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
    // The same 0.03 goes into both intensity fields; a new strength has to be set in both.
    hover.intensity = 0.03f;
    hover.originalintensity = 0.03f;
    auto& sprite = picture.Add<engine::render::SpriteRenderer>();
    // No sprite is set on either renderer, as the picture depends on the tile type and a pooled
    // tile gets that later.
    sprite.size = tileSize;
    sprite.orderInLayer = tileOrder;
    // A child of the picture, so the highlight follows the hover movement and stays aligned with
    // the tile. Additive blending brightens the picture below instead of covering it.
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
    tile.tileLockManager = &LockGlows(root);
    // Reads back the pointer stored by the line before it, so these two lines must keep their
    // order. The tile and its death then work on the same set of glows.
    death.tileLockManager = tile.tileLockManager;
    // Death acts on the picture alone, whereas health below acts on the whole tile with its
    // particles.
    death.target = &picture;
    health.target = &root;
    root.Add<TileStatusEffectHandler>().matchGridTile = &tile;
}

// Effects draw above the tile and its highlight, their countdown above the effect.
constexpr int effectOrder = tileOrder + 6;

// One-shot burst for a tile effect: 60 sparks a second for 0.25 seconds gives about 15. Speed sets
// the reach, as a spark lives 0.55 seconds: at 3.2 it flies about 1.8 units, at 0.9 about 0.5. Its
// layer, 18, lies over the effect's picture (16) and countdown (17).
engine::render::ParticleSystem& Burst(engine::Node& parent, std::string name, std::string_view art,
                                      engine::Color colour, float speed)
{
    engine::Node& node = parent.AddChild(std::move(name));
    auto& burst = node.Add<engine::render::ParticleSystem>();
    burst.loop = false;
    burst.playOnAwake = false;
    burst.duration = 0.25f;
    burst.startLifetime = 0.55f;
    burst.startSpeed = speed;
    burst.startSize = 0.28f;
    burst.rateOverTime = 60;
    burst.shape = engine::render::ParticleSystem::Shape::Circle;
    burst.radius = 0.2f;
    burst.startColor = colour;
    burst.sprite = engine::render::Textures::Sprite(art);
    burst.blend = engine::render::Blend::Additive;
    burst.orderInLayer = effectOrder + 2;
    return burst;
}

// Hangs the countdown under the display, so that it moves and hides with the picture. The offset
// is measured from the display's centre and lets the number sit on the part of the picture meant
// for it.
engine::render::WorldText& Counter(engine::Node& display, glm::vec3 offset)
{
    engine::Node& node = display.AddChild("Counter");
    node.SetLocalPosition(offset);
    auto& label = node.Add<engine::render::WorldText>();
    label.SetFontSize(0.36f);
    label.SetAlignment(engine::text::HorizontalAlign::Center, engine::text::VerticalAlign::Middle);
    label.SetColor(engine::Color{0.07f, 0.07f, 0.1f, 1});
    label.orderInLayer = effectOrder + 1;
    return label;
}

/// The common parts of a tile effect's object: its picture (the display), an optional countdown
/// and the appear, tick and activation bursts.
template <class Effect>
Effect& BuildTileEffect(engine::Node& root, std::string_view art, bool counter,
                        glm::vec3 counterOffset = {0, -0.05f, 0})
{
    // Effect needs all the fields written below, counterLabel included, even if no counter is
    // asked for: the test is a plain if, so both outcomes have to compile.
    auto& effect = root.Add<Effect>();
    engine::Node& display = root.AddChild("Display");
    auto& picture = display.Add<engine::render::SpriteRenderer>();
    picture.sprite = engine::render::Textures::Sprite(art);
    picture.size = tileSize;
    picture.orderInLayer = effectOrder;
    effect.displayInfo = &display;
    // Without a counter, counterLabel keeps its default and counterOffset goes unused.
    if (counter)
        effect.counterLabel = &Counter(display, counterOffset);
    // The bursts hang from the root and not from the display, so an effect can hide its picture
    // and still let its sparks fly.
    effect.spawnParticle = &Burst(root, "Appear", "art/board/hint_spark", engine::Color::White(), 1.6f);
    effect.countdownParticle = &Burst(root, "Tick", "art/board/hint_spark", engine::Color{1, 0.85f, 0.4f, 1}, 0.9f);
    effect.activateParticle = &Burst(root, "Blast", "art/board/hint_spark", engine::Color{1, 0.55f, 0.25f, 1}, 3.2f);
    return effect;
}

// The offset moves the number a little left and well down, to fit the bomb's picture.
void BuildCountdownBomb(engine::Node& root)
{
    BuildTileEffect<TileStatusEffectPrefab>(root, "art/board/effect_bomb", true, {-0.03f, -0.08f, 0});
}

void BuildBlinderBomb(engine::Node& root)
{
    BuildTileEffect<TileStatusEffectPrefab_BlinderBomb>(root, "art/board/effect_blinder", false);
}

void BuildBlinderBombShuffle(engine::Node& root)
{
    BuildTileEffect<TileStatusEffectPrefab_BlinderBombShuffle>(root, "art/board/effect_blinder_shuffle", false);
}

// Takes the common parts and adds a fourth burst, "Snap", for the trap's match. BuildTileEffect
// returns the effect so that such extras can be wired afterwards.
void BuildBoardTrap(engine::Node& root)
{
    auto& trap = BuildTileEffect<TileStatusEffectPrefab_BoardTrap>(root, "art/board/effect_trap", false);
    trap.onMatchParticle = &Burst(root, "Snap", "art/board/hint_spark", engine::Color{0.85f, 0.9f, 1, 1}, 2.4f);
}

void BuildParabomb(engine::Node& root)
{
    BuildTileEffect<TileStatusEffectPrefab_Parabomb>(root, "art/board/effect_parabomb", true, {0, -0.04f, 0});
}

void BuildShuffleEffect(engine::Node& root)
{
    // Leaves no object on a tile; only its burst shows where it was cast.
    auto& shuffle = root.Add<TileStatusEffectPrefab_Shuffle>();
    // The sole part this effect gets: display, countdown and the other bursts are not set, so code
    // that handles tile effects in general must allow for that.
    shuffle.activateParticle = &Burst(root, "Swirl", "art/board/effect_shuffle", engine::Color::White(), 2.0f);
}

// Besides the common parts, this effect gets a TileDeathManager on the same root, reached through
// spawnEffectManager.
void BuildTileGeneration(engine::Node& root)
{
    auto& generation =
        BuildTileEffect<TileStatusEffectPrefab_TileGeneration>(root, "art/board/effect_generation", false);
    auto& particles = root.Add<TileDeathManager>();
    generation.spawnEffectManager = &particles;
}

void BuildOmniEffect(engine::Node& root)
{
    auto& effect = root.Add<OmniTransformationEffect>();
    effect.transformDelay = 0.45f;
    effect.destroyDelay = 0.6f;
    // The flash is not handed to the effect: it shows as soon as the object does and goes away
    // with the root. Layer 19 puts it over the burst (18).
    engine::Node& flash = root.AddChild("Flash");
    auto& picture = flash.Add<engine::render::SpriteRenderer>();
    picture.sprite = engine::render::Textures::Sprite("art/board/effect_omni");
    picture.size = {1.3f, 1.3f};
    picture.orderInLayer = effectOrder + 3;
    picture.blend = engine::render::Blend::Additive;
    effect.spawnParticle = &Burst(root, "Sparkle", "art/board/effect_omni", engine::Color{1, 0.95f, 0.7f, 1}, 2.0f);
}

} // namespace

// The names are the keys by which templates are looked up, so renaming one here means changing it
// wherever it is asked for.
void RegisterBoardTemplates()
{
    engine::RegisterTemplate("BoardTile", BuildBoardTile);
    engine::RegisterTemplate("TileEffect_CountdownBomb", BuildCountdownBomb);
    engine::RegisterTemplate("TileEffect_BlinderBomb", BuildBlinderBomb);
    engine::RegisterTemplate("TileEffect_BlinderBombShuffle", BuildBlinderBombShuffle);
    engine::RegisterTemplate("TileEffect_Trap", BuildBoardTrap);
    engine::RegisterTemplate("TileEffect_Parabomb", BuildParabomb);
    engine::RegisterTemplate("TileEffect_Shuffle", BuildShuffleEffect);
    engine::RegisterTemplate("TileEffect_TileGeneration", BuildTileGeneration);
    engine::RegisterTemplate("OmniEffect", BuildOmniEffect);
}

void BuildBoardHint(engine::Node& manager, MatchGrid& grid, HintManager& hints)
{
    engine::Node& hint = manager.AddChild("Hint");
    auto& receiver = hint.Add<HintReceiver>();
    receiver.matchGrid = &grid;
    auto& marker = hint.AddChild("Marker").Add<engine::render::ParticleSystem>();
    marker.loop = false;
    marker.playOnAwake = false;
    marker.duration = 0.8f;
    marker.startLifetime = 0.7f;
    marker.startSpeed = 0.6f;
    marker.startSize = 0.3f;
    marker.rateOverTime = 30;
    marker.shape = engine::render::ParticleSystem::Shape::Box;
    // A box wider than it is high, so the sparks spread sideways across the hinted move and not
    // around a single point.
    marker.shapeScale = {1.2f, 0.3f, 0};
    marker.sprite = engine::render::Textures::Sprite("art/board/hint_spark");
    marker.blend = engine::render::Blend::Additive;
    // Over everything a tile can carry: the highest layer used on tiles is the omni flash at 19.
    marker.orderInLayer = 20;
    receiver.hintParticle = &marker;
    // Subscribed last, when the receiver has its grid and marker, so that a move announced right
    // after this finds both in place.
    hints.onRandomPossibleMove.Add(&receiver, &HintReceiver::OnRandomPossibleMove);
}

// Reads the camera from the swipe handler, so that handler must have its touchCamera before this
// is called; a camera given to it later does not reach the trace and tap handlers through here.
void BuildBoardTouchInput(engine::Node& input, MatchGrid& grid, MatchGridTouchHandlerSwipe& swipe)
{
    auto& trace = input.Add<MatchGridTouchHandlerTrace>();
    trace.matchGrid = &grid;
    trace.touchCamera = swipe.touchCamera;
    auto& lights = input.Add<MatchGridTraceHighlight>();
    lights.matchGrid = &grid;
    lights.traceHandler = &trace;

    auto& tap = input.Add<MatchGridTouchHandlerTap>();
    tap.matchGrid = &grid;
    tap.touchCamera = swipe.touchCamera;
    auto& swap = input.Add<MatchGridTapSwap>();
    swap.matchGrid = &grid;
    swap.tapHandler = &tap;
    // Tap-swap gets both handlers: taps come from the one, and the swap goes the way of a swipe
    // through the other.
    swap.swipeHandler = &swipe;
    engine::Node& ring = input.AddChild("TapMarker");
    auto& marker = ring.Add<engine::render::SpriteRenderer>();
    marker.sprite = engine::render::Textures::Sprite("art/board/tap_ring");
    // At 1.08 against the tile's 0.92, the ring stands out by 0.08 on each side.
    marker.size = {1.08f, 1.08f};
    marker.orderInLayer = tileOrder + 3;
    ring.SetActive(false);
    // The field points at the renderer, while it is the node that was switched off, so showing the
    // ring means activating the renderer's node.
    swap.marker = &marker;
}

} // namespace scenes

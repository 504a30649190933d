/*
 * Draws a hero's portrait and animates it from a few decaying timers. Event hooks set hop, shake
 * or glow to a starting value, and Update lowers them each frame and derives the offset and frame
 * colour from what is left. Damage, healing, death and revival arrive from the base class, which
 * compares the unit's life with the last one it saw. Initialize binds the portrait to a unit in
 * battle, while SetDisplayValues fills it from saved data without one.
 */
#include "game/battle_view/units/character_instance_portrait.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/manager/rpg_game_manager.h"
#include "game/battle/sides/entity_group_rpg.h"
#include "game/battle/skill.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/fx/background_dimmer_vfx.h"
#include "game/battle_view/fx/character_attack_portrait.h"
#include "game/battle_view/fx/character_instance_fx_pref.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/battle_view/fx/skill_cut_scene_manager.h"
#include "game/battle_view/units/character_fx.h"
#include "game/battle_view/units/character_instance_grayscale_settings.h"
#include "game/battle_view/units/character_instance_renderer_ui.h"
#include "game/battle_view/units/entity_group_views.h"
#include "game/battle_view/units/face_expressions.h"
#include "game/data/definitions/character_object.h"
#include "game/data/save/saveable_character_data.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace {

/// A theme bar's "Fill" child is anchored from the left to the fraction shown.
void SetBarFill(engine::Node& bar, float value)
{
    engine::Node* fill = bar.Find("Fill");
    if (!fill)
        return;
    // Keeps the fill inside the bar: a fraction of 1.2 is drawn as 1.
    value = std::clamp(value, 0.0f, 1.0f);
    engine::ui::RectOf(*fill).SetAnchorMax({value, 1});
    // Switched off near zero so that an empty bar shows no sliver.
    fill->SetActive(value > 0.001f);
}

} // namespace

void CharacterInstancePortrait::Awake()
{
    // A dimmer already wired in the scene is kept.
    if (!_bgDimmer)
        _bgDimmer = engine::World::Current().FindObjectOfType<BackgroundDimmerVFX>(true);
}

void CharacterInstancePortrait::Initialize(CharacterInstance& ci)
{
    // Comes first because it sets the unit and the starting life, and already fills this
    // portrait's bar through ShowLife.
    CharacterInstanceRenderer::Initialize(ci);
    ForEachEffectHook(Node(), [&ci](CharacterFX& fx) { fx.Initialize(ci); });
    if (const CharacterObject* definition = ci.characterObject())
        ShowHero(*definition, ci.element(), ci.characterInstanceRank);
    if (auto* cost = skillCost.Get()) {
        const ActiveSkill* skill = ci.activeSkill();
        // A unit without an active skill shows an empty cost rather than 0.
        cost->SetText(skill ? std::to_string(skill->requiredPoints()) : "");
    }
    if (auto* flat = uiRenderer.Get())
        flat->Initialize(ci);
    // Follows ShowHero because it works on the face pictures chosen there; a unit that starts out
    // fallen is greyed from the beginning.
    ShowDead(!ci.isAlive());
}

void CharacterInstancePortrait::SetDisplayValues(const SaveableCharacterData& characterData)
{
    const CharacterObject* definition = characterData.CharacterObject();
    if (!definition)
        return;
    const auto* element = definition->character.elementProperties.Get();
    // Generic has no case of its own in ElementColor and ElementIcon, so a hero without an element
    // gets their default colour and the neutral icon.
    ShowHero(*definition, element ? element->element : CharacterElement::ElementType::Generic, characterData.tier());
    if (auto* cost = skillCost.Get())
        cost->SetText("");
}

void CharacterInstancePortrait::ShowHero(const CharacterObject& definition, CharacterElement::ElementType element,
                                         int rank)
{
    const auto& stats = definition.character.displayStats;
    if (auto* image = headShot.Get()) {
        // The picture for the rank wins, then the hero's general portrait. If both keys are empty
        // the image keeps what it shows and blinking gets no pictures.
        engine::assets::PictureKey shot = stats.GetPortraitHeadshot(rank);
        if (shot.key.empty())
            shot = stats.portraitSprite;
        if (!shot.key.empty())
            image->SetSprite(engine::render::Textures::Sprite(shot.key));
        if (auto* blinking = face.Get()) {
            const std::string closed = shot.key + "_blink";
            // The seed comes from the picture key, so the same picture gets the same seed
            // throughout a run.
            blinking->SetSeed(std::hash<std::string>{}(shot.key));
            // The open picture goes first and the closed one second. Without a closed picture the
            // list is emptied, so that pictures of a hero shown earlier do not stay behind.
            if (!shot.key.empty() && engine::render::Textures::Exists(closed))
                blinking->SetTextures({shot.key, closed});
            else
                blinking->SetTextures({});
        }
    }
    if (auto* image = frame.Get())
        image->SetColor(ElementColor(element));
    if (auto* icon = affinityIcon.Get())
        icon->SetSprite(engine::render::Textures::Sprite(ElementIcon(element)));
    // The slide gets both the illustration and a still picture; the still falls back to the
    // general whole body when the rank has none.
    if (auto* slide = characterAttackPortrait.Get())
        slide->Initialize(stats.GetIllustrationSpineAsset(rank), stats.GetPortraitWholeBody(rank).key.empty()
                                                                     ? stats.wholeBodySprite
                                                                     : stats.GetPortraitWholeBody(rank));
}

engine::Node* CharacterInstancePortrait::GetPortraitRect() const
{
    // Falls back to the portrait's own node, so callers never get nullptr.
    engine::Node* moving = body.Get();
    return moving ? moving : &Node();
}

void CharacterInstancePortrait::ShowParticleVfx(const std::string& uiVfx, std::function<void()> onFinish)
{
    ParticleWorldManager* particles = ParticleWorldManager::Instance();
    engine::Pool* pool = particles ? particles->spawnPool.Get() : nullptr;
    // With no effect name, pool or template nothing is spawned and onFinish is not called.
    if (uiVfx.empty() || !pool || !engine::FindTemplate(uiVfx))
        return;
    if (engine::Node* shine = skillReadyFXUIParent.Get())
        shine->SetActive(false);
    engine::Node* parent = particleVfxParent.Get();
    engine::Node& effect = pool->Spawn(uiVfx, parent ? parent : &Node());
    effect.SetLocalPosition({0, 0, 0});
    // The effect may end much later, so the pool and the copy are held as references that are
    // tested again before the copy is handed back.
    const engine::Ref<engine::Pool> owner(pool);
    const engine::Ref<engine::Node> spawned(&effect);
    auto finish = [owner, spawned, onFinish = std::move(onFinish)] {
        if (onFinish)
            onFinish();
        if (owner && spawned)
            owner->Despawn(*spawned);
    };
    // An effect without this component has nothing to report its end, so it is finished at once:
    // onFinish runs and the copy returns to the pool within this call.
    if (auto* fx = effect.Get<CharacterInstanceFxPref>())
        fx->Init(std::move(finish));
    else
        finish();
}

void CharacterInstancePortrait::PlayAttackAnim()
{
    // Update lowers this by 2.5 a second, so a hop lasts 0.4 seconds. A new attack during a hop
    // starts the arc again.
    hop = 1;
    if (characterAttackPortrait)
        slideSlot.Restart(this, SlideUnlessCutScene());
}

engine::Routine CharacterInstancePortrait::SlideUnlessCutScene()
{
    // A skill hops the portrait too, and its cut-scene, starting right after, already shows the hero.
    co_await engine::NextFrame{};
    const SkillCutSceneManager* cutscene = SkillCutSceneManager::Instance();
    if (cutscene && cutscene->IsPlaying())
        co_return;
    // Looked up again after the wait, since the slide may have gone in the meantime.
    if (auto* slide = characterAttackPortrait.Get())
        slide->PlayAttackAnim({});
}

void CharacterInstancePortrait::OnCharacterDamaged()
{
    shake = 1;
}

void CharacterInstancePortrait::OnCharacterDeath()
{
    // Only the shake and the grey are set here; the life bar keeps gliding down in the base
    // Update.
    shake = 1;
    ShowDead(true);
}

void CharacterInstancePortrait::OnCharacterHealed()
{
    // Also serves a revival, so the fallen look is cleared before the frame flashes. For a hero
    // who was alive this just sets the living look again.
    ShowDead(false);
    glow = 1;
}

void CharacterInstancePortrait::OnSkillReady()
{
    // Restarts the breathing at its middle strength instead of wherever the last glow stopped.
    readyPulse = 0;
    if (auto* image = readyGlow.Get())
        image->Node().SetActive(true);
    ForEachEffectHook(Node(), [](CharacterFX& fx) { fx.OnSkillReady(); });
}

void CharacterInstancePortrait::OnSkillDepleted()
{
    if (auto* image = readyGlow.Get())
        image->Node().SetActive(false);
    ForEachEffectHook(Node(), [](CharacterFX& fx) { fx.OnSkillDepleted(); });
}

void CharacterInstancePortrait::OnFailUseSkill()
{
    // Weaker and shorter than a hit: the swing stays within 10.8 units instead of 18, and it is
    // over in 0.2 seconds instead of a third.
    shake = 0.6f;
}

EntityGroup_RPG* CharacterInstancePortrait::entityGroup() const
{
    const RPGGameManager* battle = RPGGameManager::Instance();
    return battle ? battle->GetEntityGroup_OfCharacterInstance(unit.Get()) : nullptr;
}

engine::Node* CharacterInstancePortrait::SpriteDisplayObject() const
{
    auto* image = headShot.Get();
    return image ? &image->Node() : nullptr;
}

void CharacterInstancePortrait::OnClicked()
{
    spdlog::info("[CharacterInstancePortrait] OnClicked");
    // A portrait filled only by SetDisplayValues has no unit, so clicks on it do nothing beyond
    // the log line.
    if (RPGGameManager* battle = RPGGameManager::Instance(); battle && unit)
        if (EntityGroup_Player* group = GetEntityGroup_OfPortraitInstance(this))
            group->OnPortraitInstance_Clicked();
}

void CharacterInstancePortrait::OnHeld()
{
    spdlog::info("[CharacterInstancePortrait] OnHeld");
    if (RPGGameManager* battle = RPGGameManager::Instance(); battle && unit)
        if (EntityGroup_Player* group = GetEntityGroup_OfPortraitInstance(this))
            group->OnPortraitInstance_Held();
}

void CharacterInstancePortrait::ShowDead(bool dead)
{
    if (auto* blinking = face.Get()) {
        // A fallen hero's eyes stay open under the grey, and open again as it revives.
        if (dead)
            blinking->SetTextures(blinking->textures);
        blinking->SetEnabled(!dead);
    }
    if (auto* grey = _grayscaleSettings.Get()) {
        // Only the wanted amount is set; the grayscale component applies it in its own Update.
        // Returning here leaves the head shot's colour untouched, so it is not darkened twice.
        grey->effectAmount = dead ? 1.0f : 0.0f;
        return;
    }
    const engine::Color tint = dead ? engine::Color{0.35f, 0.35f, 0.4f, 1} : engine::Color::White();
    if (auto* image = headShot.Get())
        image->SetColor(tint);
}

void CharacterInstancePortrait::ShowLife(float fraction)
{
    if (auto* bar = lifeBar.Get())
        SetBarFill(*bar, fraction);
}

void CharacterInstancePortrait::Update()
{
    // Runs first because it may call the damage, heal or death hooks, whose fresh timers then take
    // effect in this same frame.
    CharacterInstanceRenderer_Holdable::Update();
    const float dt = engine::Time().DeltaTime();
    if (glow > 0) {
        // A heal or revive flashes the frame bright and lets it settle back to its colour.
        glow = std::max(glow - dt * 2, 0.0f);
        if (auto* image = frame.Get(); image && unit) {
            const engine::Color base = ElementColor(unit->element());
            // Each channel moves toward 1 by the glow: 0.2 becomes 0.6 at half glow. Since the
            // glow is clamped to 0, the last write is exactly the element colour.
            image->SetColor(
                {base.r + (1 - base.r) * glow, base.g + (1 - base.g) * glow, base.b + (1 - base.b) * glow, 1});
        }
    }
    if (auto* image = readyGlow.Get(); image && image->Node().ActiveSelf()) {
        // The ready glow breathes, so a hero whose skill can fire stands out in the row.
        readyPulse += dt;
        // The alpha swings between 0.4 and 1, about once every 1.6 seconds.
        image->SetColor({1, 1, 1, 0.7f + 0.3f * std::sin(readyPulse * 4)});
    }
    auto* moving = body.Get();
    if (!moving)
        return;
    hop = std::max(hop - dt * 2.5f, 0.0f);
    shake = std::max(shake - dt * 3, 0.0f);
    // A hop is one arc up and down; a shake a few quick swings that die away.
    const float lift = std::sin(hop * 3.14159265f) * 60;
    // The timer sets both the angle and the strength, so the swing shrinks as it runs: up to 18
    // units at the start, at most 9 at half time and 0 at the end.
    const float swing = std::sin(shake * 40) * 18 * shake;
    // Written every frame, also at rest, so the body must rest at anchored position zero; a
    // position set elsewhere is overwritten.
    engine::ui::RectOf(*moving).SetAnchoredPosition({swing, lift});
}

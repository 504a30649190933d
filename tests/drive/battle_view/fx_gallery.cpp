#include "drive/battle_view/fx_gallery.h"

#include "drive/gallery_registry.h"
#include "engine/animation/figure.h"
#include "engine/assets/definition_loader.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/fx/attack_fx_instance.h"
#include "game/battle_view/fx/background_dimmer_vfx.h"
#include "game/battle_view/fx/character_attack_portrait.h"
#include "game/battle_view/fx/character_fx_data.h"
#include "game/battle_view/fx/character_fx_event.h"
#include "game/battle_view/fx/damage_fx_instance.h"
#include "game/battle_view/fx/death_fx_spawner.h"
#include "game/battle_view/fx/line_effects.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/battle_view/fx/party_attack_illustrator.h"
#include "game/battle_view/fx/skill_cut_scene_manager.h"
#include "game/battle_view/fx_object.h"
#include "game/battle_view/units/chaaracter_instance_event_linkage.h"
#include "game/battle_view/units/character_child_event_linkage.h"
#include "game/battle_view/units/character_instance_world.h"
#include "game/battle_view/units/melee_movement.h"
#include "game/battle_view/units/melee_travel_manager.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/party_object.h"
#include "scenes/battle_view/fx_templates.h"
#include "scenes/kit/kit.h"

#include <array>
#include <boost/describe/enum_to_string.hpp>
#include <cctype>
#include <fmt/format.h>
#include <glm/common.hpp>
#include <memory>

namespace drive {

namespace {

namespace ui = engine::ui;
using Element = CharacterElement::ElementType;

// Heroes shown by the gallery, by master id, with their element's tile colour on the board.
constexpr std::array<const char*, 2> heroIds{"Hero_Aster", "Hero_Cinder"};
// The order fixes the places from left to right, both for the tiles and for the hit effects.
constexpr std::array<Element, 5> elements{Element::Red, Element::Blue, Element::Green, Element::Yellow,
                                          Element::Purple};

/// Plays each effect from its button, as the battle would call it.
class FxGalleryDirector : public engine::Component {
public:
    engine::Ref<ui::Text> readout;
    engine::Ref<CharacterAttackPortrait> slide;
    // Runs parallel to tileElements: the same index is the same tile, so the builder adds to both
    // in one step.
    std::vector<engine::Ref<engine::Node>> tiles;
    std::vector<Element> tileElements;
    engine::Ref<engine::Node> hitRoot;
    engine::Ref<AttackFXInstance> shot;
    engine::Ref<PartyAttackIllustrator> beam;
    engine::Ref<BackgroundDimmerVFX> dimmer;
    /// The party slots the stand-in heroes are built from; they must outlive the heroes.
    std::vector<std::unique_ptr<PartySlotCharacter>> slots;

    void Skill()
    {
        auto* cutscene = SkillCutSceneManager::Instance();
        // The counter moves on with each press, so the heroes take turns: Aster, Cinder, Aster.
        // The modulo keeps the index within heroIds, as Hero does not check it.
        const CharacterObject* hero = Hero(skillHero++ % heroIds.size());
        if (!cutscene || !hero)
            return;
        Show("Skill cut-scene");
        // The cut-scene may end after this component is gone, so the callback holds a reference it
        // can test instead of a bare this. The other callbacks here do the same.
        engine::Ref<FxGalleryDirector> self(this);
        cutscene->StartCutScene(*hero, 1, [self] {
            if (self)
                self->Show("Skill cut-scene ended");
        });
    }

    void Attack()
    {
        // The slide is required because its end is what the readout reports. The shot, the beam
        // and the dimmer are extras that are left out when missing, and their ends are not shown.
        if (!slide)
            return;
        Show("Attack portrait");
        if (shot)
            shot->PlayAttack({-4, 1, 0}, {4, 1, 0});
        if (beam)
            beam->PlayBeam({-4, -1.5f, 0}, {4, -1.5f, 0}, engine::Color::Hex(0xFF7A3D));
        if (dimmer)
            dimmer->DimBackground();
        engine::Ref<FxGalleryDirector> self(this);
        slide->PlayAttackAnim([self] {
            if (self)
                self->Show("Attack portrait ended");
        });
    }

    void Orbs()
    {
        auto* particles = ParticleWorldManager::Instance();
        if (!particles)
            return;
        Show("Orbs");
        // The position is read at each press, so the orbs start where the tile is at that moment.
        // The element from the parallel list goes with it.
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i])
                particles->SendOrbs(tileElements[i], tiles[i]->Position());
    }

    void Hits()
    {
        if (!hitRoot)
            return;
        Show("Hit effects");
        // All hit effects play at once; a child without the component is passed over.
        for (const auto& child : hitRoot->Children())
            if (auto* hit = child->Get<DamageFXInstance>())
                hit->PlayInstance();
    }

private:
    void Show(const std::string& text)
    {
        if (readout)
            readout->SetText(text);
    }
    // Gives null for an id the loaded definitions do not contain, which Skill checks before it
    // starts.
    static const CharacterObject* Hero(std::size_t index)
    {
        return GameDefinitions::Set().Find<CharacterObject>(heroIds[index]);
    }

    std::size_t skillHero = 0;
};

ui::Image& Picture(engine::Node& parent, std::string name, float size)
{
    engine::Node& node = parent.AddChild(std::move(name));
    // The size is given twice: on the rect itself and as the preferred size for the rows that
    // arrange these pictures.
    ui::RectOf(node).SetSizeDelta({size, size});
    kit::PreferSize(node, {size, size});
    auto& image = node.Add<ui::Image>();
    image.SetPreserveAspect(true);
    // The picture is for show, so it must not catch presses meant for something else.
    image.SetRaycastTarget(false);
    return image;
}

void BuildFxGallery(engine::Scene& scene)
{
    GameDefinitions::Load();
    // Must come before the Instantiate calls below, which look the templates up by name.
    scenes::RegisterFxTemplates();
    auto& world = engine::World::Current();

    // The particle camera draws the orbs and hits above the interface.
    engine::Node& cameraNode = scene.AddRoot("ParticleCamera");
    cameraNode.SetPosition({0, 0, -10});
    auto& camera = cameraNode.Add<engine::render::Camera>();
    camera.depth = 10;
    camera.orthographicSize = 8;

    engine::Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    // Drawn with the world, so the particle camera's orbs and hits show over it.
    if (auto* screen = canvas.Get<ui::Canvas>())
        screen->SetMode(ui::RenderMode::ScreenSpaceCamera);
    kit::Backdrop(canvas, "art/backgrounds/board");
    engine::Node& dimmer = world.Instantiate("BackgroundDimmer", &canvas);
    auto& readout = kit::Label(canvas, "Readout", "Effects", kit::TextStyle::Header);
    ui::RectOf(readout.Node()).SetAnchors({0, 1}, {1, 1});
    ui::RectOf(readout.Node()).SetSizeDelta({0, 120});
    ui::RectOf(readout.Node()).SetAnchoredPosition({0, -120});

    // Added early and filled in as the pieces are made; its methods test most of these references,
    // so a missing piece leaves out its effect.
    auto& director = canvas.Add<FxGalleryDirector>();
    director.readout = &readout;
    director.dimmer = dimmer.Get<BackgroundDimmerVFX>();

    // Two hero portraits at the top, where the battle's party row stands.
    engine::Node& party = kit::Row(canvas, "Party", 80);
    ui::RectOf(party).SetAnchors({0.5f, 1}, {0.5f, 1});
    ui::RectOf(party).SetSizeDelta({700, 300});
    ui::RectOf(party).SetAnchoredPosition({0, -400});
    std::vector<engine::Node*> portraits;
    for (const char* id : heroIds) {
        const CharacterObject* hero = GameDefinitions::Set().Find<CharacterObject>(id);
        ui::Image& portrait = Picture(party, fmt::format("Portrait_{}", id), 260);
        if (hero)
            portrait.SetSprite(engine::render::Textures::Sprite(hero->character.displayStats.portraitSprite.key));
        portraits.push_back(&portrait.Node());
    }

    // The attack portrait slides in over the middle of the screen.
    engine::Node& slideNode = world.Instantiate("CharacterAttackPortrait", &canvas);
    ui::RectOf(slideNode).SetAnchoredPosition({0, 200});
    auto* slide = slideNode.Get<CharacterAttackPortrait>();
    // The slide keeps the first hero throughout, whichever hero the cut-scene has come to.
    if (const CharacterObject* hero = GameDefinitions::Set().Find<CharacterObject>(heroIds[0]))
        slide->Initialize(hero->character.displayStats.GetIllustrationSpineAsset(1),
                          hero->character.displayStats.wholeBodySprite);
    director.slide = slide;

    // A row of tiles on the board, one per element.
    engine::Node& board = kit::Row(canvas, "Tiles", 30);
    ui::RectOf(board).SetAnchors({0.5f, 0}, {0.5f, 0});
    ui::RectOf(board).SetSizeDelta({1000, 150});
    ui::RectOf(board).SetAnchoredPosition({0, 520});
    for (Element element : elements) {
        // Gives for example "Red", which names the node Tile_Red. The loop then lowers the same
        // string for the picture's key, art/board/tile_red, so the node has to be made first.
        std::string name = boost::describe::enum_to_string(element, "Generic");
        ui::Image& tile = Picture(board, "Tile_" + name, 140);
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold.
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        tile.SetSprite(engine::render::Textures::Sprite("art/board/tile_" + name));
        director.tiles.emplace_back(&tile.Node());
        director.tileElements.push_back(element);
    }

    engine::Node& buttons = kit::Row(canvas, "Buttons", 30);
    ui::RectOf(buttons).SetAnchors({0.5f, 0}, {0.5f, 0});
    ui::RectOf(buttons).SetSizeDelta({1000, 140});
    ui::RectOf(buttons).SetAnchoredPosition({0, 260});
    kit::PrimaryButton(buttons, "SkillButton", "Skill", {220, 132}).onClick.Add(&director, &FxGalleryDirector::Skill);
    kit::Button(buttons, "AttackButton", "Attack", kit::ButtonStyle::Secondary, {220, 132})
        .onClick.Add(&director, &FxGalleryDirector::Attack);
    kit::Button(buttons, "OrbsButton", "Orbs", kit::ButtonStyle::Secondary, {220, 132})
        .onClick.Add(&director, &FxGalleryDirector::Orbs);
    kit::Button(buttons, "HitsButton", "Hits", kit::ButtonStyle::Secondary, {220, 132})
        .onClick.Add(&director, &FxGalleryDirector::Hits);

    // The orb manager carries interface points into the particle camera through the screen.
    engine::Node& particleWorld = world.Instantiate("ParticleWorld", &scene.AddRoot("ParticleWorld"));
    auto* particles = particleWorld.Get<ParticleWorldManager>();
    // Set before any hero target is given, as the manager needs this camera to turn interface
    // points into its world.
    particles->particleCamera = &camera;

    // Stand-ins for the battle's heroes, so the orbs find a living hero of each element.
    engine::Node& heroes = scene.AddRoot("Heroes");
    for (std::size_t i = 0; i < heroIds.size(); ++i) {
        auto slot = std::make_unique<PartySlotCharacter>();
        slot->masterID = engine::assets::DefinitionRef<CharacterObject>(heroIds[i]);
        if (!slot->masterID.Resolve(GameDefinitions::Set()))
            continue;
        auto& hero = heroes.AddChild(heroIds[i]).Add<CharacterInstance>();
        hero.Initialize(slot.get(), 0, 0, {});
        particles->SetHeroTarget(hero, *portraits[i]);
        // Moving the pointer leaves the slot itself at its address, so what Initialize received
        // above stays valid, also when the vector grows.
        director.slots.push_back(std::move(slot));
    }

    engine::Node& hits = scene.AddRoot("Hits");
    for (std::size_t i = 0; i < elements.size(); ++i) {
        engine::Node& hit = world.Instantiate(scenes::HitEffectTemplate(elements[i]), &hits);
        // Spread evenly about the middle: the five effects stand at -3.6, -1.8, 0, 1.8 and 3.6.
        hit.SetPosition({-3.6f + 1.8f * static_cast<float>(i), 0, 0});
    }
    // The director gets only the parent, and Hits goes through its children at each press.
    director.hitRoot = &hits;
    engine::Node& shot = world.Instantiate(scenes::AttackEffectTemplate(Element::Red), &scene.AddRoot("Shot"));
    director.shot = shot.Get<AttackFXInstance>();
    director.beam = world.Instantiate("PartyAttackBeam", &scene.AddRoot("Beam")).Get<PartyAttackIllustrator>();
    // The result is not kept, as Skill reaches the cut-scene through the manager's Instance.
    world.Instantiate("SkillCutScene", &scene.AddRoot("SkillCutScene"));
}

/// Shows an enemy's moves against a hero standing opposite: its attack clip (whose keyed events
/// dash it in and end the attack), a dash and a carried travel, a strike launched at the hero, a
/// flinch, its death with the generic burst, and a predefined effect.
class MeleeGalleryDirector : public engine::Component {
public:
    engine::Ref<ui::Text> readout;
    engine::Ref<CharacterInstanceWorld> enemy;
    engine::Ref<CharacterInstanceWorld> hero;
    engine::Ref<MeleeTravelManager> travel;
    engine::Ref<LineRendererAnimator> line;

    void Attack()
    {
        // Attack and Strike share `waiting`, so while the end of one is awaited, presses for
        // either are ignored.
        if (!enemy || waiting)
            return;
        Show("Attack clip");
        enemy->ForceIdleState();
        enemy->OnCharacterAttack();
        // Only a note for Update, which shows this text once the enemy's linkage has no attack
        // pending.
        waiting = "Attack clip ended";
    }

    void Lunge()
    {
        // Mover gives null when the enemy is gone, so this one check covers the enemy as well.
        auto* mover = Mover();
        if (!mover || !hero)
            return;
        Show("Lunge");
        const glm::vec3 from = enemy->Node().Position();
        const engine::Ref<MeleeGalleryDirector> self(this);
        // The first leg covers 60% of the way to the hero: from x 2.4 towards -2.4 it ends at
        // -0.48. The way back starts in its callback, after a fresh check that the director and
        // the mover still exist, and goes to the mover's origin, not to `from`, which is wherever
        // the enemy stood at the press.
        mover->MoveTo(from, glm::mix(from, hero->Node().Position(), 0.6f), 0.25f, [self] {
            if (auto* back = self ? self->Mover() : nullptr)
                back->MoveTo(back->Node().Position(), back->originPosition(), 0.35f, [self] {
                    if (self)
                        self->Show("Lunge ended");
                });
        });
    }

    void Travel()
    {
        // Within this method `line` is the travel manager and hides the member of that name, which
        // draws the beam.
        auto* line = travel.Get();
        // The call to Mover is more than a check: it adds the movement component to the enemy if
        // there is none yet, so it is there before the travel starts.
        if (!line || !Mover())
            return;
        Show("Travel");
        line->UpdateLerpPositions();
        const engine::Ref<MeleeGalleryDirector> self(this);
        // Out from 0 to 0.55 of the way and, in the callback, back from 0.55 to 0. Both legs use
        // the same fraction, so the second takes up where the first stopped.
        line->StartNewMeleeTravel(0, 0.55f, 0.4f, [self] {
            if (self && self->travel)
                self->travel->StartNewMeleeTravel(0.55f, 0, 0.4f, [self] {
                    if (self)
                        self->Show("Travel ended");
                });
        });
    }

    void Strike()
    {
        // Needs the linkage, unlike Attack, because it begins the attack on it directly.
        if (!enemy || !enemy->linkage || waiting)
            return;
        Show("Strike");
        if (travel)
            travel->UpdateLerpPositions();
        // No attack clip of the enemy's plays here, so the attack is begun by hand. This comes
        // before the strike and before `waiting` is set, as Update takes an attack that is not
        // pending for a finished one.
        enemy->linkage->BeginAttack();
        enemy->Play_DamagingChildAnimator();
        // Only the sparks restart: toggling the strike's object would end its timed sequence.
        if (auto* child = enemy->_damagingChildAnimator.Get())
            if (auto* sparks = child->Node().Get<engine::render::ParticleSystem>()) {
                sparks->Stop(true);
                sparks->Play();
            }
        waiting = "Strike ended";
    }

    void Flinch()
    {
        if (!enemy)
            return;
        Show("Flinch");
        // Nothing follows the end of the flinch, so the readout stays at this text until the next
        // action.
        enemy->OnCharacterDamaged();
    }

    void Death()
    {
        if (!enemy)
            return;
        Show("Death");
        enemy->OnCharacterDeath();
        // The enemy does not get up by itself: the routine brings it back after a fixed time, so
        // that the other buttons have a standing enemy again.
        StartRoutine(StandUp());
    }

    void Beam()
    {
        if (!line || !enemy || !hero)
            return;
        Show("Beam");
        // Both ends are read at the press, so the beam runs between the places where the two units
        // are now. It is set up first, then made visible, then animated.
        line->Init(enemy->attackFXPosition(), hero->hitFXPosition(), 0, engine::Color::Hex(0xC58BFF));
        line->ToggleVisible(true);
        line->AnimateLerpVal(0.5f);
        // No callback is passed for the beam, so Update watches its progress while this is set.
        beaming = true;
    }

    void Ring()
    {
        if (!hero)
            return;
        Show("Ring");
        // Spawn can return null, in which case only the readout changes.
        if (VFXObject* ring = VFXManager::Spawn(VFXManager::PredefinedVFX::Sample1, hero->hitFXPosition()))
            ring->Init(1.2f);
    }

private:
    void Update() override
    {
        // Checked ahead of the early return below, so the beam's end is shown whether or not an
        // attack is awaited. Clearing the flag makes it show once.
        if (beaming && line && line->lerpVal() >= 1) {
            beaming = false;
            Show("Beam ended");
        }
        // An enemy without a linkage counts as having nothing pending, so the text is shown at the
        // next update. If the enemy is gone, the text is never shown.
        if (!waiting || !enemy || (enemy->linkage && enemy->linkage->isAttackPending()))
            return;
        Show(waiting);
        // Shows the end once and lets Attack and Strike take presses again.
        waiting = nullptr;
    }
    engine::Routine StandUp()
    {
        // The director may wait longer than the enemy lives, so the enemy is tested again
        // afterwards. The closing text is shown either way.
        co_await engine::Seconds{2.2f};
        if (enemy)
            enemy->OnCharacterRespawned();
        Show("Death ended");
    }
    MeleeMovement* Mover()
    {
        auto* view = enemy.Get();
        if (!view)
            return nullptr;
        auto* mover = view->Node().Get<MeleeMovement>();
        // Added on first use and found again later, so all actions move the enemy through the same
        // component.
        return mover ? mover : &view->Node().Add<MeleeMovement>();
    }
    void Show(const std::string& text)
    {
        if (readout)
            readout->SetText(text);
    }

    // Points at string literals only, so nothing has to be copied or freed. Null means that no end
    // is awaited.
    const char* waiting = nullptr;
    bool beaming = false;
};

/// A unit's stage view with its figure, as the battle builds it but without a unit: its hooks
/// play the clips, and the clips' events reach the linkage on the figure.
CharacterInstanceWorld& StageFigure(engine::Node& parent, std::string name, const std::string& figure, glm::vec3 at,
                                    bool mirrored)
{
    engine::Node& root = parent.AddChild(std::move(name));
    root.SetPosition(at);
    engine::Node& hit = root.AddChild("HitPoint");
    // Raised 1.4 above the unit's foot and a little towards the camera, which stands at a negative
    // z. The same node serves below as the origin of attacks and of hits.
    hit.SetLocalPosition({0, 1.4f, -0.3f});
    auto& view = root.Add<CharacterInstanceWorld>();
    view._hitOriginTransform = &hit;
    view._attackOriginTransform = &hit;
    engine::Node& model = root.AddChild("Model");
    // Only the model is scaled; the hit point is its sibling, so its height stays as given.
    model.SetLocalScale({1.4f, 1.4f, 1});
    auto& animator = model.Add<engine::anim::Figure>();
    // If the figure does not load, the unit is still fully wired but shows nothing, so the
    // returned view can be used in either case.
    if (auto definition = CharacterInstanceRenderer::LoadFigure(figure)) {
        animator.SetDefinition(std::move(definition));
        animator.SetAnimation(0, "Idle", true);
    }
    animator.SetMirrored(mirrored);
    view.figure = &animator;
    auto& linkage = model.Add<ChaaracterInstanceEventLinkage>();
    // The link is set both ways: the linkage passes the clip's events on to the view, and through
    // the view the director asks whether an attack is still pending.
    linkage.Set_Renderer(&view);
    view.linkage = &linkage;
    return view;
}

void BuildMeleeGallery(engine::Scene& scene)
{
    GameDefinitions::Load();
    scenes::RegisterFxTemplates();
    auto& world = engine::World::Current();

    engine::Node& view = scene.AddRoot("MeleeView");
    auto& camera = view.AddChild("Camera").Add<engine::render::Camera>();
    camera.Node().SetLocalPosition({0, 0, -10});
    camera.Node().AddTag(engine::render::Camera::mainTag);
    camera.orthographicSize = 8;
    camera.clearFlags = engine::render::ClearFlags::SolidColor;
    camera.backgroundColor = engine::Color{0.06f, 0.08f, 0.16f, 1};

    // The meadow's three layers behind the two units.
    const std::array<std::pair<const char*, int>, 3> layers{{{"far", -30}, {"middle", -20}, {"near", -10}}};
    for (const auto& [layer, order] : layers) {
        engine::Node& node = view.AddChild(std::string("Stage_") + layer);
        // The depth comes from the drawing order: -30, -20 and -10 give z 3, 2 and 1, so the lower
        // order also lies further from the camera.
        node.SetLocalPosition({0, 1.5f, static_cast<float>(-order) / 10});
        auto& sprite = node.Add<engine::render::SpriteRenderer>();
        sprite.sprite =
            engine::render::Textures::Sprite(std::string("art/backgrounds/battle/greenvale_meadow_") + layer);
        sprite.size = {9, 9};
        sprite.orderInLayer = order;
    }

    engine::Node& units = view.AddChild("Units");
    CharacterInstanceWorld& hero = StageFigure(units, "Hero", "figures/aster", {-2.4f, -1.6f, 0}, false);
    // Mirrored and at the opposite x, 4.8 from the hero at the same height, so that the two face
    // each other.
    CharacterInstanceWorld& enemy = StageFigure(units, "Enemy", "figures/goblin_warlord", {2.4f, -1.6f, 0}, true);

    // The enemy's charge, swing and afterglow in its element, switched by its attack clip, and the
    // death effect its death clip opens.
    auto& effects = enemy.figure->Node().Add<CharacterFXEventV2>();
    engine::Node* enemyHit = enemy._hitOriginTransform.Get();
    // Each pair holds a node name and the address of the field it belongs to; the loop makes the
    // node under the enemy's hit point and stores it in that field.
    for (auto [name, phase] : {std::pair{"PreAttackFX", &effects._preAttack}, std::pair{"SwingFX", &effects._attack},
                               std::pair{"PostAttackFX", &effects._postAttack}})
        *phase = &enemyHit->AddChild(name);
    effects._deathParent = {&enemyHit->AddChild("DeathFXPoint")};
    effects._death = "vfx_death_generic_fx";
    // The phase templates are set only if there is a default table. The death effect above goes by
    // its own name and does not depend on it.
    if (const CharacterFXData* table = CharacterFXData::Default())
        effects.SetPhaseTemplates(table->GetFXPrefab(Element::Purple, CharacterFXType::Charge),
                                  table->GetFXPrefab(Element::Purple, CharacterFXType::LightAttack),
                                  table->GetFXPrefab(Element::Purple, CharacterFXType::LightHit));

    // The strike the enemy launches: the storm shaman's bolt, which strikes where the hero stood and
    // whose own clip lands the blow and ends the attack.
    engine::Node& strikeNode = world.Instantiate("WeaponModel_StormBolt", &enemy.Node());
    strikeNode.SetName("Strike");
    // Hidden from the start, so the bolt is not on screen until Strike plays it.
    strikeNode.SetActive(false);
    auto* strike = strikeNode.Get<CharacterChildEventLinkage>();
    // Ties the strike's events to the enemy's linkage, so the end of its clip ends the enemy's
    // attack. StageFigure has set that linkage already.
    strike->SetParentEventLinkage(enemy.linkage.Get());
    enemy.Set_DamagingChildAnimator(strike);

    // The beam the enemy draws at the hero, and a spark that keeps homing from the hero to the
    // readout, as buff sparks fly to a portrait.
    engine::Node& beamNode = view.AddChild("Beam");
    auto& beamLine = beamNode.Add<engine::render::LineRenderer>();
    beamLine.blend = engine::render::Blend::Additive;
    beamLine.startWidth = 0.3f;
    beamLine.endWidth = 0.15f;
    // Far above the stage layers' -30 to -10, so the beam is drawn over them.
    beamLine.orderInLayer = 130;
    // Off until the Beam button makes it visible through the animator.
    beamLine.SetEnabled(false);
    auto& beam = beamNode.Add<LineRendererAnimator>();
    beam._lineRenderer = &beamLine;
    engine::Node& homeTarget = view.AddChild("SparkTarget");
    homeTarget.SetPosition({-0.5f, 4.2f, 0});
    engine::Node& spark = world.Instantiate("VFX_Sample1", &view);
    spark.SetName("HomingSpark");
    spark.SetPosition(hero.hitFXPosition());
    if (auto* system = spark.Get<engine::render::ParticleSystem>()) {
        // Loops with a steady rate, so there are always sparks to see on the way to the target.
        // Both are set before Play starts the system.
        system->loop = true;
        system->rateOverTime = 30;
        system->Play();
    }
    auto& homing = spark.Add<MoveToPortrait>();
    homing.endPoint = &homeTarget;
    homing.speed = 0.12f;

    auto& travel = view.Add<MeleeTravelManager>();
    // The enemy is the attacker, so it is the one Travel carries towards the hero.
    travel._attackerInstance = &enemy;
    travel._defenderInstance = &hero;

    engine::Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    auto& readout = kit::Label(canvas, "Readout", "Melee", kit::TextStyle::Header);
    ui::RectOf(readout.Node()).SetAnchors({0, 1}, {1, 1});
    ui::RectOf(readout.Node()).SetSizeDelta({0, 120});
    ui::RectOf(readout.Node()).SetAnchoredPosition({0, -120});

    auto& director = canvas.Add<MeleeGalleryDirector>();
    director.readout = &readout;
    director.enemy = &enemy;
    director.hero = &hero;
    director.travel = &travel;
    director.line = &beam;

    using Action = void (MeleeGalleryDirector::*)();
    // The label doubles as the node's name, with "Button" added: "Attack" gives AttackButton. A
    // new action needs only an entry here and its method.
    const std::array<std::array<std::pair<const char*, Action>, 4>, 2> rows{{
        {{{"Attack", &MeleeGalleryDirector::Attack},
          {"Lunge", &MeleeGalleryDirector::Lunge},
          {"Travel", &MeleeGalleryDirector::Travel},
          {"Strike", &MeleeGalleryDirector::Strike}}},
        {{{"Flinch", &MeleeGalleryDirector::Flinch},
          {"Death", &MeleeGalleryDirector::Death},
          {"Beam", &MeleeGalleryDirector::Beam},
          {"Ring", &MeleeGalleryDirector::Ring}}},
    }};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        engine::Node& row = kit::Row(canvas, fmt::format("Buttons{}", r), 30);
        ui::RectOf(row).SetAnchors({0.5f, 0}, {0.5f, 0});
        ui::RectOf(row).SetSizeDelta({1000, 140});
        // Counted up from the bottom edge: the first row is at 430 and the second below it at 250.
        ui::RectOf(row).SetAnchoredPosition({0, 430 - 180 * static_cast<float>(r)});
        // Entries not filled in the table have a null label and are passed over, so a row may hold
        // fewer than four buttons.
        for (const auto& [label, action] : rows[r])
            if (label)
                kit::Button(row, std::string(label) + "Button", label, kit::ButtonStyle::Secondary, {220, 132})
                    .onClick.Add(&director, action);
    }
}

} // namespace

// One registration covers both scenes; each is built only when it is loaded under its name.
void RegisterFxGallery()
{
    engine::RegisterScene("FxGallery", BuildFxGallery);
    engine::RegisterScene("MeleeGallery", BuildMeleeGallery);
}

namespace {
const GalleryRegistration fxGallery(RegisterFxGallery);
} // namespace

} // namespace drive

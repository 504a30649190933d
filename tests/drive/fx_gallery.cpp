#include "drive/fx_gallery.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/camera.h"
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
#include "game/battle_view/fx/damage_fx_instance.h"
#include "game/battle_view/fx/particle_world_manager.h"
#include "game/battle_view/fx/party_attack_illustrator.h"
#include "game/battle_view/fx/skill_cut_scene_manager.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/party_object.h"
#include "scenes/battle_view/fx_templates.h"
#include "scenes/kit/kit.h"

#include <array>
#include <boost/describe/enum_to_string.hpp>
#include <cctype>
#include <fmt/format.h>
#include <memory>

namespace drive {

namespace {

namespace ui = engine::ui;
using Element = CharacterElement::ElementType;

// Heroes shown by the gallery, by master id, with their element's tile colour on the board.
constexpr std::array<const char*, 2> heroIds{"Hero_Aster", "Hero_Cinder"};
constexpr std::array<Element, 5> elements{Element::Red, Element::Blue, Element::Green, Element::Yellow,
                                          Element::Purple};

/// Plays each effect from its button, as the battle would call it.
class FxGalleryDirector : public engine::Component {
public:
    engine::Ref<ui::Text> readout;
    engine::Ref<CharacterAttackPortrait> slide;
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
        const CharacterObject* hero = Hero(skillHero++ % heroIds.size());
        if (!cutscene || !hero)
            return;
        Show("Skill cut-scene");
        engine::Ref<FxGalleryDirector> self(this);
        cutscene->StartCutScene(*hero, 1, [self] {
            if (self)
                self->Show("Skill cut-scene ended");
        });
    }

    void Attack()
    {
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
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i])
                particles->SendOrbs(tileElements[i], tiles[i]->Position());
    }

    void Hits()
    {
        if (!hitRoot)
            return;
        Show("Hit effects");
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
    static const CharacterObject* Hero(std::size_t index)
    {
        return GameDefinitions::Set().Find<CharacterObject>(heroIds[index]);
    }

    std::size_t skillHero = 0;
};

ui::Image& Picture(engine::Node& parent, std::string name, float size)
{
    engine::Node& node = parent.AddChild(std::move(name));
    ui::RectOf(node).SetSizeDelta({size, size});
    kit::PreferSize(node, {size, size});
    auto& image = node.Add<ui::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

void BuildFxGallery(engine::Scene& scene)
{
    GameDefinitions::Load();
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
        std::string name = boost::describe::enum_to_string(element, "Generic");
        ui::Image& tile = Picture(board, "Tile_" + name, 140);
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
        director.slots.push_back(std::move(slot));
    }

    engine::Node& hits = scene.AddRoot("Hits");
    for (std::size_t i = 0; i < elements.size(); ++i) {
        engine::Node& hit = world.Instantiate(scenes::HitEffectTemplate(elements[i]), &hits);
        hit.SetPosition({-3.6f + 1.8f * static_cast<float>(i), 0, 0});
    }
    director.hitRoot = &hits;
    engine::Node& shot = world.Instantiate(scenes::AttackEffectTemplate(Element::Red), &scene.AddRoot("Shot"));
    director.shot = shot.Get<AttackFXInstance>();
    director.beam = world.Instantiate("PartyAttackBeam", &scene.AddRoot("Beam")).Get<PartyAttackIllustrator>();
    world.Instantiate("SkillCutScene", &scene.AddRoot("SkillCutScene"));
}

} // namespace

void RegisterFxGallery()
{
    engine::RegisterScene("FxGallery", BuildFxGallery);
}

} // namespace drive

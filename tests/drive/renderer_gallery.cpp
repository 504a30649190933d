/*
 * Builds a test scene that shows one enemy unit through several kinds of view, next to a hero's
 * portrait. The builder loads the game definitions, resolves the enemy, initialises a unit from a
 * party slot and only then hands that unit to the model, sprite and canvas views. The portrait
 * takes another path: it is filled from an owned hero's save data once that hero's definition has
 * loaded. A director component on the canvas holds the data behind the unit and the portrait, and
 * turns clicks on the buttons into battle-event hooks called on the views in its list.
 */
#include "drive/renderer_gallery.h"

#include "drive/gallery_registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/units/character_instance_portrait.h"
#include "game/battle_view/units/character_instance_renderer_3d.h"
#include "game/battle_view/units/character_instance_renderer_ui.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/master_id_manager.h"
#include "game/data/definitions/party_object.h"
#include "game/data/save/saveable_character_data.h"
#include "scenes/kit/kit.h"

#include <array>
#include <memory>

namespace drive {

namespace {

namespace ui = engine::ui;

constexpr const char* enemyId = "Enemy_Goblin_Warlord";
constexpr const char* heroId = "Hero_Aster";

/// Plays one battle event on every view at once, as an entity group would.
class RendererGalleryDirector : public engine::Component {
public:
    engine::Ref<ui::Text> readout;
    // The views that answer the buttons; a new view has to be added here to react to the battle
    // events.
    std::vector<engine::Ref<CharacterInstanceRenderer>> views;
    // Kept by the director because the unit is initialised from a raw pointer to it, which a local
    // of the builder would not outlive.
    std::unique_ptr<PartySlotCharacter> slot;
    std::shared_ptr<SaveableCharacterData> owned;

    // The four handlers differ only in the text and the hook they pass on; none of them changes
    // the unit itself, so they can be pressed in any order.
    void Attack() { Each("Attack", &CharacterInstanceRenderer::OnCharacterAttack); }
    void Hurt() { Each("Hurt", &CharacterInstanceRenderer::OnCharacterDamaged); }
    void Death() { Each("Death", &CharacterInstanceRenderer::OnCharacterDeath); }
    void Revive() { Each("Revive", &CharacterInstanceRenderer::OnCharacterRespawned); }

private:
    // Taking the hook as a member pointer lets one loop serve all four events. A click on Attack
    // writes "Attack" to the readout, then calls OnCharacterAttack on the views in the order they
    // were added.
    void Each(const char* text, void (CharacterInstanceRenderer::*hook)())
    {
        if (readout)
            readout->SetText(text);
        // A reference whose view is gone yields null and is skipped, so the remaining views still
        // play the event.
        for (const auto& view : views)
            if (auto* v = view.Get())
                (v->*hook)();
    }
};

// The position counts from the given parent, so a caption placed on a card moves with that card,
// while one placed on the canvas stays put.
void Caption(engine::Node& parent, std::string name, std::string text, glm::vec2 at)
{
    auto& label = kit::Label(parent, std::move(name), std::move(text), kit::TextStyle::Small);
    ui::RectOf(label.Node()).SetSizeDelta({420, 60});
    ui::RectOf(label.Node()).SetAnchoredPosition(at);
}

void BuildRendererGallery(engine::Scene& scene)
{
    // Has to come before the enemy id is resolved below, which looks it up in this set.
    GameDefinitions::Load();
    auto& world = engine::World::Current();

    engine::Node& view = scene.AddRoot("RendererView");
    auto& camera = view.AddChild("Camera").Add<engine::render::Camera>();
    camera.Node().SetLocalPosition({0, 0, -10});
    camera.Node().AddTag(engine::render::Camera::mainTag);
    camera.orthographicSize = 8;
    camera.clearFlags = engine::render::ClearFlags::SolidColor;
    camera.backgroundColor = engine::Color{0.08f, 0.1f, 0.18f, 1};

    engine::Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    auto& readout = kit::Label(canvas, "Readout", "Unit views", kit::TextStyle::Header);
    ui::RectOf(readout.Node()).SetAnchors({0, 1}, {1, 1});
    ui::RectOf(readout.Node()).SetSizeDelta({0, 120});
    ui::RectOf(readout.Node()).SetAnchoredPosition({0, -120});
    // Sits on the same canvas as the buttons that call it, so the handlers' target belongs to the
    // same tree as the buttons.
    auto& director = canvas.Add<RendererGalleryDirector>();
    director.readout = &readout;

    // One unit drawn by every view.
    director.slot = std::make_unique<PartySlotCharacter>();
    director.slot->masterID = engine::assets::DefinitionRef<CharacterObject>(enemyId);
    // Without a definition for the enemy the build ends here, leaving the camera and the readout
    // but no unit, views or buttons.
    if (!director.slot->masterID.Resolve(GameDefinitions::Set()))
        return;
    auto& unit = scene.AddRoot("Unit").Add<CharacterInstance>();
    unit.Initialize(director.slot.get(), 0, 0, {});

    // The model view, its figure made under its parent from the unit's world asset.
    engine::Node& modelRoot = view.AddChild("ModelView");
    modelRoot.SetPosition({-2.2f, 1.2f, 0});
    auto& model = modelRoot.Add<CharacterInstanceRenderer3D>();
    engine::Node& meshParent = modelRoot.AddChild("MeshParent");
    // Scaling the mesh parent rather than the view's root enlarges the figure alone.
    meshParent.SetLocalScale({1.6f, 1.6f, 1});
    model._meshParent = &meshParent;
    model.Initialize(unit);
    director.views.emplace_back(&model);
    Caption(canvas, "ModelCaption", "Model", {-270, 80});

    // The flat sprite view: the unit's portrait on the stage.
    engine::Node& spriteRoot = view.AddChild("SpriteView");
    spriteRoot.SetPosition({2.2f, 2.6f, 0});
    auto& sprite = spriteRoot.Add<engine::render::SpriteRenderer>();
    sprite.size = glm::vec2{2.6f, 2.6f};
    auto& flatSprite = spriteRoot.Add<CharacterInstanceRenderer2D>();
    flatSprite._displaySprite = &sprite;
    flatSprite.offsetTransform = &spriteRoot;
    flatSprite.Initialize(unit);
    Caption(canvas, "SpriteCaption", "Sprite", {270, 80});

    // The flat canvas view of the same unit.
    engine::Node& card = kit::Panel(canvas, "CanvasView", {300, 340});
    ui::RectOf(card).SetAnchoredPosition({-270, -420});
    engine::Node& pictureNode = card.AddChild("Picture");
    // Measured from the card's centre, the picture spans -110 to 150 of the card's -170 to 170,
    // which leaves the lowest 60 units for the caption.
    ui::RectOf(pictureNode).Place({0.5f, 0.5f}, {260, 260}, {0, 20});
    auto& picture = pictureNode.Add<ui::Image>();
    picture.SetPreserveAspect(true);
    auto& flat = card.Add<CharacterInstanceRendererUI>();
    flat._displaySprite = &picture;
    flat.Initialize(unit);
    director.views.emplace_back(&flat);
    Caption(card, "CanvasCaption", "Canvas", {0, -140});

    // A hero's portrait outside a battle, filled from an owned hero.
    engine::Node& portraitNode = world.Instantiate("BattleHeroPortrait", &canvas);
    ui::RectOf(portraitNode).SetAnchoredPosition({270, -420});
    // An owned hero reads its definition once that is loaded.
    director.owned = std::make_shared<SaveableCharacterData>(heroId, 0, 1, 0, "gallery");
    const engine::Ref<CharacterInstancePortrait> portrait = portraitNode.Get<CharacterInstancePortrait>();
    const std::array<std::string, 1> ids{heroId};
    // The callback may run after this function has returned, so it holds its own share of the
    // hero's data and a checked reference to the portrait, which may be gone by then.
    MasterIDManager::LoadAddressableReferences(ids, &director, [portrait, owned = director.owned] {
        if (portrait)
            portrait->SetDisplayValues(*owned);
    });
    Caption(canvas, "PortraitCaption", "Portrait", {270, -580});

    using Action = void (RendererGalleryDirector::*)();
    const std::array<std::pair<const char*, Action>, 4> actions{{{"Attack", &RendererGalleryDirector::Attack},
                                                                 {"Hurt", &RendererGalleryDirector::Hurt},
                                                                 {"Death", &RendererGalleryDirector::Death},
                                                                 {"Revive", &RendererGalleryDirector::Revive}}};
    engine::Node& buttons = kit::Row(canvas, "Buttons", 24);
    ui::RectOf(buttons).SetAnchors({0.5f, 0}, {0.5f, 0});
    ui::RectOf(buttons).SetSizeDelta({1000, 140});
    ui::RectOf(buttons).SetAnchoredPosition({0, 200});
    // The name serves as the caption and, with "Button" added, as the node's name: "Attack" gives
    // "AttackButton". Four buttons of 220 take 880 of the row's 1000 units, leaving 120 for the
    // gaps.
    for (const auto& [name, action] : actions)
        kit::Button(buttons, std::string(name) + "Button", name, kit::ButtonStyle::Secondary, {220, 132})
            .onClick.Add(&director, action);
}

} // namespace

void RegisterRendererGallery()
{
    engine::RegisterScene("RendererGallery", BuildRendererGallery);
}

namespace {
// Constructed during static initialisation, this passes the register function to the gallery
// registry, so nothing else here has to call it.
const GalleryRegistration rendererGallery(RegisterRendererGallery);
} // namespace

} // namespace drive

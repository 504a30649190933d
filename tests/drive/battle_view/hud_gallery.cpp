/*
 * Builds the "HudGallery" scene: a battle stage with the enemies of one party, their unit
 * displays, a mana pool, a damage bubble, info panels and a board area full of buttons. The build
 * step creates each piece, copies references to them into a director component, then binds each
 * button to one director method. The director's start step binds the displays to the units and
 * sets the opening mana; after that the clicks drive the scene. Units, displays and anchors sit in
 * three vectors that share one index, so they must be filled in the same order. Definitions and
 * templates have to be loaded before anything is instantiated.
 */
#include "drive/battle_view/hud_gallery.h"

#include "drive/gallery_registry.h"
#include "engine/animation/figure.h"
#include "engine/assets/content.h"
#include "engine/assets/definition_loader.h"
#include "engine/render/camera.h"
#include "engine/render/textures.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle/sides/party_mana.h"
#include "game/battle/status/displayed_status_effect.h"
#include "game/battle/units/character_instance.h"
#include "game/battle_view/hud/character_countdown_bar.h"
#include "game/battle_view/hud/character_info_ui.h"
#include "game/battle_view/hud/damage_ui_calc.h"
#include "game/battle_view/hud/effect_display_group.h"
#include "game/battle_view/hud/lock_marker_control.h"
#include "game/battle_view/hud/mana_pool_ui.h"
#include "game/battle_view/hud/number_ui_manager.h"
#include "game/battle_view/hud/party_mana_ui_manager.h"
#include "game/battle_view/hud/skill_name_ui.h"
#include "game/battle_view/hud/status_event_ui_instance.h"
#include "game/battle_view/hud/targeted_skill_prompt.h"
#include "game/battle_view/hud/unit_hud.h"
#include "game/battle_view/stage/environment_manager.h"
#include "game/battle_view/stage/rpg_camera_handler.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/party_object.h"
#include "scenes/battle_view/hud_templates.h"
#include "scenes/battle_view/stage_templates.h"
#include "scenes/kit/kit.h"

#include <array>
#include <memory>
#include <vector>

namespace drive {

namespace {

constexpr const char* enemyParty = "Party_101_2";
constexpr const char* promptHero = "Hero_Ember";
constexpr float enemyZ = 6;
// Distance between neighbouring slots along x. Slot index minus one is multiplied by it, so the
// three slots stand at -3.4, 0 and 3.4.
constexpr float spacing = 3.4f;

/// A status effect as the icons read it, with fixed texts and counters.
class GalleryEffect : public DisplayedStatusEffect {
public:
    // Inside each initializer's parentheses the name means the parameter, not the member, so the
    // strings are moved out of the by-value arguments.
    GalleryEffect(std::string name, std::string text, std::string art, int turns, bool permanent = false)
        : name(std::move(name)), text(std::move(text)), art(std::move(art)), turns(turns), permanent(permanent)
    {
    }
    std::string displayName() const override { return name; }
    std::string displayString() const override { return text; }
    engine::assets::PictureKey displaySprite() const override { return engine::assets::PictureKey{art}; }
    bool showEventMessageOnApply() const override { return true; }
    // The same value for each effect, so only the turn counter and the permanent flag differ
    // between icons.
    int procsUntilExpiry() const override { return -1; }
    int turnsUntilExpiry() const override { return turns; }
    bool isPermanent() const override { return permanent; }

private:
    std::string name, text, art;
    int turns;
    bool permanent;
};

// Each effect lives in its own heap object, so the raw pointers handed to the displays and the
// info panel stay valid even if the vector grows or moves. Order matters: the director picks
// effects by index.
std::vector<std::unique_ptr<GalleryEffect>> MakeEffects()
{
    std::vector<std::unique_ptr<GalleryEffect>> effects;
    effects.push_back(
        std::make_unique<GalleryEffect>("Attack Up", "Attack +30% for 3 turns", "art/battle_view/hud/status_buff", 3));
    effects.push_back(
        std::make_unique<GalleryEffect>("Poison", "Loses 5% life each turn", "art/battle_view/hud/status_dot", 2));
    effects.push_back(
        std::make_unique<GalleryEffect>("Stunned", "Skips its next attack", "art/battle_view/hud/status_stun", 1));
    effects.push_back(
        std::make_unique<GalleryEffect>("Armor Break", "Defence -20%", "art/battle_view/hud/status_debuff", 4));
    // The one permanent effect, and the only one with a turn counter of 0.
    effects.push_back(
        std::make_unique<GalleryEffect>("Guard", "Takes half damage", "art/battle_view/hud/status_shield", 0, true));
    return effects;
}

// Takes a content key without its extension and returns null when no figure can be had. A key that
// doesn't resolve returns null at once; an exception while loading is reported first. The caller
// then leaves out the figure child, and the unit still gets its anchor and its display.
std::shared_ptr<const engine::anim::FigureDefinition> LoadFigure(const std::string& key)
{
    std::string error;
    const auto file = engine::assets::ResolveContentPath(key + ".json", error);
    if (!file)
        return nullptr;
    try {
        return std::make_shared<engine::anim::FigureDefinition>(engine::anim::FigureDefinition::Load(*file));
    } catch (const std::exception& e) {
        engine::ReportFault("hud gallery", e.what());
        return nullptr;
    }
}

/// Plays the display's pieces from its buttons, the way the battle drives them.
class HudGalleryDirector : public engine::Component {
public:
    // Entry i of units, huds and anchors belongs to the same enemy. Adding to or removing from one
    // of them alone would bind a display to the wrong unit.
    std::vector<engine::Ref<EnemyCharacterInstance>> units;
    std::vector<engine::Ref<UnitHud>> huds;
    std::vector<engine::Ref<engine::Node>> anchors;
    engine::Ref<PartyMana> mana;
    engine::Ref<DamageUICalc> bubble;
    engine::Ref<SkillNameUIManager> banners;
    engine::Ref<engine::Node> hideInfo;
    engine::Ref<TargetedSkillPrompt> prompt;
    engine::Ref<PlayerCharacterInstance> caster;
    PartySlotCharacter heroSlot;
    // Owns the effects for as long as the director exists; the displays and the info panel only
    // receive references made from the raw pointers.
    std::vector<std::unique_ptr<GalleryEffect>> effects = MakeEffects();

    // Goes round the units one click at a time. The unit cursor moves on even when the chosen unit
    // is gone or dead, so the next click tries the next one, while the hit counter moves only when
    // a hit lands.
    void Hit()
    {
        EnemyCharacterInstance* unit = Live(next++ % units.size());
        if (!unit)
            return;
        const DamageType kinds[] = {DamageType::Normal, DamageType::Effective, DamageType::Weak};
        const int amounts[] = {1250, 24800, 320};
        // Picks the damage kind and its number together, so the kinds come in the order Normal,
        // Effective, Weak and then repeat. The number shown is a fixed sample and is not the life
        // taken.
        const std::size_t k = hits++ % 3;
        // Each hit takes a quarter of the unit's life, down to one point.
        const int left = std::max(1, unit->stats().currentHP() - unit->stats().maxHP() / 4);
        // With a maximum of 1000, successive hits leave 750, 500, 250 and then 1, since the floor
        // of one keeps life from reaching zero.
        unit->stats().SetCurrentLife(left);
        if (auto* numbers = NumberUIManager::Instance())
            numbers->ShowDamage(kinds[k], amounts[k], AnchorOf(unit), false);
    }

    // Refills the first unit only. The 860 shown is a fixed sample, whatever amount of life was
    // really restored.
    void Heal()
    {
        EnemyCharacterInstance* unit = Live(0);
        if (!unit)
            return;
        unit->stats().SetCurrentLife(unit->stats().maxHP());
        if (auto* numbers = NumberUIManager::Instance())
            numbers->ShowHealing(860, AnchorOf(unit), false);
    }

    void Lock()
    {
        LockUI* marker = LockMarkerControl::Marker();
        if (!marker || anchors.empty())
            return;
        // Starts from -1, so the first click marks anchor 0. With three anchors the clicks go 0,
        // 1, 2 and back to 0.
        locked = (locked + 1) % static_cast<int>(anchors.size());
        marker->ShowLockUI();
        marker->MatchToWorldTransform(anchors[static_cast<std::size_t>(locked)].Get());
    }

    void Mana()
    {
        // Adds 3 until that would pass the maximum, then drops to 2. From the opening 5 with a
        // maximum of 12 the values run 8, 11, 2, 5, and so on.
        if (mana)
            mana->SetCurrentMana(mana->currentMana() + 3 > mana->_currentMaxMana() ? 2 : mana->currentMana() + 3);
        if (bubble) {
            // The bubble is built inactive, so the first click is what makes it appear. Each click
            // raises its next value by 1840 on top of the last one.
            bubble->Node().SetActive(true);
            bubble->UpdatNextValue(bubble->nextValue() + 1840);
        }
    }

    // Previews a fixed cost of 4. The opening 5 mana covers it, but after the pool has wrapped to
    // 2 the cost is higher than what is held, so both cases can be seen.
    void Peek()
    {
        if (mana)
            mana->PeekManaCost(4);
    }

    void Turn()
    {
        // Counts each living unit down by one turn and wraps to its maximum once the counter is at
        // 1 or below: with a maximum of 3 the clicks show 2, 1, 3.
        for (auto& unit : units)
            if (unit && unit->isAlive())
                unit->SetTurnsUntilAction(unit->turnsUntilAction_Current() > 1 ? unit->turnsUntilAction_Current() - 1
                                                                               : unit->_turnsUntilAction_Max());
        for (std::size_t i = 0; i < huds.size(); ++i)
            if (huds[i] && huds[i]->message) {
                // The event is queued first and then played. Each display always announces the
                // effect at its own index, so display 0 shows "Attack Up" and display 1 shows
                // "Poison".
                huds[i]->message->AddEventUIData(*effects[i % effects.size()]);
                huds[i]->message->ExecuteEventUIData();
            }
    }

    void Skill()
    {
        // Uses the second unit, as the info panel does; with fewer than two units, or when that
        // one is dead, the click does nothing.
        EnemyCharacterInstance* unit = Live(1);
        if (banners && unit)
            banners->SpawnNewSkill(*unit, false);
    }

    // The prompt of a skill that waits for its target, for a hero of the party.
    void Target()
    {
        if (!prompt || !caster)
            return;
        prompt->Show();
        prompt->Initialize(*caster);
    }

    void Info()
    {
        EnemyCharacterInstance* unit = Live(1);
        auto* panel = CharacterAllInfoUI_Enemy::Instance();
        if (!unit || !panel || !panel->_statsUI)
            return;
        // Emptied before refilling, so opening the panel again doesn't pile up the same effects.
        panel->_statsUI->activeEffects.clear();
        for (std::size_t i = 0; i < effects.size(); ++i)
            panel->_statsUI->activeEffects.emplace_back(effects[i].get());
        // The focus, the effect list and the hidden world display are all set before the panel is
        // shown.
        panel->focus = AnchorOf(unit);
        LockMarkerControl::SetWorldUIShown(false);
        panel->Show(*unit);
        if (hideInfo)
            hideInfo->SetActive(true);
    }

protected:
    // Readies the stage before choosing its waypoint, then snaps the camera and fills the
    // displays. The stage and the camera are looked up as shared instances and skipped if absent.
    void Start() override
    {
        if (auto* stage = EnvironmentManager::Instance()) {
            stage->Initialize();
            stage->SetActiveWaypoint_EnemyWaves(1);
        }
        if (auto* camera = RPGCameraHandler::Instance())
            camera->SetCam_Default_Snap();
        for (std::size_t i = 0; i < huds.size(); ++i) {
            if (!huds[i] || !units[i])
                continue;
            huds[i]->Bind(*units[i], anchors[i].Get());
            std::vector<engine::Ref<DisplayedStatusEffect>> shown;
            // Gives each unit a different set of icons. Display 0 gets all five; display 1 skips
            // index 2 and shows four; display 2 skips indexes 1 and 4 and shows three.
            for (std::size_t e = 0; e < effects.size(); ++e)
                if ((e + i) % 3 != 0 || i == 0)
                    shown.emplace_back(effects[e].get());
            if (huds[i]->effects)
                huds[i]->effects->SetEffects(shown);
        }
        if (mana)
            mana->SetCurrentMana(5);
    }

private:
    // Returns null for an index past the end, an empty reference or a dead unit, so the button
    // methods need only one check.
    EnemyCharacterInstance* Live(std::size_t index) const
    {
        return index < units.size() && units[index] && units[index]->isAlive() ? units[index].Get() : nullptr;
    }
    // Finds the unit's position by pointer and returns the anchor at the same index, or null if
    // the unit isn't in the list.
    engine::Node* AnchorOf(const CharacterInstance* unit) const
    {
        for (std::size_t i = 0; i < units.size(); ++i)
            if (units[i].Get() == unit)
                return anchors[i].Get();
        return nullptr;
    }

    std::size_t next = 0;
    std::size_t hits = 0;
    int locked = -1;
};

void BuildHudGallery(engine::Scene& scene)
{
    // Must come before the definition set is read below, just as the two template registrations
    // must come before the first instantiation by name.
    GameDefinitions::Load();
    scenes::RegisterStageTemplates();
    scenes::RegisterHudTemplates();
    const auto& set = GameDefinitions::Set();
    auto& world = engine::World::Current();

    engine::Node& stage = world.Instantiate("BattleStage", &scene.AddRoot("Stage"));
    // Tags the stage's lens node with the main camera tag.
    if (engine::Node* lens = scenes::StageLens(stage))
        lens->AddTag(engine::render::Camera::mainTag);

    // The first wave of a campaign level, standing on the enemies' side of the field.
    engine::Node& field = scene.AddRoot("Field");
    const PartyObject* party = set.Find<PartyObject>(enemyParty);
    std::vector<engine::Ref<EnemyCharacterInstance>> units;
    std::vector<engine::Ref<engine::Node>> anchors;
    if (party) {
        // Pointers to the three optional slots, paired by index with the behaviours below, so both
        // arrays must keep the same slot order.
        const std::array<const std::optional<PartySlotCharacter>*, 3> slots{
            &party->slot1Saveable, &party->slot2Saveable, &party->slot3Saveable};
        const std::array<const CharacterEnemyBehaviour*, 3> behaviours{&party->_slot1CharacterEnemyBehaviour,
                                                                       &party->_slot2CharacterEnemyBehaviour,
                                                                       &party->_slot3CharacterEnemyBehaviour};
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // An empty slot is skipped but still keeps its place on the field, because the
            // position uses the slot index. With only slots 1 and 3 filled, the units stand at
            // -3.4 and 3.4, yet their vector indexes are 0 and 1.
            if (!slots[i]->has_value())
                continue;
            // The first star reaches the optional and the second its value. The reference points
            // into the party definition, so the address passed on below is not that of a loop
            // local.
            const PartySlotCharacter& slot = **slots[i];
            engine::Node& node = field.AddChild("Enemy" + std::to_string(i));
            node.SetLocalPosition({(static_cast<float>(i) - 1) * spacing, 0, enemyZ});
            auto& unit = node.Add<EnemyCharacterInstance>();
            unit.Initialize_TurnsUntilAction(*behaviours[i]);
            unit.Initialize(&slot, 0, 0, PartyObjectCharacterCombatStatsModMultiplier{});
            if (const CharacterObject* object = slot.masterID.Get())
                if (auto figure = LoadFigure(object->character.displayStats.worldAsset))
                    node.AddChild("Figure").Add<engine::anim::Figure>().SetDefinition(std::move(figure));
            engine::Node& anchor = node.AddChild("UIAnchor");
            anchor.SetLocalPosition({0, 2.6f, 0});
            units.emplace_back(&unit);
            anchors.emplace_back(&anchor);
        }
    }

    engine::Node& worldCanvas = kit::ScreenCanvas(scene, "RPGWorldCanvas", 5);
    std::vector<engine::Ref<UnitHud>> huds;
    engine::Node& hudRoot = worldCanvas.AddChild("EnemyUIInstances");
    engine::ui::RectOf(hudRoot).Stretch();
    for (std::size_t i = 0; i < units.size(); ++i) {
        engine::Node& hud = world.Instantiate("EnemyUnitHud", &hudRoot);
        hud.SetLocalScale(0.8f);
        // Stored even when the node has no such component, which keeps the indexes in step with
        // the units; the director checks each entry for null.
        huds.emplace_back(hud.Get<UnitHud>());
    }
    world.Instantiate("LockMarker", &hudRoot);
    world.Instantiate("HudNumbers", &worldCanvas);

    engine::Node& canvas = kit::ScreenCanvas(scene, "RPGUICanvas", 10);
    engine::Node& boardArea = canvas.AddChild("BoardArea");
    // Covers the full width and anchors 0 to 0.42 of the height. The mana pool and the hero
    // portrait are anchored at the same 0.42, so move them together.
    engine::ui::RectOf(boardArea).SetAnchors({0, 0}, {1, 0.42f});
    engine::ui::RectOf(boardArea).SetSizeDelta({0, 0});
    kit::Backdrop(boardArea, "art/backgrounds/board");

    engine::Node& manaNode = world.Instantiate("ManaPool", &canvas);
    engine::ui::RectOf(manaNode).Place({0.5f, 0.42f}, {1000, 150}, {0, 0});
    auto& mana = canvas.AddChild("PlayerMana").Add<PartyMana>();
    mana._partyMaxMana = 12;
    auto& binder = canvas.Add<PartyManaUIManager>();
    // Both ends of the mana group are set here, ahead of the binder's initialization at the end of
    // the build.
    binder.playerManaGroup.partyMana = &mana;
    binder.playerManaGroup.manaPoolUI = manaNode.Get<ManaPoolUI>();

    // A hero's portrait with its predicted-damage bubble.
    engine::Node& portrait = canvas.AddChild("HeroPortrait");
    engine::ui::RectOf(portrait).Place({0, 0.42f}, {200, 200}, {140, -150});
    portrait.Add<engine::ui::Image>().SetSprite(engine::render::Textures::Sprite("art/heroes/alice_calibur"));
    engine::Node& bubbleNode = world.Instantiate("DamageBubble", &portrait);
    engine::ui::RectOf(bubbleNode).Place({0.5f, 1}, {200, 120}, {0, 40});
    bubbleNode.SetActive(false);

    engine::Node& buttons = boardArea.AddChild("Buttons");
    engine::ui::RectOf(buttons).Place({0.5f, 0.5f}, {980, 460}, {0, -120});
    // The explicit return type matters: without it the lambda would try to return the node by
    // value. Rows are 130 high and 150 apart, which leaves 20 between them, and three buttons of
    // 300 fit in the 980 width.
    const auto row = [&buttons](const char* name, float y) -> engine::Node& {
        engine::Node& node = kit::Row(buttons, name, 24);
        engine::ui::RectOf(node).Place({0.5f, 0.5f}, {980, 130}, {0, y});
        return node;
    };
    engine::Node& rowA = row("RowA", 150);
    engine::Node& rowB = row("RowB", 0);
    const glm::vec2 size{300, 120};
    auto& hit = kit::Button(rowA, "HitButton", "Hit", kit::ButtonStyle::Danger, size);
    auto& heal = kit::Button(rowA, "HealButton", "Heal", kit::ButtonStyle::Secondary, size);
    auto& lock = kit::Button(rowA, "LockButton", "Lock", kit::ButtonStyle::Plain, size);
    auto& manaButton = kit::Button(rowB, "ManaButton", "Mana", kit::ButtonStyle::Primary, size);
    auto& peek = kit::Button(rowB, "PeekButton", "Peek", kit::ButtonStyle::Plain, size);
    auto& turn = kit::Button(rowB, "TurnButton", "Turn", kit::ButtonStyle::Plain, size);
    engine::Node& rowC = row("RowC", -150);
    auto& skill = kit::Button(rowC, "SkillButton", "Skill", kit::ButtonStyle::Secondary, size);
    auto& info = kit::Button(rowC, "InfoButton", "Hold", kit::ButtonStyle::Plain, size);
    auto& target = kit::Button(rowC, "TargetButton", "Target", kit::ButtonStyle::Plain, size);

    engine::Node& overlay = kit::ScreenCanvas(scene, "RPGOverlayCanvas", 20);
    engine::Node& bannerRoot = world.Instantiate("SkillBanners", &overlay);
    engine::Node& hideInfo = world.Instantiate("HideInfoButton", &overlay);
    world.Instantiate("UnitInfoPanelEnemy", &overlay);
    world.Instantiate("UnitInfoPanelHero", &overlay);

    // Created before the hero because it owns the slot the hero is initialized from. The slot's
    // master ID and level must be filled in before that call, and as a member the slot keeps its
    // address after this function returns.
    auto& director = canvas.Add<HudGalleryDirector>();
    // A hero whose skill waits for its target; its prompt stands over the field.
    director.heroSlot.masterID =
        engine::assets::DefinitionRef<CharacterObject>::To(set.Find<CharacterObject>(promptHero));
    director.heroSlot.level = 20;
    auto& hero = field.AddChild("Hero").Add<PlayerCharacterInstance>();
    hero.Initialize(&director.heroSlot, 0, 0, PartyObjectCharacterCombatStatsModMultiplier{});
    engine::Node& promptNode = world.Instantiate("TargetedSkillPrompt", &overlay);
    engine::ui::RectOf(promptNode).Place({0.5f, 0.5f}, {900, 300}, {0, 420});
    director.prompt = promptNode.Get<TargetedSkillPrompt>();
    director.caster = &hero;
    director.units = units;
    director.anchors = anchors;
    director.huds = huds;
    director.mana = &mana;
    director.bubble = bubbleNode.Get<DamageUICalc>();
    director.banners = bannerRoot.Get<SkillNameUIManager>();
    director.hideInfo = &hideInfo;
    hit.onClick.Add(&director, &HudGalleryDirector::Hit);
    heal.onClick.Add(&director, &HudGalleryDirector::Heal);
    lock.onClick.Add(&director, &HudGalleryDirector::Lock);
    manaButton.onClick.Add(&director, &HudGalleryDirector::Mana);
    peek.onClick.Add(&director, &HudGalleryDirector::Peek);
    turn.onClick.Add(&director, &HudGalleryDirector::Turn);
    skill.onClick.Add(&director, &HudGalleryDirector::Skill);
    info.onClick.Add(&director, &HudGalleryDirector::Info);
    target.onClick.Add(&director, &HudGalleryDirector::Target);
    // Comes last, once the pool, its maximum and its display are all in place.
    binder.Initialize();
}

} // namespace

void RegisterHudGallery()
{
    engine::RegisterScene("HudGallery", BuildHudGallery);
}

namespace {
// Constructing this object during static initialization passes the function on, so no other code
// here has to call it. The order relative to such objects in other source files is not fixed.
const GalleryRegistration hudGallery(RegisterHudGallery);
} // namespace

} // namespace drive

/*
 * Fills an account with sample heroes, gear, chips and parties and shows them on three pages: a
 * party editor with draggable heroes, a sheet of card faces, and the tap-driven editor. SignIn
 * signs in, gives the collection, loads the definitions and only then builds, because the cards
 * read both the saved items and their definitions. The pages find the items again by the fixed ids
 * that GiveCollection uses. CardsGalleryScreen listens on the same event id as the loadout display
 * and the tab buttons, and switches pages by button name.
 */
#include "drive/heroes/cards_gallery.h"

#include "drive/gallery_account.h"
#include "drive/gallery_registry.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/backend/party_cloud_controller.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/data/save/saveable_party_data.h"
#include "game/heroes/loadout_display.h"
#include "scenes/heroes/card_templates.h"
#include "scenes/kit/kit.h"

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>

namespace drive {
namespace {

using engine::Node;

constexpr const char* galleryEvents = "cardsgallery";

// Can run again on an account that already has the collection: each group is added only if its own
// check finds it missing, and GiveHero returns a hero whose id is already there.
void GiveCollection()
{
    auto& account = RPGGameData::Instance().AccountData();
    auto angel = GiveHero(account, "Character_Angel_Mechanic", 4200, 2, "gallery-angel");
    GiveHero(account, "Character_Alice_Calibur", 45000, 5, "gallery-alice");
    auto aster = GiveHero(account, "Hero_Aster", 900, 0, "gallery-aster");
    GiveHero(account, "Hero_Bramble", 32000, 1, "gallery-bramble");
    GiveHero(account, "Hero_Cinder", 12000, 3, "gallery-cinder");
    // Same master as "gallery-aster" but another id, so the account holds two separate heroes of
    // one kind.
    GiveHero(account, "Hero_Aster", 60000, 4, "gallery-aster-2");
    auto& gear = account.inventorySaveData.ownedEquipables;
    // The blade alone is looked up and stands for the whole step: if it is found, neither the
    // charm nor the equipping is repeated.
    if (!gear.Find("gallery-blade")) {
        auto blade = SaveableEquipableData::NewEquipable("Weapon_IronBlade", 400, "gallery-blade");
        auto charm = SaveableEquipableData::NewEquipable("Accessory_OakCharm", 2500, "gallery-charm");
        account.AddEquipableToInventory(blade, false);
        account.AddEquipableToInventory(charm, false);
        // NewEquipable's result has to be cast down to a weapon here; the cast gives null for an
        // item of another type, so the master id must be that of a weapon.
        angel->EquipWeapon(std::dynamic_pointer_cast<SaveableWeaponData>(blade));
    }
    auto& materials = account.inventorySaveData.ownedMaterials;
    if (!materials.GetSaveableCurrency("Material_PowerUpChip_S"))
        materials.AddNewMaterial(SaveableCurrencyData::NewCurrency("Material_PowerUpChip_S", 12480, ""));
    auto& parties = account.partySaveData;
    // With fewer than three parties the whole list is replaced, not topped up, and the first
    // becomes current. Each party's number equals its position: 0, 1, 2.
    if (parties.savedParties.size() < 3) {
        auto first = std::make_shared<SaveablePartyData>(0, "Sky Crew");
        // These are the ids handed to GiveHero above; if one changes there, it has to change here
        // too.
        first->saveableCharacters.idList = {"gallery-angel", "gallery-aster", "", "", ""};
        first->saveableGadgets.idList = {"", "", "", "", ""};
        auto second = std::make_shared<SaveablePartyData>(1, "Storm Knights");
        second->saveableCharacters.idList = {"gallery-alice", "gallery-bramble", "gallery-cinder", "", ""};
        auto third = std::make_shared<SaveablePartyData>(2, "NEW PARTY");
        third->saveableCharacters.idList = {"gallery-cinder", "", "", "", ""};
        parties.savedParties = {first, second, third};
        parties.SetCurrentPartyIndex(0);
    }
}

Node& Page(Node& canvas, const char* name)
{
    Node& page = canvas.AddChild(name);
    engine::ui::RectOf(page).Stretch(0, 0, 0, 0);
    return page;
}

// `anchor` is a fraction of the parent and `position` runs from that point to the node's own
// centre. The small default size suits a node that only serves as a mounting point for something
// else.
Node& Spot(Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size = {10, 10})
{
    Node& node = parent.AddChild(std::move(name));
    engine::ui::RectOf(node).Place(anchor, size, position, {0.5f, 0.5f});
    return node;
}

// Puts an instance of the template on a spot of its own, measured from the parent's top centre,
// and returns its `Card` component, which the template therefore has to carry. "FullCard", for
// example, ends up under "FullCardSpot".
template <class Card> Card& MakeCard(Node& parent, const char* templ, std::string name, glm::vec2 position)
{
    // Reads `name` before it is moved into the card below; the other way round the spot would lose
    // its prefix.
    Node& spot = Spot(parent, name + "Spot", {0.5f, 1}, position);
    Node& card = engine::World::Current().Instantiate(templ, &spot);
    card.SetName(std::move(name));
    return card.Require<Card>();
}

void BuildLoadoutPage(Node& page)
{
    Node& top = Spot(page, "LoadoutSpot", {0.5f, 1}, {0, -470});
    scenes::BuildLoadoutDisplay(top, galleryEvents);
    kit::Label(Spot(page, "ListCaption", {0.5f, 1}, {0, -980}, {900, 60}), "Text", "Drag a hero onto a slot",
               kit::TextStyle::Small);
    auto& owned = RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters.ownedCharacters;
    int i = 0;
    for (const auto& hero : owned) {
        // The row has room for four, so further heroes are left out; with fewer, the row is simply
        // shorter.
        if (i >= 4)
            break;
        // Steps of 204 from -306 give -306, -102, 102 and 306, which centres four cards on the
        // page.
        const float x = -306 + 204.0f * static_cast<float>(i);
        auto& card = MakeCard<CharacterCardSelectableDraggable>(page, "HeroListCard",
                                                                "ListHero" + std::to_string(i + 1), {x, -1200});
        card.Initialize(hero, i, 0.82f, {});
        ++i;
    }
}

// Relies on GiveCollection having run and on the definitions being loaded: each lookup uses an id
// given there.
void BuildFacesPage(Node& page)
{
    auto& account = RPGGameData::Instance().AccountData();
    auto& heroes = account.inventorySaveData.ownedCharacters;
    auto angel = heroes.FindSavableCharacterData("gallery-angel");
    auto alice = heroes.FindSavableCharacterData("gallery-alice");
    auto bramble = heroes.FindSavableCharacterData("gallery-bramble");
    auto blade = account.inventorySaveData.ownedEquipables.Find("gallery-blade");
    auto charm = account.inventorySaveData.ownedEquipables.Find("gallery-charm");
    auto chips = account.inventorySaveData.ownedMaterials.GetSaveableCurrency("Material_PowerUpChip_S");

    MakeCard<CharacterCardInstance>(page, "HeroFullCard", "FullCard", {-215, -420}).Initialize(alice, 0, 1, {});
    MakeCard<CharacterCardInstance>(page, "HeroCombatStatsCard", "CombatCard", {215, -330}).Initialize(angel, 0, 1, {});
    auto& support = MakeCard<CharacterCardSupport>(page, "HeroSupportCard", "SupportCard", {215, -800});
    support.Initialize(bramble, 0, 1, {});
    support.SetPlayerOwner("Mirelle");
    support.ToggleSelected(true);
    MakeCard<EquipableCardInstance>(page, "GearCard", "GearCard", {-330, -1150}).Initialize(blade, 0, 1, {});
    // The charm is converted to the base pointer type explicitly, and the callback does nothing,
    // as this page has no use for a selection.
    MakeCard<EquipableCardInstance_Selectable>(page, "GearCardMini", "GearMini", {-110, -1150})
        .UpdateInfo(std::shared_ptr<SaveableInstancedData>(charm), [](EquipableCardInstance_Selectable&, bool) {});
    MakeCard<EquipableCardInstance>(page, "GearCardCombatStats", "GearCombat", {160, -1150})
        .Initialize(charm, 0, 1, {});
    MakeCard<CurrencyCardInstance>(page, "CurrencyCard", "ChipCard", {330, -1550}).Initialize(chips, 0, 1, {});
    MakeCard<CharacterCardInstance>(page, "HeroListCard", "MiniCard", {-300, -1550}).Initialize(alice, 0, 1, {});
    MakeCard<CharacterCardInstance>(page, "HeroPartyCard", "PartyCard", {-80, -1550}).Initialize(angel, 0, 1, {});
    MakeCard<EquipableCardInstance>(page, "GadgetPartyCard", "GadgetCard", {110, -1550}).Initialize(charm, 0, 1, {});
}

/// The older party editor, which changes the party by taps.
void BuildTapEditPage(Node& page)
{
    Node& spot = page.AddChild("TapEditorSpot");
    // The inset of 220 keeps the editor clear of the tab buttons, which sit around 110 above the
    // bottom edge.
    engine::ui::RectOf(spot).Stretch(0, 220, 0, 60);
    engine::World::Current().Instantiate("PartyTapEditor", &spot);
}

/// Shows the page of the tab button heard.
class CardsGalleryScreen : public UIListenerHandler {
public:
    // Pairs a tab button's name with the page it shows; Build fills it in.
    std::vector<std::pair<std::string, engine::Ref<engine::Node>>> pages;

protected:
    void OnButtonClick(const std::string& name, const std::string&) override
    {
        // The loadout display sends its events under the same id. Without this test, a tap on one
        // of its buttons would match no page and the loop below would hide all three.
        if (std::ranges::none_of(pages, [&](const auto& page) { return page.first == name; }))
            return;
        for (const auto& [button, page] : pages)
            if (page)
                page->SetActive(button == name);
    }
};

class SignIn : public GallerySetUp {
protected:
    engine::Routine Run() override
    {
        co_await SignInAs("drive-cards-player");
        GiveCollection();
        // The cards read their heroes' and items' definitions, which must be loaded first.
        std::vector<std::string> items{"Weapon_IronBlade", "Accessory_OakCharm", "Material_PowerUpChip_S"};
        // The gear and the chips are named separately because OwnedHeroDefinitions collects ids
        // from heroes alone.
        co_await LoadDefinitions(OwnedHeroDefinitions(std::move(items)), this);
        Build();
    }

    void Build()
    {
        engine::Node& root = *canvas;
        // The loadout page is the one left active; the other two are built and then switched off,
        // so one page shows before any tab is tapped.
        engine::Node& loadout = Page(root, "LoadoutPage");
        BuildLoadoutPage(loadout);
        engine::Node& faces = Page(root, "FacesPage");
        BuildFacesPage(faces);
        faces.SetActive(false);
        engine::Node& tapEdit = Page(root, "TapEditPage");
        BuildTapEditPage(tapEdit);
        tapEdit.SetActive(false);
        engine::Node& tabs = Spot(root, "Tabs", {0.5f, 0}, {0, 110});
        auto& screen = root.Add<CardsGalleryScreen>();
        screen.listenEventIDList = {galleryEvents};
        // The order here also sets the order on screen, since the index gives each button its
        // place.
        const std::array<std::tuple<const char*, const char*, engine::Node*>, 3> entries{
            {{"LoadoutButton", "Party", &loadout},
             {"FacesButton", "Cards", &faces},
             {"TapEditButton", "Taps", &tapEdit}}};
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& [button, label, page] = entries[i];
            kit::Button(tabs, button, label, galleryEvents, kit::ButtonStyle::Secondary, {280, 120});
            // Indexes 0, 1 and 2 give -300, 0 and 300, so buttons 280 wide stand 20 apart.
            const float x = 300.0f * (static_cast<float>(i) - 1);
            // Child i is the button just made only while `tabs` holds nothing but these buttons;
            // another child added before them would shift the indexes.
            engine::ui::RectOf(tabs.Child(static_cast<int>(i))).Place({0.5f, 0.5f}, {280, 120}, {x, 0});
            screen.pages.emplace_back(button, engine::Ref<engine::Node>(page));
        }
    }
};

void BuildCardsGallery(engine::Scene& scene)
{
    Node& canvas = GalleryCanvas(scene);
    canvas.Add<PartyCloudController>();
    // Sets `canvas` by hand, as AddGallerySetUp would, because this gallery also puts a
    // PartyCloudController on the canvas before the set-up. Build dereferences the reference.
    canvas.Add<SignIn>().canvas = engine::Ref<engine::Node>(&canvas);
}

} // namespace

void RegisterCardsGallery()
{
    engine::RegisterScene("CardsGallery", BuildCardsGallery);
}

namespace {
const GalleryRegistration cardsGallery(RegisterCardsGallery);
} // namespace

} // namespace drive

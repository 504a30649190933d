/*
 * Signs a player in, prepares fragments, blades and a sample party, and shows a column of buttons
 * that open the hero panels. SignIn mixes two sources: fragments and blades are requested from the
 * backend and read back, while the party is then added to the local record only. Build creates the
 * panels, hides the fragments page and the hero information, and stores references to them in
 * HeroPanelsScreen, which opens them by button name. Selling is the one action that changes the
 * account from here: SellChips asks the backend and repeats the outcome locally.
 */
#include "drive/heroes/hero_panels_gallery.h"

#include "drive/gallery_account.h"
#include "drive/gallery_registry.h"
#include "engine/assets/definition_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/backend/backend_calls.h"
#include "game/backend/backend_client.h"
#include "game/backend/cloud_inventory_controller.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/definitions/currency_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/data/save/saveable_currency_data.h"
#include "game/data/save/saveable_equipable_data.h"
#include "game/data/save/saveable_party_data.h"
#include "game/heroes/character_fragments.h"
#include "game/heroes/hero_equipment_panels.h"
#include "game/heroes/loaded_party.h"
#include "game/heroes/team_information_viewer.h"
#include "game/heroes/upgrade_success_panel.h"
#include "game/heroes/upgrade_widgets.h"
#include "protocol/functions/backend.h"
#include "scenes/kit/kit.h"

#include <charconv>
#include <fmt/format.h>
#include <memory>

namespace drive {
namespace {

using engine::Node;

// The buttons made in Build send under this id and HeroPanelsScreen listens for it, so both sides
// must keep using the one constant.
constexpr const char* galleryEvents = "heropanels";

// Each part checks for its own earlier result, so a second run adds nothing twice. The party is
// made only when the account has none at all; an existing party is left as it is.
void GiveParty()
{
    auto& account = RPGGameData::Instance().AccountData();
    auto alice = GiveHero(account, "Character_Alice_Calibur", 45000, 2, "panels-alice");
    GiveHero(account, "Character_Angel_Mechanic", 4200, 1, "panels-angel");
    GiveHero(account, "Hero_Marin", 900, 0, "panels-marin");
    GiveHero(account, "Hero_Cinder", 12000, 3, "panels-cinder");
    auto& gear = account.inventorySaveData.ownedEquipables;
    if (!gear.Find("panels-blade")) {
        auto blade = SaveableEquipableData::NewEquipable("Weapon_IronBlade", 400, "panels-blade");
        account.AddEquipableToInventory(blade, false);
        // Equips the blade inside the check for a new one, so on a later run the heroes' gear is
        // not touched.
        alice->EquipWeapon(std::dynamic_pointer_cast<SaveableWeaponData>(blade));
    }
    auto& parties = account.partySaveData;
    if (parties.savedParties.empty()) {
        auto party = std::make_shared<SaveablePartyData>(0, "Blade Vanguard");
        // Holds the ids given to GiveHero above, so the two places have to change together; the
        // fifth entry names no hero.
        party->saveableCharacters.idList = {"panels-alice", "panels-angel", "panels-marin", "panels-cinder", ""};
        party->saveableGadgets.idList = {"", "", "", "", ""};
        parties.savedParties = {party};
        parties.SetCurrentPartyIndex(0);
    }
}

/// Sells `count` chips on the backend and mirrors the answer: the chips leave, the earnings arrive.
void SellChips(int count)
{
    auto& account = RPGGameData::Instance().AccountData();
    const auto stack = account.inventorySaveData.ownedMaterials.GetSaveableCurrency("Material_PowerUpChip_S");
    // Returns before any popup is opened, so a missing stack or a count of 0 or less shows
    // nothing.
    if (!stack || count <= 0)
        return;
    auto& box = MessageBoxPopup::CreateLoading("Selling", "Please wait.");
    box.Show();
    // The answer comes after this function has returned, when the popup may be gone. The callbacks
    // therefore hold a Ref and test it before hiding the popup.
    const engine::Ref<MessageBoxPopup> loading(&box);
    HalvernCore::CloudInventoryUtility::CloudInventoryUtility::Sell(
        stack->instanceID, count,
        [loading, count](const std::map<std::string, std::string>& earned) {
            if (loading)
                loading->Hide();
            auto& mirror = RPGGameData::Instance().AccountData();
            // Lowers the local stack by the amount asked for, without fetching the inventory
            // again, so it runs only in the success callback.
            mirror.ConsumeResource("Material_PowerUpChip_S", count, false);
            std::string paid;
            for (const auto& [code, text] : earned) {
                int amount = 0;
                // The whole text has to be a number that fits an int: "120" is taken, while "12a"
                // stops early and is passed over. One unreadable entry doesn't hold up the others.
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
                if (error != std::errc{} || end != text.data() + text.size())
                    continue;
                mirror.AddVirtualCurrency(CloudInventoryController::KeyToVirtualCurrencyChecker(code), amount, false);
                // Each piece brings its own leading space, which is why the message has none after
                // "for": amounts 30 and 5 with names X and Y read "for 30 X 5 Y."
                paid += fmt::format(" {} {}", amount, CloudInventoryController::KeyToVirtualCurrencyChecker(code));
            }
            MessageBoxPopup::CreateOk("Sold", fmt::format("You sold {} chips for{}.", count, paid), "Ok").Show();
        },
        [loading](const backend::BackendError& error) {
            if (loading)
                loading->Hide();
            MessageBoxPopup::CreateOk("Notice", error.message, "Ok").Show();
        });
}

/// Opens each panel from its button.
class HeroPanelsScreen : public UIListenerHandler {
public:
    // Set at the end of Build. A button whose panel reference is empty does nothing.
    engine::Ref<CardInfoViewer_PowerUpSuccessful> success;
    engine::Ref<CardModelViewer_CharacterInformation> information;
    engine::Ref<engine::Node> fragmentsPage;

protected:
    void OnButtonClick(const std::string& name, const std::string&) override
    {
        auto& account = RPGGameData::Instance().AccountData();
        // One test serves both buttons: the page is switched on if the name is the opening one and
        // off if it is the closing one.
        if ((name == "FragmentsButton" || name == "CloseFragmentsButton") && fragmentsPage)
            fragmentsPage->SetActive(name == "FragmentsButton");
        if (name == "HeroInfoButton" && information) {
            information->Node().SetActive(true);
            information->InitValues(account.inventorySaveData.ownedCharacters.Find("Hero_Aster"));
        }
        if (name == "CloseHeroInfoButton" && information)
            information->Node().SetActive(false);
        if (name == "SellButton") {
            const auto chips = account.inventorySaveData.ownedMaterials.GetSaveableCurrency("Material_PowerUpChip_S");
            // The popup only chooses a count; SellChips looks the stack up again when the choice
            // comes back.
            if (chips)
                MessageSellItemPopup::CreateAndShow(chips, [](int count) { SellChips(count); });
        }
        // Shows the first saved party, whichever one is current.
        if (name == "TeamButton" && !account.partySaveData.savedParties.empty())
            TeamInformationViewer::LoadPartyInfo(
                LoadedParty::FromSaved(*account.partySaveData.savedParties.front(), account), {}, {});
        // Worked out for every tap, and any name but the first two gives Awaken. The value is used
        // only behind the suffix test below, which lets the three result buttons through.
        const auto kind = name == "PowerUpSuccessButton"  ? CardInfoViewer_PowerUpSuccessful::PlayType::PowerUp
                          : name == "RankUpSuccessButton" ? CardInfoViewer_PowerUpSuccessful::PlayType::RankUp
                                                          : CardInfoViewer_PowerUpSuccessful::PlayType::Awaken;
        if (success && name.ends_with("SuccessButton")) {
            auto hero = account.inventorySaveData.ownedCharacters.FindSavableCharacterData("panels-alice");
            // Works on a copy, so the result panel has a before and an after while the account's
            // hero stays as it was. An awakening of 2 is shown going to 3, and the same pair
            // serves all three kinds of result.
            auto after = std::make_shared<SaveableCharacterData>(*hero);
            after->awaken += 1;
            success->Show(hero, after, kind);
        }
    }
};

class SignIn : public GallerySetUp {
protected:
    engine::Routine Run() override
    {
        co_await SignInAs("drive-panels-player");
        // Enough fragments for one hero and not enough for another, on the backend.
        using HalvernCore::CloudInventoryUtility::CloudInventoryUtility;
        // One entry stands for one fragment. No callback is given; the wait further down notices
        // the arrival from the local stack instead.
        CloudInventoryUtility::AddItem(std::vector<std::string>(50, "Fragment_Ember"), {});
        CloudInventoryUtility::AddItem(std::vector<std::string>(12, "Fragment_Tarn"), {});
        using tavorin::protocol::functions::AddItemData;
        using tavorin::protocol::functions::AddItemDataArguments;
        const tavorin::protocol::functions::ItemDataEntry blade{
            "Weapon_IronBlade", boost::json::object{{"xpTotalKey", "0"}, {"awakenKey", "0"}}};
        // Two equal entries ask for two separate blades, and nothing here waits for the answer.
        backend::Execute<AddItemData>(AddItemDataArguments::Entries({blade, blade}), false, {}, {});
        // The starting grant brings the inventory caps that a new hero needs room under.
        auto& inventory = canvas->Add<CloudInventoryController>();
        inventory.GrantInitialItems();
        co_await engine::Until([] {
            return !RPGGameData::Instance().AccountData().inventorySaveData.ownedCharacters.ownedCharacters.empty();
        });
        // Fetches the inventory after the starting heroes are in, so that the granted fragments
        // reach the local record.
        inventory.RetrieveCloudInventory();
        // Tests the amount and not just the stack, because an earlier, smaller stack could already
        // be there. The limit matches the 50 requested above; lowering that number alone could
        // leave this wait without an end.
        co_await engine::Until([] {
            const auto stack =
                RPGGameData::Instance().AccountData().inventorySaveData.ownedMaterials.GetSaveableCurrency(
                    "Fragment_Ember");
            return stack && stack->currentValue >= 50;
        });
        // Comes after the retrieval, so the sample heroes are added to the list as the backend has
        // filled it, and before the definitions, so that their ids are included.
        GiveParty();
        // GiveParty doesn't give Hero_Aster, yet the hero information panel shows it, so its
        // definition has to be asked for by name, as do those of the blade and the chips.
        std::vector<std::string> shown{"Weapon_IronBlade", "Material_PowerUpChip_S", "Hero_Aster"};
        co_await LoadDefinitions(OwnedHeroDefinitions(std::move(shown)), this);
        Build();
    }

    void Build()
    {
        engine::Node& root = *canvas;
        engine::Node& column = kit::Column(root, "Buttons", 32);
        engine::ui::RectOf(column).Place({0.5f, 0.5f}, {700, 900});
        kit::PrimaryButton(column, "TeamButton", "Team information", galleryEvents, {640, 132});
        kit::Button(column, "PowerUpSuccessButton", "Power-up result", galleryEvents, kit::ButtonStyle::Secondary,
                    {640, 132});
        kit::Button(column, "RankUpSuccessButton", "Rank-up result", galleryEvents, kit::ButtonStyle::Secondary,
                    {640, 132});
        kit::Button(column, "AwakenSuccessButton", "Awaken result", galleryEvents, kit::ButtonStyle::Secondary,
                    {640, 132});
        kit::Button(column, "HeroInfoButton", "Hero information", galleryEvents, kit::ButtonStyle::Secondary,
                    {640, 132});
        kit::Button(column, "SellButton", "Sell chips", galleryEvents, kit::ButtonStyle::Secondary, {640, 132});
        // One set of recipes feeds both the badge on the button and the card grid, so the two
        // judge the same list of heroes.
        auto recipes = GameDefinitions::Set().All<CompositeMaterialData>();
        engine::Node& fragmentsButton = kit::Button(column, "FragmentsButton", "Call heroes", galleryEvents,
                                                    kit::ButtonStyle::Secondary, {640, 132})
                                            .Node();
        engine::Node& badge = fragmentsButton.AddChild("FragmentBadge");
        // Anchored to the button's top right corner and moved 10 units inwards on both axes.
        engine::ui::RectOf(badge).Place({1, 1}, {44, 44}, {-10, -10});
        kit::Icon(badge, "Dot", "plus", 44);
        auto& notification = fragmentsButton.Add<FragmentAvailableNotification>();
        notification.notificationIcon = engine::Ref<engine::Node>(&badge);
        notification.compositeMaterialDataList = {recipes.begin(), recipes.end()};

        engine::Node& page = kit::Dialog(root, "FragmentsPage", "Call heroes", {960, 640});
        engine::Node& grid = kit::Row(page, "FragmentGrid", 24);
        kit::PreferSize(grid, {860, 360});
        auto& list = grid.Add<DeckBuilderLayout_CharacterFragments>();
        // The name of the card template that the layout is to use, with the grid itself as the
        // cards' parent.
        list.selecteableCardPref = "HeroFragmentCard";
        list.cardParent = engine::Ref<engine::Node>(&grid);
        list.compositeMaterialDataList = {recipes.begin(), recipes.end()};
        kit::Button(page, "CloseFragmentsButton", "Close", galleryEvents, kit::ButtonStyle::Secondary, {400, 120});

        engine::Node& heroInfo = engine::World::Current().Instantiate("HeroInformationPanel", &root);
        // The template must contain a node named "InformationPanel", as the result of the search
        // is dereferenced. The close button goes inside it and so disappears with the panel.
        auto& closeInfo = kit::Button(*heroInfo.Find("InformationPanel"), "CloseHeroInfoButton", "Close", galleryEvents,
                                      kit::ButtonStyle::Secondary, {300, 110});
        engine::ui::RectOf(closeInfo.Node()).Place({0.5f, 0}, {300, 110}, {0, 60}, {0.5f, 0});
        // Hidden until its button is tapped; the screen's reference keeps pointing to the
        // component while the node is inactive.
        heroInfo.SetActive(false);

        auto& screen = root.Add<HeroPanelsScreen>();
        screen.information =
            engine::Ref<CardModelViewer_CharacterInformation>(heroInfo.Get<CardModelViewer_CharacterInformation>());
        // `page` is the node that takes the dialog's contents. Its ancestor two levels up is the
        // one hidden and stored, so opening and closing act on the whole dialog and not just on
        // what was put inside it.
        engine::Node& pageRoot = *page.Parent()->Parent();
        pageRoot.SetActive(false);
        screen.fragmentsPage = engine::Ref<engine::Node>(&pageRoot);
        screen.listenEventIDList = {galleryEvents};
        // Unlike the two panels above, this one is not switched off here; HeroPanelsScreen calls
        // Show on it with the two states of the hero.
        engine::Node& overlay = engine::World::Current().Instantiate("UpgradeSuccessPanel", &root);
        screen.success = engine::Ref<CardInfoViewer_PowerUpSuccessful>(overlay.Get<CardInfoViewer_PowerUpSuccessful>());
    }
};

void BuildHeroPanelsGallery(engine::Scene& scene)
{
    AddGallerySetUp<SignIn>(scene);
}

} // namespace

void RegisterHeroPanelsGallery()
{
    engine::RegisterScene("HeroPanelsGallery", BuildHeroPanelsGallery);
}

namespace {
const GalleryRegistration heroPanelsGallery(RegisterHeroPanelsGallery);
} // namespace

} // namespace drive

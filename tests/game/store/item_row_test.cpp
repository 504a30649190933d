/*
 * Checks how store rows, section headers and offers turn prices, icons and purchase limits into
 * what the player sees. The nodes are built by hand, without a backend or a scene file. Row
 * supplies a wired ItemInfo, and the tables of cases build a new one each time so that no state
 * leaks from one case to the next. The last test joins the parts: an offer fills a row and a
 * header in one call, and both are read back.
 */
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/store/buy_button_offer.h"
#include "game/store/display_info.h"
#include "game/store/item_info.h"
#include "game/store/store_records.h"
#include "game/store/training_center_buy_button.h"

#include <gtest/gtest.h>

namespace {

namespace ui = engine::ui;

// An ItemInfo with its texts and images on child nodes. The world is a member, so the nodes that
// info points to live as long as the Row.
struct Row {
    engine::World world;
    ItemInfo* info = nullptr;

    Row()
    {
        // All fields are wired while the build scope is open. purchaseButton is not among them:
        // the row is expected to take the button from its own node, which the first test checks.
        engine::World::BuildScope scope;
        auto& node = world.CreateNode("Row");
        node.Add<ui::Button>();
        info = &node.Add<ItemInfo>();
        info->itemTitle = &node.AddChild("Title").Add<ui::Text>();
        info->itemDesc = &node.AddChild("Description").Add<ui::Text>();
        info->itemPrice = &node.AddChild("Price").Add<ui::Text>();
        info->itemCurrency = &node.AddChild("Currency").Add<ui::Image>();
        info->buttonImage = &node.AddChild("BuyImage").Add<ui::Image>();
    }
    // Reads the icon's own node, since a row without an icon hides that node and stays visible
    // itself.
    bool IconShown() const { return info->itemCurrency->Node().ActiveSelf(); }
    bool PriceShown() const { return info->itemPrice->Node().ActiveSelf(); }
};

} // namespace

TEST(ItemInfo, PriceAndIconFollowTheRowsRules)
{
    const auto gem = engine::render::Textures::Sprite("art/icons/gem");
    struct Case {
        const char* price;
        bool withIcon;
        const char* shownPrice;
        bool iconShown;
    };
    // "0" blanks the text but leaves the icon, "FREE" keeps the word and drops the icon it was
    // given, and "250" without an icon shows the number alone. "1,200" passes through with its
    // comma, so the price is shown as text and not formatted again.
    for (const Case& c : {Case{"0", true, "", true}, Case{"FREE", true, "FREE", false},
                          Case{"250", false, "250", false}, Case{"1,200", true, "1,200", true}}) {
        Row row;
        // No icon is passed as an empty optional, which is what hides the image in the "250" case.
        row.info->SetInfo("Chest of Gold", "5500 Gold.", c.price, c.withIcon ? std::optional(gem) : std::nullopt);
        EXPECT_EQ(row.info->itemTitle->GetText(), "Chest of Gold");
        EXPECT_EQ(row.info->itemDesc->GetText(), "5500 Gold.");
        EXPECT_EQ(row.info->itemPrice->GetText(), c.shownPrice) << c.price;
        EXPECT_EQ(row.IconShown(), c.iconShown) << c.price;
    }
    // The button the row buys with is the one on its own object.
    Row row;
    EXPECT_EQ(row.info->purchaseButton.Get(), row.info->Node().Get<ui::Button>());
}

TEST(ItemInfo, BuyButtonPriceHidesForFreeOffersAndGreysOut)
{
    for (const char* price : {"0", "FREE"}) {
        Row row;
        // Here a free price hides the whole price node while its text is still written, so "0" can
        // be read back. SetInfo differs: it leaves the node's text empty for "0".
        row.info->SetTrainingCenterInfo(price);
        EXPECT_FALSE(row.PriceShown()) << price;
        EXPECT_EQ(row.info->itemPrice->GetText(), price);
    }
    Row row;
    row.info->SetTrainingCenterInfo("100");
    EXPECT_TRUE(row.PriceShown());
    row.info->TurnOffBuyButtonColor();
    EXPECT_FLOAT_EQ(row.info->buttonImage->GetColor().g, 0.5f);
    EXPECT_FALSE(row.info->IsBannerActive());
}

TEST(DisplayInfo, TitleNamesTheStoreAndTheRateButtonAsksTheRecruitPanel)
{
    engine::World world;
    auto& node = world.CreateNode("Section");
    auto& header = node.Add<DisplayInfo>();
    header.itemTitle = &node.AddChild("Title").Add<ui::Text>();
    auto& limits = node.AddChild("Limit");
    // Hidden at first, so that finding it active later proves SetLimitPurchase showed it.
    limits.SetActive(false);
    header.limitContainer = &limits;
    header.timeType = &limits.AddChild("Period").Add<ui::Text>();
    header.currentPurchaseCount = &limits.AddChild("Count").Add<ui::Text>();
    header.limitCount = &limits.AddChild("Max").Add<ui::Text>();
    auto& rateNode = node.AddChild("Rates");
    // The rate listeners are handed a RectTransform along with the name, so the button's node is
    // given one.
    rateNode.Add<ui::RectTransform>();
    auto& rates = rateNode.Add<ui::Button>();
    auto& built = world.CreateNode("Built");
    DisplayInfo* wired = nullptr;
    {
        // This second header gets its button before the scope closes, so the field is set by the
        // time the component starts up. The first header has no rate button and serves the title
        // and limit checks.
        engine::World::BuildScope scope;
        wired = &built.Add<DisplayInfo>();
        wired->probabilityUIButton = &rates;
    }
    DisplayInfo& early = *wired;
    // A click with no recruitment panel listening does nothing.
    rates.Click();

    header.itemTitle->SetText("Template");
    // SetShopName leaves the visible title alone, so "Template" stays; SetTitle changes both the
    // title and the stored name.
    header.SetShopName("Hero Recruit");
    EXPECT_EQ(header.itemTitle->GetText(), "Template");
    header.SetTitle("Gear Recruit");
    EXPECT_EQ(header.shopName, "Gear Recruit");
    EXPECT_EQ(header.itemTitle->GetText(), "Gear Recruit");

    header.SetLimitPurchase("Daily", "1", "3");
    EXPECT_TRUE(limits.ActiveSelf());
    EXPECT_EQ(header.currentPurchaseCount->GetText(), "1");
    EXPECT_EQ(header.limitCount->GetText(), "3");

    std::string asked;
    DisplayInfo::OnShowProbability->Add(&built, [&](ui::RectTransform&, const std::string& name) { asked = name; });
    // The title is set after the button was wired and the listener added, so the click has to read
    // the name at that moment and not a copy taken earlier.
    early.SetTitle("Hero Recruit");
    rates.Click();
    EXPECT_EQ(asked, "Hero Recruit");
    early.SetActiveProbabilityButton(false);
    EXPECT_FALSE(rateNode.ActiveSelf());
}

TEST(BuyButtonOffer, FillsTheButtonAndTheDisplaysLimitAsEveryStoreDisplayDoes)
{
    // "RM" is listed with an empty path: the currency is known but has no picture, and the offer
    // then moves the display name into the title.
    const std::vector<CurrencyIcon> icons{{"GM", "art/icons/gem"}, {"RM", ""}};
    using Limit = HalvernCore::Models::Result::LimitInfo;
    // The two limits differ only in the tally: 0 of 1 still leaves a pull, 1 of 1 leaves none.
    const Limit open{"Gacha_Hero_Free", "Daily", 0, 1};
    const Limit spent{"Gacha_Hero_Free", "Daily", 1, 1};
    struct Case {
        StorePanel::Price price;
        const Limit* limit;
        bool premium;
        const char* title;
        const char* description;
        bool priceShown;
        bool iconShown;
        bool pressable;
    };
    for (const Case& c : {
             // A currency with an icon keeps the description as the title, beside its price.
             Case{{"900", "GM"}, nullptr, true, "Ten pulls.", "", true, true, true},
             // No icon (real money): the display name heads the description, and no icon shows.
             Case{{"USD 3", "RM"}, nullptr, false, "Hero Recruit x10", "Ten pulls.", true, false, true},
             // The free pull shows neither price nor icon; its limit shows on the display.
             Case{{"0", "RM"}, &open, false, "Hero Recruit x10", "Ten pulls.", false, false, true},
             // Sold out only when the tally reaches the limit: shown, but it cannot be pressed.
             Case{{"0", "RM"}, &spent, false, "Hero Recruit x10", "Ten pulls.", false, false, false},
         }) {
        Row row;
        engine::World::BuildScope scope;
        auto& look = row.info->Node().Add<TrainingCenterBuyButton>();
        look.buttonShine = &row.info->Node().AddChild("Shine");
        auto& header = row.world.CreateNode("Display").Add<DisplayInfo>();
        header.limitContainer = &header.Node().AddChild("Limit");
        // Starts hidden, so a case without a limit also shows that Fill does not switch it on.
        header.limitContainer->SetActive(false);
        header.timeType = &header.Node().AddChild("Period").Add<ui::Text>();
        header.currentPurchaseCount = &header.Node().AddChild("Current").Add<ui::Text>();
        header.limitCount = &header.Node().AddChild("Max").Add<ui::Text>();
        HalvernCore::HVPlayFab::CatalogItem item;
        item.ItemId = "Gacha_Hero_Multi";
        item.DisplayName = "Hero Recruit x10";
        item.Description = "Ten pulls.";
        const BuyButtonOffer offer{item, c.price, c.limit, c.premium};
        // The return value tells whether the offer has a limit, which matches whether the header's
        // limit block is shown.
        EXPECT_EQ(offer.Fill(*row.info, &header, icons), c.limit != nullptr);
        const std::string name = c.price.text + (c.limit ? " limited" : "");
        EXPECT_EQ(row.info->itemTitle->GetText(), c.title) << name;
        EXPECT_EQ(row.info->itemDesc->GetText(), c.description) << name;
        EXPECT_EQ(row.PriceShown(), c.priceShown) << name;
        EXPECT_EQ(row.IconShown(), c.iconShown) << name;
        // A reached limit blocks the press but hides nothing else: the open and the spent case
        // expect the same title, description, price and icon.
        EXPECT_EQ(row.info->purchaseButton->Interactable(), c.pressable) << name;
        // The shine follows the flag passed to the offer. The first case has it on although its
        // description, "Ten pulls.", says nothing of a lower price.
        EXPECT_EQ(look.buttonShine->ActiveSelf(), c.premium) << name;
        EXPECT_EQ(header.limitContainer->ActiveSelf(), c.limit != nullptr) << name;
        if (c.limit) {
            // Joins period, tally and maximum into one string, so the open limit reads "Daily 0/1"
            // and the spent one "Daily 1/1".
            EXPECT_EQ(header.timeType->GetText() + " " + header.currentPurchaseCount->GetText() + "/" +
                          header.limitCount->GetText(),
                      "Daily " + std::to_string(c.limit->CurrentTally) + "/1");
        }
    }
    // Judged from the description text alone: both sentences speak of ten recruitments, but only
    // the one that promises a lower price counts.
    EXPECT_TRUE(BuyButtonOffer::IsPremium("10 recruitments for the price of 9."));
    EXPECT_FALSE(BuyButtonOffer::IsPremium("Ten recruitments."));
}

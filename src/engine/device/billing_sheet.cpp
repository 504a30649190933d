#include "engine/device/billing_sheet.h"

#include "engine/device/sheet_parts.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::device {

namespace {

ui::Button& SheetButton(Node& parent, std::string name, std::string text, float y, Color color, Color ink)
{
    Node& node = sheet::Box(parent, std::move(name), {0.5f, 0}, {880, 130}, {0, y}, color);
    sheet::Words(node, "Label", std::move(text), 46, ink);
    return node.Add<ui::Button>();
}

} // namespace

BillingSheet& BillingSheet::Open(const std::string& title, const std::string& price,
                                 std::function<void(SheetAnswer)> onAnswer)
{
    // The backdrop takes every touch, so nothing of the game can be pressed while the store asks.
    engine::Node& root = sheet::Root("BillingSheet", Color{0, 0, 0, 0.6f});

    // A sheet that rises from the bottom edge, in the platform's own plain look rather than the game's.
    const Color paper{0.97f, 0.97f, 0.98f, 1};
    const Color ink{0.1f, 0.1f, 0.12f, 1};
    const Color grey{0.45f, 0.45f, 0.5f, 1};
    engine::Node& sheet = sheet::Box(root, "Sheet", {0.5f, 0}, {1080, 1040}, {0, 0}, paper);
    ui::RectOf(sheet).Place({0.5f, 0}, {1080, 1040}, {0, 0}, {0.5f, 0});

    engine::Node& store = sheet.AddChild("StoreName");
    ui::RectOf(store).Place({0.5f, 1}, {960, 90}, {0, -70});
    sheet::Words(store, "Text", "Test Store", 40, grey);
    engine::Node& product = sheet.AddChild("ProductTitle");
    ui::RectOf(product).Place({0.5f, 1}, {960, 100}, {0, -170});
    sheet::Words(product, "Text", title, 54, ink);
    engine::Node& cost = sheet.AddChild("ProductPrice");
    ui::RectOf(cost).Place({0.5f, 1}, {960, 90}, {0, -260});
    sheet::Words(cost, "Text", price, 50, ink);
    engine::Node& note = sheet.AddChild("TestNote");
    ui::RectOf(note).Place({0.5f, 1}, {960, 80}, {0, -340});
    sheet::Words(note, "Text", "No money is charged in the test store.", 34, grey);

    auto& self = root.Add<BillingSheet>();
    self.onAnswer = std::move(onAnswer);
    SheetButton(sheet, "ConfirmPurchaseButton", "Buy", 400, Color{0.16f, 0.45f, 0.9f, 1}, Color{1, 1, 1, 1})
        .onClick.Add(&self, &BillingSheet::Confirm);
    SheetButton(sheet, "DeclinePaymentButton", "Decline the card (test)", 250, Color{0.88f, 0.88f, 0.9f, 1}, ink)
        .onClick.Add(&self, &BillingSheet::Decline);
    SheetButton(sheet, "CancelPurchaseButton", "Cancel", 100, Color{0.88f, 0.88f, 0.9f, 1}, ink)
        .onClick.Add(&self, &BillingSheet::Cancel);
    return self;
}

void BillingSheet::End(SheetAnswer answer)
{
    if (ended)
        return;
    ended = true;
    auto callback = std::move(onAnswer);
    Node().Destroy();
    if (callback)
        callback(answer);
}

} // namespace engine::device

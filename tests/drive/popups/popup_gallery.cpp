/*
 * Builds a column of nine buttons, each opening a different popup with sample content, and a
 * status line below for what was answered. A button calls a member function of one shared
 * controller, which creates the popup and gives most of them a callback; the callback ends in
 * Report, which writes the status line. Popups and controller are not tied to the same lifetime,
 * so callbacks hold a Ref to the controller and test it before use. The tooltip and the toast
 * report nothing.
 */
#include "drive/popups/popup_gallery.h"

#include "drive/gallery_registry.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_view/droppable_item.h"
#include "game/core/popups/message_box_popup.h"
#include "game/core/popups/message_buy_item_popup.h"
#include "game/core/popups/message_tooltip_popup.h"
#include "game/core/popups/notification_text.h"
#include "game/core/popups/popup_screen.h"
#include "game/data/definitions/game_definitions.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"

#include <fmt/format.h>

namespace drive {
namespace {

namespace ui = engine::ui;
using engine::Node;
using ButtonType = MessageBoxPopup::ButtonType;
using Brelvik::Tavorin::Popup::PopupScreen;

// None leaves the switch by its break and shares the final return with any value outside the
// enumeration. There is no default case, so a compiler can warn when a new type is not listed.
const char* AnswerName(ButtonType type)
{
    switch (type) {
    case ButtonType::Yes_Ok:
        return "Yes/Ok";
    case ButtonType::No:
        return "No";
    case ButtonType::Cancel:
        return "Cancel";
    case ButtonType::Loading:
        return "Loading";
    case ButtonType::None:
        break;
    }
    return "None";
}

/// Opens each popup from a button and writes the last answer into a status line.
class PopupGalleryController : public engine::Component {
public:
    // Both references are set by BuildPopupGallery, the status last of all. Report uses the status
    // unchecked, so no button may be pressed before the build is complete.
    engine::Ref<ui::Text> status;
    engine::Ref<engine::Node> canvas;

    void Report(std::string text) { status->SetText(std::move(text)); }

    void OpenOk()
    {
        MessageBoxPopup::CreateOk("Reward", "You received 300 gems for clearing the region.", "Ok")
            .AddIcon(engine::render::Textures::Sprite("art/icons/gem"), "x300", false)
            .AddCallbacks(nullptr, Answer(), nullptr)
            .Show();
    }
    void OpenLoot()
    {
        // Resolve below looks the ids up in the loaded set, so the definitions have to be there
        // first. The check avoids loading them again on each press.
        if (!GameDefinitions::Loaded())
            GameDefinitions::Load();
        auto& box = MessageBoxPopup::CreateOk("Chest Opened", "The chest held:", "Ok");
        for (const auto& [id, amount] : {std::pair{"Gold", 12500}, std::pair{"Gems", 40}}) {
            // A new item for each pass, so nothing from the gold stack carries over to the gems.
            // The reference starts as a bare id and is resolved before the item goes to the box.
            Droppable_StackableItem item;
            item.rpgObjectData = engine::assets::DefinitionRef<RPGObjectData>(id);
            item.rpgObjectData.Resolve(GameDefinitions::Set());
            item.currentStackableValue = amount;
            box.AddStackableDropppedItem(item);
        }
        box.AddCallbacks(nullptr, Answer(), nullptr).Show();
    }
    void OpenYesNo()
    {
        MessageBoxPopup::CreateYesNo("Leave Battle?", "Your party keeps no rewards if it leaves now.", "Yes", "No")
            .AddCallbacks(nullptr, Answer(), nullptr)
            .Show();
    }
    void OpenYesNoCancel()
    {
        auto& box = MessageBoxPopup::CreateYesNoCanel("Upgrade Forge", "Spend 1,200 gold to upgrade the forge?", "Yes",
                                                      "No", "Cancel");
        box.SetLevelProgression(3, 4);
        box.SetTimeValue("Time: 01:30:00");
        box.AddCallbacks(nullptr, Answer(), nullptr).Show();
    }
    void OpenLoading()
    {
        auto& box = MessageBoxPopup::CreateLoading("Please Wait", "Talking to the server...");
        box.AddCallbacks(nullptr, Answer(), nullptr);
        box.Show();
        // HideDelay receives a function that makes the routine, not a running one. Wait lasts two
        // seconds, which stands in for the server's reply. The controller starts the routine, so
        // the press itself returns without waiting.
        StartRoutine(box.HideDelay([] { return Wait(); }));
    }
    void OpenBuy()
    {
        MessageBuyItemPopup::CreateAndShow(
            1500, engine::render::Textures::Sprite("art/icons/energy"),
            [ref = engine::Ref<PopupGalleryController>(this)](int count) {
                // The purchase is only reported: no currency is taken and no energy is given.
                if (ref)
                    ref->Report(fmt::format("Bought {}", count));
            },
            1, 10, "Energy Pack");
    }
    void OpenTooltip() { MessageTooltipPopup::Create("Gems buy energy, heroes and building rushes.").Show(); }
    void OpenToast() { Brelvik::Tavorin::NotificationText::Display(*canvas, "Friend request sent"); }
    void OpenScreen()
    {
        PopupScreen::Config config;
        config.header = "Connection Lost";
        config.message = "The server could not be reached. Check the network and try again.";
        // Makes one callback per button, each with its own text. Only the pointer is captured, so
        // the text must outlive the screen, as the string literals passed here do.
        auto answer = [ref = engine::Ref<PopupGalleryController>(this)](const char* text) {
            return [ref, text] {
                if (ref)
                    ref->Report(text);
                // Outside the check on purpose of order: the screen is hidden after the report,
                // and also when the controller is gone.
                PopupScreen::Hide();
            };
        };
        PopupScreen::Display(
            config, {{std::nullopt, "Retry", answer("Screen: Retry")}, {std::nullopt, "Back", answer("Screen: Back")}});
    }

private:
    // Makes a fresh callback for each box that shares this way of reporting. A press on No, for
    // example, arrives as ButtonType::No and shows "Answer: No".
    std::function<void(ButtonType)> Answer()
    {
        return [ref = engine::Ref<PopupGalleryController>(this)](ButtonType type) {
            if (ref)
                ref->Report(fmt::format("Answer: {}", AnswerName(type)));
        };
    }
    // Static, so the waiting routine does not depend on the controller object.
    static engine::Routine Wait() { co_await engine::Seconds{2}; }
};

void BuildPopupGallery(engine::Scene& scene)
{
    Node& canvas = kit::ScreenCanvas(scene, "Canvas");
    kit::Backdrop(canvas, "art/backgrounds/menu");
    auto& controller = canvas.Add<PopupGalleryController>();
    controller.canvas = &canvas;
    auto& title = kit::Label(canvas, "Title", "Popups", kit::TextStyle::Title);
    ui::RectOf(title.Node()).Place({0.5f, 1}, {900, 140}, {0, -90}, {0.5f, 1});

    Node& column = kit::Column(canvas, "Buttons", theme::space::normal, 0);
    ui::RectOf(column).Stretch(60, 300, 60, 280);
    using Open = void (PopupGalleryController::*)();
    // The order here is the order in the column and also fixes the node names: "Ok Box" becomes
    // Open0 and "Popup Screen" Open8. An entry put in the middle renames all those after it, which
    // matters to anything that finds a button by name.
    const std::pair<const char*, Open> entries[] = {
        {"Ok Box", &PopupGalleryController::OpenOk},
        {"Loot Box", &PopupGalleryController::OpenLoot},
        {"Yes No Box", &PopupGalleryController::OpenYesNo},
        {"Upgrade Box", &PopupGalleryController::OpenYesNoCancel},
        {"Loading Box", &PopupGalleryController::OpenLoading},
        {"Buy Item", &PopupGalleryController::OpenBuy},
        {"Tooltip", &PopupGalleryController::OpenTooltip},
        {"Toast", &PopupGalleryController::OpenToast},
        {"Popup Screen", &PopupGalleryController::OpenScreen},
    };
    int index = 0;
    for (const auto& [text, open] : entries) {
        auto& button = kit::Button(column, fmt::format("Open{}", index++), text, kit::ButtonStyle::Plain, {640, 116});
        // Binds the button to the controller and the member function from the table, so a new
        // popup needs just a method and an entry.
        button.onClick.Add(&controller, open);
    }
    auto& status = kit::Label(canvas, "Status", "Tap a button", kit::TextStyle::Small);
    ui::RectOf(status.Node()).Place({0.5f, 0}, {900, 80}, {0, 160}, {0.5f, 0});
    controller.status = &status;
}

} // namespace

void RegisterPopupGallery()
{
    engine::RegisterScene("PopupGallery", BuildPopupGallery);
}

namespace {
const GalleryRegistration popupGallery(RegisterPopupGallery);
} // namespace

} // namespace drive

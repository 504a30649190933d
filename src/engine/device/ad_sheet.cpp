/*
 * Builds the ad overlay from plain boxes and texts, counts down in unscaled time and reports how
 * it ended through one callback. Open wires the nodes, the component and the close button
 * together; after that either Update, when the time is up, or Close, on a tap, reaches End. End is
 * the single way out: it destroys the sheet's root node and then calls back.
 */
#include "engine/device/ad_sheet.h"

#include "engine/device/sheet_parts.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <cmath>
#include <fmt/format.h>

namespace engine::device {

AdSheet& AdSheet::Open(float seconds, std::function<void(ShowResult)> onEnd)
{
    // The backdrop takes every touch, so the game underneath cannot be played while the ad runs.
    engine::Node& root = sheet::Root("AdSheet", Color{0.02f, 0.02f, 0.05f, 0.94f});

    engine::Node& card = sheet::Box(root, "AdCard", {0.5f, 0.5f}, {860, 1180}, {0, 0}, Color{0.95f, 0.93f, 0.88f, 1});
    engine::Node& banner = sheet::Box(card, "AdBanner", {0.5f, 1}, {860, 120}, {0, 0}, Color{0.85f, 0.35f, 0.2f, 1});
    ui::RectOf(banner).Place({0.5f, 1}, {860, 120}, {0, 0}, {0.5f, 1});
    sheet::Words(banner, "AdLabel", "Advertisement", 48, Color{1, 1, 1, 1});
    engine::Node& art = sheet::Box(card, "AdArt", {0.5f, 0.5f}, {640, 480}, {0, 170}, Color{0.3f, 0.55f, 0.8f, 1});
    sheet::Box(art, "Sun", {0.75f, 0.75f}, {150, 150}, {0, 0}, Color{1, 0.85f, 0.3f, 1});
    engine::Node& hill = sheet::Box(art, "Hill", {0.5f, 0}, {640, 170}, {0, 0}, Color{0.3f, 0.65f, 0.35f, 1});
    ui::RectOf(hill).Place({0.5f, 0}, {640, 170}, {0, 0}, {0.5f, 0});
    engine::Node& pitch = card.AddChild("AdPitch");
    ui::RectOf(pitch).Place({0.5f, 0}, {760, 200}, {0, 290});
    sheet::Words(pitch, "AdText", "A sample advertisement.\nWatch to the end to earn your reward.", 40,
                 Color{0.15f, 0.12f, 0.1f, 1});
    engine::Node& timer = card.AddChild("AdCountdown");
    ui::RectOf(timer).Place({0.5f, 0}, {760, 100}, {0, 110});

    engine::Node& close =
        sheet::Box(root, "CloseAdButton", {1, 1}, {120, 120}, {-90, -90}, Color{0.12f, 0.12f, 0.14f, 1});
    sheet::Words(close, "Cross", "X", 64, Color{1, 1, 1, 1});

    auto& sheet = root.Add<AdSheet>();
    sheet.seconds = seconds;
    sheet.onEnd = std::move(onEnd);
    sheet.countdown = &sheet::Words(timer, "Text", "", 40, Color{0.15f, 0.12f, 0.1f, 1});
    auto& button = close.Add<ui::Button>();
    button.onClick.Add(&sheet, &AdSheet::Close);
    // Fills the countdown before the first regular update. This call already counts the current
    // frame's delta, so a length no longer than that ends the sheet and runs onEnd before Open
    // returns.
    sheet.Update();
    return sheet;
}

void AdSheet::Update()
{
    if (ended)
        return;
    elapsed += World::Current().Clock().UnscaledDeltaTime();
    if (elapsed >= seconds) {
        End(ShowResult::Finished);
        return;
    }
    // Rounded up, so 5 seconds with 0.3 elapsed still reads 5, and the last part of a second reads
    // 1, not 0.
    if (auto* text = countdown.Get())
        text->SetText(fmt::format("Reward in {} s", static_cast<int>(std::ceil(seconds - elapsed))));
}

void AdSheet::Close()
{
    End(ShowResult::Skipped);
}

void AdSheet::End(ShowResult result)
{
    if (ended)
        return;
    // Set before anything else, so a tap and a timeout in the same frame give one result.
    ended = true;
    // Moved into a local so that the call below needs no member of a component whose node is
    // already being destroyed.
    auto callback = std::move(onEnd);
    Node().Destroy();
    if (callback)
        callback(result);
}

} // namespace engine::device

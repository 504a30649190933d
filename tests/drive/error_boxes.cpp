/*
 * Finds known error texts visible on screen and pairs each with the box it stands in. The scan
 * walks the active nodes of every scene, then climbs from a matching label to its enclosing box.
 * Results compare by box, showing and text.
 */
#include "drive/error_boxes.h"

#include "drive/targets.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/popups/popup_box.h"
#include "game/core/popups/popup_screen.h"

#include <algorithm>

namespace drive {
namespace {

template <class F> void WalkActive(engine::Node& node, F& f)
{
    // An inactive node ends the descent, so its whole subtree is skipped.
    if (!node.ActiveInHierarchy())
        return;
    f(node);
    for (const auto& child : node.Children())
        WalkActive(*child, f);
}

} // namespace

bool BoxShowing::operator==(const BoxShowing& other) const
{
    return box.Get() == other.box.Get() && showing == other.showing && text == other.text;
}

BoxShowing BoxOf(engine::Node& node, std::string text)
{
    engine::Node* box = &node;
    for (engine::Node* n = &node; n; n = n->Parent()) {
        box = n;
        if (const auto* popup = n->Get<PopupBox>())
            return {n, popup->Showing(), std::move(text)};
        if (n->Get<Brelvik::Tavorin::Popup::PopupScreen>())
            break;
    }
    // Popup screens and plain roots have no showing count: shown again with the same text, they
    // compare equal.
    return {box, 0, std::move(text)};
}

std::vector<BoxShowing> ErrorBoxesShown(engine::World& world, const std::vector<std::string>& errorTexts)
{
    std::vector<BoxShowing> out;
    auto look = [&](engine::Node& n) {
        const auto* t = n.Get<engine::ui::Text>();
        if (!t || !t->IsActiveAndEnabled())
            return;
        const std::string& shown = t->VisibleText();
        const auto said = std::ranges::find_if(errorTexts, [&](const std::string& error) {
            // An empty error would match every label at position 0.
            return !error.empty() && shown.find(error) != std::string::npos;
        });
        if (said == errorTexts.end() || !IsVisible(n))
            return;
        // Keeps the matched error, not the whole label, so two labels in one box with the same
        // error give one entry.
        BoxShowing box = BoxOf(n, *said);
        if (std::ranges::find(out, box) == out.end())
            out.push_back(std::move(box));
    };
    for (const auto& scene : world.Scenes())
        for (const auto& root : scene->Roots())
            WalkActive(*root, look);
    return out;
}

} // namespace drive

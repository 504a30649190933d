/*
 * Pins one edge of a RectTransform to a neighbour by rewriting a single offset component. Awake
 * finds the element's own rect when none was set, OnEnable lays out, and Update repeats the layout
 * when the neighbour's active state changes.
 */
#include "game/core/animation/anchor_chain.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/core/utilities/core_extensions.h"

#include <fmt/format.h>

namespace Brelvik::Tavorin {

void AnchorChain::Awake()
{
    if (!rectTransform)
        rectTransform = engine::Ref<engine::ui::RectTransform>(&engine::ui::RectOf(Node()));
}

glm::vec2 AnchorChain::OffsetMin() const
{
    return rectTransform ? rectTransform->OffsetMin() : glm::vec2(0);
}

void AnchorChain::SetOffsetMin(glm::vec2 value)
{
    if (rectTransform)
        rectTransform->SetOffsetMin(value);
}

glm::vec2 AnchorChain::OffsetMax() const
{
    return rectTransform ? rectTransform->OffsetMax() : glm::vec2(0);
}

void AnchorChain::SetOffsetMax(glm::vec2 value)
{
    if (rectTransform)
        rectTransform->SetOffsetMax(value);
}

void AnchorChain::RefreshLayout()
{
    if (!chainLink || !rectTransform)
        return;
    const engine::ui::RectTransform& link = *chainLink;
    const bool active = link.Node().ActiveSelf();
    // Remembered for Update, which compares against it to notice a change.
    chainLinkWasActive = active;
    const glm::vec2 size = link.Size();
    glm::vec2 min = OffsetMin();
    glm::vec2 max = OffsetMax();
    switch (direction) {
    case Direction::Left:
        // With offset 10, a link 200 wide and its own left offset at 5, the edge lands at 215;
        // with the link hidden it falls back to 10.
        min.x = offset + (active ? size.x + link.OffsetMin().x : 0);
        break;
    case Direction::Down:
        min.y = offset + (active ? size.y + link.OffsetMin().y : 0);
        break;
    case Direction::Right:
        // Max offsets count inwards as negative, hence the flipped signs: offset 10, width 200 and
        // a link offset of -5 give -215.
        max.x = -offset + (active ? -size.x + link.OffsetMax().x : 0);
        break;
    case Direction::Up:
        max.y = -offset + (active ? -size.y + link.OffsetMax().y : 0);
        break;
    }
    SetOffsetMin(min);
    SetOffsetMax(max);
}

void AnchorChain::Update()
{
    if (!refreshOnUpdate || !chainLink)
        return;
    // Only showing or hiding triggers a layout; a neighbour that merely moves or resizes needs a
    // RefreshLayout call.
    if (chainLink->Node().ActiveSelf() != chainLinkWasActive)
        RefreshLayout();
}

void AnchorChain::Test() const
{
    const glm::vec2 min = OffsetMin();
    const glm::vec2 max = OffsetMax();
    Brelvik::CoreExtensions::Print(fmt::format("({},{}) ({},{})", min.x, min.y, max.x, max.y));
}

} // namespace Brelvik::Tavorin

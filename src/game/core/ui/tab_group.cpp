#include "game/core/ui/tab_group.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace HalvernCore::UI {

void TabButton::SetIsSelected(bool selected)
{
    image->SetSprite(selected ? selectedSprite : unselectedSprite);
}

void TabButton::Awake()
{
    if (!button)
        button = Node().Get<engine::ui::Button>();
    if (!image)
        image = Node().Get<engine::ui::Image>();
}

void TabGroup::Init()
{
    for (const engine::Ref<TabButton>& tab : tabButtons) {
        tab->Button().onClick.Add(this, [this, tab] { OnSelect.Raise(*tab); });
        OnSelect.Add(tab.Get(), [tab](TabButton& selected) { tab->SetIsSelected(&selected == tab.Get()); });
    }
    if (initTab)
        initTab->Button().onClick.Raise();
}

} // namespace HalvernCore::UI

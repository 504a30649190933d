/*
 * Keeps a row of page dots in step with a page count and lights one of them; sizing the row ends
 * by choosing the lit dot.
 */
#include "game/heroes/card_info/indexer.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

void Indexer::InitValues(int indexCount, int selectedIndex)
{
    // Destroyed dots leave first, so the size compared with the wanted count covers live dots
    // alone.
    std::erase_if(indexList, [](const engine::Ref<engine::Node>& dot) { return !dot; });
    const auto wanted = static_cast<std::size_t>(std::max(indexCount, 0));
    while (indexList.size() > wanted) {
        indexList.front()->SetActive(false);
        indexList.front()->Destroy();
        indexList.erase(indexList.begin());
    }
    while (indexList.size() < wanted) {
        auto& dot = engine::World::Current().Instantiate(indexPrefab, &Node());
        dot.SetActive(true);
        indexList.emplace_back(&dot);
    }
    SelectIndex(selectedIndex);
}

// An index outside the row leaves each dot dark.
void Indexer::SelectIndex(int index)
{
    for (std::size_t i = 0; i < indexList.size(); ++i)
        if (indexList[i])
            if (auto* on = indexList[i]->Find("On"))
                on->SetActive(static_cast<int>(i) == index);
}

/*
 * Builds and runs the paged popup. PlayPages looks up a page group and passes it to SpawnPages,
 * which loads the texts, makes the popup from its template, chains the caller's callback and only
 * then initialises the PageManager. From there the scroll snap drives everything: each change of
 * column refreshes texts, arrows and dots, and reaching the last page brings up the Ok button.
 * Pressing Ok runs the callback and destroys the popup.
 */
#include "game/tutorials/pages/page_manager.h"

#include "engine/assets/definition_loader.h"
#include "engine/flow/action_factory.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/popups/popup_canvas.h"
#include "game/core/ui/scroll_snap.h"
#include "game/data/definitions/game_definitions.h"

#include <spdlog/spdlog.h>

namespace KTR::Pages {

std::string PageData::GetLocalizedHeader() const
{
    // The term is passed as its own fallback, so a missing translation shows the term itself.
    return engine::Localizer().Get(header, header);
}

std::string PageData::GetLocalizedBody() const
{
    return engine::Localizer().Get(body, body);
}

const PageData* PageDataGroup::GetPageData(int index) const
{
    // With three pages, 0 to 2 give a page while -1 and 3 give null; an empty group gives null for
    // every index.
    return index >= 0 && index < GetPageCount() ? &pages[static_cast<std::size_t>(index)] : nullptr;
}

void PageManager::Initialize(const PageDataGroup* pageDataGroup)
{
    // A second call would add the pages, dots and listeners again.
    if (IsInitialized())
        return;
    if (!pageDataGroup) {
        // Nothing to explain: the popup still closes.
        if (button) {
            button->onClick.Add(this, &PageManager::HandleClickOk);
            button->Node().SetActive(true);
        }
        return;
    }
    // A bare pointer that also marks the popup as initialised; the group has to outlive the popup.
    pageDataGroupRef = pageDataGroup;
    auto& world = engine::World::Current();
    for (const PageData& page : pageDataGroup->pages) {
        // Pages and dots are made in step, one of each per page, so a dot's child index equals its
        // page's index. ShowPage relies on this, which requires a pagination root without other
        // children.
        engine::Node& copy = world.Instantiate(pageTemplate, pagesRoot ? pagesRoot.Get() : &Node());
        if (auto* image = copy.GetInChildren<engine::ui::Image>(true); image && !page.image.Empty())
            image->SetSprite(engine::render::Textures::Sprite(page.image.key));
        world.Instantiate(paginationTemplate, paginationRoot ? paginationRoot.Get() : &Node());
    }
    const int count = pageDataGroup->GetPageCount();
    if (horizontalScrollSnap) {
        horizontalScrollSnap->InitValues(count, 1);
        horizontalScrollSnap->SetScrollSnapActive(count != 1);
        horizontalScrollSnap->SetEnabled(true);
    }
    // Has to follow the loop and InitValues, since it lights one of the dots just made and reads
    // the current column from the snap.
    ShowPage(CurrentPage());
    if (button) {
        button->onClick.Add(this, &PageManager::HandleClickOk);
        // A single page is also the last, so Ok shows at once. With more pages it stays hidden
        // until PageChanged sees the last one.
        button->Node().SetActive(count == 1);
    }
    if (count == 1)
        return;
    if (horizontalScrollSnap)
        horizontalScrollSnap->onColIndexChange.Add(this, &PageManager::PageChanged);
}

int PageManager::CurrentPage() const
{
    return horizontalScrollSnap ? horizontalScrollSnap->CurrentColItem() : 0;
}

void PageManager::ShowPage(int index)
{
    // The index picks the texts only; arrows and dots below go by CurrentPage. Without a page the
    // old texts stay.
    const PageData* page = pageDataGroupRef ? pageDataGroupRef->GetPageData(index) : nullptr;
    if (page) {
        if (header)
            header->SetText(page->GetLocalizedHeader());
        if (text)
            text->SetText(page->GetLocalizedBody());
    }
    const int current = CurrentPage();
    const int count = pageDataGroupRef ? pageDataGroupRef->GetPageCount() : 0;
    // With three pages, page 0 hides the left arrows and shows the right ones (3 != 1), while page
    // 2 does the reverse (3 != 3 is false).
    SetArrows(leftArrows, current != 0);
    SetArrows(rightArrows, count != current + 1);
    // The dot of the page shown is lit.
    if (paginationRoot)
        for (int i = 0; i < paginationRoot->ChildCount(); ++i)
            if (engine::Node* lit = paginationRoot->Child(i).Find("On"))
                lit->SetActive(i == current);
}

void PageManager::PageChanged(int index)
{
    ShowPage(index);
    const int count = pageDataGroupRef ? pageDataGroupRef->GetPageCount() : 0;
    // Never switches the button off, so Ok remains after paging back from the last page.
    if (button && CurrentPage() == count - 1)
        button->Node().SetActive(true);
}

void PageManager::SetArrows(std::vector<engine::Ref<engine::Node>>& arrows, bool on)
{
    for (auto& arrow : arrows)
        if (arrow)
            arrow->SetActive(on);
}

void PageManager::HandleClickOk()
{
    // Runs before Destroy because the callback is a member of this component and must still exist
    // while it is called.
    if (OnFinished)
        OnFinished();
    Node().Destroy();
}

bool PagesUtility::GetLanguageSourceData()
{
    auto& localizer = engine::Localizer();
    if (localizer.HasSource(LanguageSourceAsset))
        return true;
    std::string error;
    if (!localizer.AddSourceFile(LanguageSourceAsset, "pages/pages_localization.json", error)) {
        spdlog::warn("the pages' texts could not be read: {}", error);
        return false;
    }
    return true;
}

PageManager* PagesUtility::SpawnPages(const PageDataGroup* pageDataGroup, std::function<void()> onFinishedCallback)
{
    // The result is ignored: the popup opens even if its texts could not be read.
    GetLanguageSourceData();
    engine::Node& popup = engine::World::Current().Instantiate(templateName, &PopupCanvas::Instance().Node());
    auto* manager = popup.GetInChildren<PageManager>(true);
    // Without a manager nothing could close the popup, so it is removed at once; the callback then
    // never runs.
    if (!manager) {
        popup.Destroy();
        return nullptr;
    }
    if (onFinishedCallback) {
        // Keeps a callback the template's manager may already have and runs it ahead of the
        // caller's.
        auto before = std::move(manager->OnFinished);
        manager->OnFinished = [before = std::move(before), callback = std::move(onFinishedCallback)] {
            if (before)
                before();
            callback();
        };
    }
    manager->Initialize(pageDataGroup);
    return manager;
}

void PlayPages::OnEnter()
{
    const auto* group = GameDefinitions::Set().Find<PageDataGroup>(*pageDataGroup);
    if (!group)
        spdlog::error("{}: no pages \"{}\"", Describe(), *pageDataGroup);
    // The popup can outlast this action, so the callback holds a Ref and checks it instead of
    // capturing a bare this. A missing group still opens a popup, whose Ok sends the event and
    // lets the flow go on.
    const engine::Ref<PlayPages> self(this);
    PagesUtility::SpawnPages(group, [self] {
        if (self)
            self->SendEvent(*self->onFinishedEvent);
    });
}

void RegisterPageActions()
{
    engine::flow::Actions().Add<PlayPages>("PlayPages");
}

} // namespace KTR::Pages

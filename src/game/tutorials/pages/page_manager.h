#pragma once

#include "engine/assets/data_asset.h"
#include "engine/flow/action.h"
#include "engine/scene/component.h"

#include <boost/describe/class.hpp>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace HalvernCore {
class UISmoothScrollSnap;
}

namespace KTR::Pages {

/// One illustrated page: a header and a body (localization terms, the text given standing in for a
/// term the language lacks) and a picture.
struct PageData {
    std::string header;
    std::string body;
    engine::assets::PictureKey image;

    std::string GetLocalizedHeader() const;
    std::string GetLocalizedBody() const;
};
BOOST_DESCRIBE_STRUCT(PageData, (), (header, body, image))

/// The pages one popup explains a feature with.
class PageDataGroup : public engine::assets::DataAsset {
public:
    std::vector<PageData> pages;

    const std::vector<PageData>& GetAllPageData() const { return pages; }
    const PageData* GetPageData(int index) const;
    int GetPageCount() const { return static_cast<int>(pages.size()); }

    BOOST_DESCRIBE_CLASS(PageDataGroup, (engine::assets::DataAsset), (pages), (), ())
};

/// The paged popup: a snapping row of pictures, a dot per page, the current page's header and body,
/// arrows towards the neighbours and an Ok button, shown from the last page on.
class PageManager : public engine::Component {
public:
    engine::Ref<HalvernCore::UISmoothScrollSnap> horizontalScrollSnap;
    engine::Ref<engine::Node> pagesRoot;
    engine::Ref<engine::Node> paginationRoot;
    std::string pageTemplate = "PagesPage";
    std::string paginationTemplate = "PagesDot";
    engine::Ref<engine::ui::Text> header;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Button> button;
    std::vector<engine::Ref<engine::Node>> leftArrows;
    std::vector<engine::Ref<engine::Node>> rightArrows;
    const PageDataGroup* pageDataGroupRef = nullptr;
    std::function<void()> OnFinished;

    bool IsInitialized() const { return pageDataGroupRef != nullptr; }
    void Initialize(const PageDataGroup* pageDataGroup);
    void HandleClickOk();
    /// The page the scroll view stands on.
    int CurrentPage() const;
    void ShowPage(int index);

private:
    void PageChanged(int index);
    void SetArrows(std::vector<engine::Ref<engine::Node>>& arrows, bool on);
};

/// Opens the paged popup from its template.
class PagesUtility {
public:
    static constexpr const char* templateName = "Pages";
    static constexpr const char* LanguageSourceAsset = "PagesLocalizationSource";
    /// The pages' own texts, read once into the localizer beside the language files; false when the
    /// file cannot be read (the terms then show as written).
    static bool GetLanguageSourceData();
    static PageManager* SpawnPages(const PageDataGroup* pageDataGroup, std::function<void()> onFinishedCallback);
};

/// Opens a paged popup and sends `onFinishedEvent` when its Ok is pressed.
class PlayPages final : public engine::flow::Action {
public:
    engine::flow::Field<std::string> pageDataGroup{this, "pageDataGroup"};
    engine::flow::Field<engine::flow::EventName> onFinishedEvent{this, "onFinishedEvent"};

private:
    void OnEnter() override;
};

void RegisterPageActions();

} // namespace KTR::Pages

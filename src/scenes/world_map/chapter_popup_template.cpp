/*
 * Builds the older chapter popup and its level rows as templates, and a screen that shows the
 * popup by itself. The screen's canvas carries a ChapterPopupOpener, which waits for the regions,
 * fills a ChapterData of its own from one of them and initializes an instance of the popup with
 * it. From then on the opener checks the popup on each update and unloads the scene once the popup
 * is inactive.
 */
#include "scenes/world_map/chapter_popup_template.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/region_data.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/world_map/level_select_chapter_popup.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/world_map/map_layout.h"
#include "scenes/world_map/regions_held.h"

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;

// The popup's own event id: its buttons act through their components.
constexpr const char* popupEvents = "chapterPopup";
// Shared by the rect, the preferred size and the panel, so a row keeps the size its parts are
// placed for.
constexpr glm::vec2 rowSize{760, 150};

/// One level: a node marker, its title over the chapter's name, and the play button.
void BuildLevelRow(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, rowSize);
    kit::PreferSize(root, rowSize);
    Node& panel = kit::Panel(root, "Row", rowSize, kit::PanelStyle::Well);
    ui::RectOf(panel).Stretch();
    auto& row = root.Add<LevelSelectLevelPanel>();

    auto& marker = map_layout::Picture(panel, "Marker", "art/world_map/node_open", {110, 110});
    // Anchor and pivot are both at the left middle, so x is a left edge. The marker covers 24 to
    // 134, the texts 140 to 540, and the button starts at 760 - 20 - 160 = 580.
    ui::RectOf(marker.Node()).Place({0, 0.5f}, {110, 110}, {24, 0}, {0, 0.5f});
    auto& title = kit::Label(panel, "LevelTitle", "", kit::TextStyle::Body);
    ui::RectOf(title.Node()).Place({0, 0.5f}, {400, 64}, {140, 22}, {0, 0.5f});
    title.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    auto& subtitle = kit::Label(panel, "LevelSubtitle", "", kit::TextStyle::Small);
    ui::RectOf(subtitle.Node()).Place({0, 0.5f}, {400, 48}, {140, -32}, {0, 0.5f});
    subtitle.SetAlignment(engine::text::HorizontalAlign::Left, engine::text::VerticalAlign::Middle);
    subtitle.SetColor(theme::textMuted);
    auto& play = kit::PrimaryButton(panel, "PlayButton", "Play", popupEvents, {160, 104});
    ui::RectOf(play.Node()).Place({1, 0.5f}, {160, 104}, {-20, 0}, {1, 0.5f});
    row.m_LevelTitle = &title;
    row.m_LevelSubtitle = &subtitle;
    row.m_PlayButton = &play;
}

void BuildChapterPopup(Node& root)
{
    ui::RectOf(root).Stretch();
    Node& content = kit::Dialog(root, "Dialog", "", {900, 1200});
    auto& popup = root.Add<LevelSelectChapterPopup>();
    // The dialog is made with an empty title, and its label is then looked up by name. The result
    // is used unchecked, so the dialog must contain a node called Title.
    popup.m_ChapterTitleName = root.FindDeep("Title")->Get<ui::Text>();
    popup.m_LevelPanelObjRef = levelPanelTemplate;
    popup.m_LevelPanelParent = &kit::ScrollList(content, "Levels", {780, 850}, 15);
    auto& close = kit::Button(content, "CloseButton", "Close", popupEvents, kit::ButtonStyle::Plain, {360, 120});
    popup.m_CloseButton = &close;
}

/// Loads the regions, then opens the older chapter popup on the first campaign region's levels; once the
/// popup is closed its screen goes too.
class ChapterPopupOpener : public RegionsHeld {
protected:
    // Opening waits for this call because Open reads the region list straight away.
    void RegionsReady() override { Open(); }
    void Update() override
    {
        // Until Open has run the reference is empty, which keeps the screen alive while the
        // regions load.
        if (popup && !popup->ActiveSelf())
            Leave();
    }

private:
    void Open()
    {
        const RegionDataMasterList* regions = RPGGameData::Instance().regionDataMasterList;
        // The first region is the prologue's; the campaign's first is the next.
        if (!regions || regions->DataCount() < 2) {
            // With no list or fewer than two regions there is no index 1 to show, so the screen
            // closes itself instead of staying up empty.
            Leave();
            return;
        }
        const RegionData* region = regions->DataList()[1];
        chapter.m_ChapterTitle = region->Subtitle();
        // The region stands in for a chapter: its subtitle becomes the title and its levels become
        // references in the same order.
        std::vector<engine::assets::DefinitionRef<LevelData>> levels;
        for (const LevelData* level : region->LevelDataList())
            levels.push_back(engine::assets::DefinitionRef<LevelData>::To(level));
        chapter.SetLevelDataList(std::move(levels));
        // The popup hangs under the opener's own node, so it goes away with the scene that Leave
        // unloads.
        popup = &engine::World::Current().Instantiate(chapterPopupTemplate, &Node());
        if (auto* list = popup->Get<LevelSelectChapterPopup>())
            list->Initialize(&chapter);
    }
    void Leave() { engine::World::Current().UnloadScene(Node().Scene()); }

    engine::Ref<engine::Node> popup;
    // Handed to the popup by address, so it is a member and outlives the call to Open.
    ChapterData chapter;
};

void BuildChapterPopupScreen(engine::Scene& scene)
{
    // Over the menu and over the debug options that open it, as their demo scenes stand.
    Node& canvas = kit::ScreenCanvas(scene, "ChapterPopupCanvas", 67);
    canvas.Add<ChapterPopupOpener>();
}

} // namespace

void RegisterChapterPopupTemplates()
{
    engine::RegisterTemplate(chapterPopupTemplate, BuildChapterPopup);
    engine::RegisterTemplate(levelPanelTemplate, BuildLevelRow);
    engine::RegisterScene(chapterPopupScreen, BuildChapterPopupScreen);
}

} // namespace scenes

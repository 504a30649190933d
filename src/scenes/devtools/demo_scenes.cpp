/*
 * Builds the core library demo and the test tools scene, with the templates they use, and lists
 * them in the debug console beside the sample inbox and the older screens. Both scenes share one
 * dialog frame, rows of paired buttons and a log well. A button press goes through On to a demo
 * component on the dialog, and what is reported to DebugConsole comes back through DemoLog into
 * the well. The dialogue samples take a longer path: a button plays a dialogue over the test
 * tools, and the action template made for it finds the scene's text field by name.
 * RegisterDemoScenes has to run before the scenes or their templates can be made by name.
 */
#include "scenes/devtools/demo_scenes.h"

#include "engine/animation/animator.h"
#include "engine/assets/definition_loader.h"
#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/scene/pool.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/time_manager.h"
#include "game/core/popups/loading_indicator.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/save/account_data.h"
#include "game/devtools/core_library_demos.h"
#include "game/devtools/debug_console.h"
#include "game/devtools/test_tools.h"
#include "game/tutorials/dialogue/dialogue_data.h"
#include "scenes/heroes/deck_templates.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/theme.h"
#include "scenes/social/inbox_scenes.h"
#include "scenes/world_map/chapter_popup_template.h"
#include "scenes/world_map/older_map_scenes.h"

#include <algorithm>
#include <deque>
#include <fmt/format.h>
#include <functional>
#include <string>

namespace scenes {
namespace {

namespace ui = engine::ui;
using engine::Node;
using engine::Ref;
using engine::text::HorizontalAlign;
using engine::text::VerticalAlign;

constexpr const char* demoScene = "CoreLibraryDemo";
constexpr const char* testToolsScene = "TestTools";
constexpr const char* testPoolRow = "TestToolsPoolRow";
// The dialogue chooses the operation by the template it names.
constexpr const char* sampleAsyncTemplate = "DialogueActionSampleAsync";
constexpr const char* sampleApiTemplate = "DialogueActionSampleApi";
constexpr const char* sampleSpinnerTemplate = "DialogueActionSampleSpinner";
// Names the text field in the test tools and is also the key BuildSampleAction searches by, so
// both uses must stay the same.
constexpr const char* sampleInput = "DialogueActionInput";
constexpr std::string_view events = "coredemo";
// Over the debug options it is opened from.
constexpr int demoOrder = 67;
constexpr float width = 800;
// Two buttons and the gap of 20 between them fill the width: 390 + 20 + 390 = 800.
constexpr glm::vec2 buttonSize{390, 96};
// Sets both the well's height, 4 * 50 + 24 = 224, and the number of labels in it.
constexpr int logLines = 4;

/// Keeps the console's last reports in the demo's well, newest last.
class DemoLog : public engine::Component {
public:
    std::vector<Ref<ui::Text>> lines;

protected:
    // Listening is tied to being enabled, so reports made while the log is disabled are not kept.
    // The removal must name the same object and method as the addition.
    void OnEnable() override { DebugConsole::OnReport().Add(this, &DemoLog::Add); }
    void OnDisable() override { DebugConsole::OnReport().Remove(this, &DemoLog::Add); }

private:
    void Add(const std::string& line)
    {
        // The history is never longer than the labels that show it. With four labels, a fifth
        // report turns A B C D into B C D E; after just two reports the last two labels are set to
        // empty text. With no labels at all, the new report is dropped again at once.
        shown.push_back(line);
        if (shown.size() > lines.size())
            shown.pop_front();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (auto* text = lines[i].Get())
                text->SetText(i < shown.size() ? shown[i] : "");
    }

    std::deque<std::string> shown;
};

ui::Text& Line(Node& parent, std::string name, std::string text, kit::TextStyle style = kit::TextStyle::Small)
{
    // The holder takes the preferred size for the column, and the label sits inside it. Its name
    // is built here, before the name is moved into the label below.
    Node& holder = parent.AddChild(name + "Line");
    kit::PreferSize(holder, {width, 52});
    auto& label = kit::Label(holder, std::move(name), std::move(text), style);
    label.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
    return label;
}

void Heading(Node& parent, std::string text)
{
    // The text doubles as the node's name, so "Clock" gives a label "ClockHeading" inside
    // "ClockHeadingLine".
    Line(parent, text + "Heading", text).SetColor(theme::highlight);
}

/// Two buttons side by side, each running its demo operation.
void Pair(Node& parent, std::string name, std::pair<const char*, std::function<void()>> left,
          std::pair<const char*, std::function<void()>> right)
{
    Node& row = kit::Row(parent, std::move(name), 20);
    kit::PreferSize(row, {width, buttonSize.y});
    // Walks pointers to the two parameters, not copies of them, so that each function can be moved
    // into its button. The pair's text serves as both the button's name and its caption.
    for (auto* side : {&left, &right}) {
        auto& button =
            kit::Button(row, std::string(side->first), side->first, events, kit::ButtonStyle::Secondary, buttonSize);
        button.onClick.Add(&row, std::move(side->second));
    }
}

/// Calls `operation` on the demo while it lives.
template <class Demo> std::function<void()> On(Demo& demo, std::function<void(Demo&)> operation)
{
    // The closure holds a Ref instead of a plain reference, so a press after the demo is gone does
    // nothing. Callers write the demo type out, as in On<CloudDataDemo>, because a lambda is not a
    // std::function and the compiler could not deduce Demo from it.
    return [demo = Ref<Demo>(&demo), operation = std::move(operation)] {
        if (auto* live = demo.Get())
            operation(*live);
    };
}

/// The demo's dialog over the screen, with its close button; returns its content column.
Node& Dialog(engine::Scene& scene, const char* sceneName, std::string title, float tallest = 1760)
{
    // The canvas name is the scene's name plus "Canvas"; PlaySampleDialogue looks up the test
    // tools' canvas by that same rule.
    Node& canvas = kit::ScreenCanvas(scene, std::string(sceneName) + "Canvas", demoOrder);
    // The dialog keeps 160 units of the canvas free but never grows past `tallest`. On a canvas
    // 1920 high the core demo gets 1760 and the test tools 1480.
    const float height = std::min(kit::CanvasSize().y - 160, tallest);
    Node& content = kit::Dialog(canvas, std::string(sceneName) + "Dialog", std::move(title), {width + 120, height});
    // The button belongs to the dialog frame, so the content column does not lay it out among the
    // rows. Its offset of 16 pushes it slightly past the top right corner.
    Node& dialog = *content.Parent();
    auto& close = kit::IconButton(dialog, "CloseButton", "close", events, 112);
    ui::RectOf(close.Node()).Place({1, 1}, {112, 112}, {16, 16}, {1, 1});
    kit::UnloadsScene(close, std::string(sceneName));
    return content;
}

/// The console's last reports, under the demo's buttons.
void LogWell(Node& content)
{
    Node& well = kit::Panel(content, "DemoLog", {width, logLines * 50 + 24}, kit::PanelStyle::Well);
    kit::PreferSize(well, {width, logLines * 50 + 24});
    auto& log = well.Add<DemoLog>();
    for (int i = 0; i < logLines; ++i) {
        auto& line = kit::Label(well, "Log" + std::to_string(i), "", kit::TextStyle::Small);
        // The labels start 12, 62, 112 and 162 units below the top. The last ends at 212, which
        // leaves the same 12 units free at the bottom of the 224.
        ui::RectOf(line.Node()).Place({0, 1}, {width - 40, 50}, {20, -12 - i * 50}, {0, 1});
        line.SetAlignment(HorizontalAlign::Left, VerticalAlign::Middle);
        // A report can be longer than the line, so the text shrinks, down to the theme's least
        // size.
        line.SetShrinkToFit(true, theme::size::least);
        // DemoLog fills the labels in this order, so the first added must be the top one for the
        // newest report to stand last.
        log.lines.emplace_back(&line);
    }
}

// The demo components sit on the dialog and go with it when the scene is unloaded, while the
// content column receives just the rows. The display components are given their labels directly;
// the buttons reach the other components through On.
void BuildDemo(engine::Scene& scene)
{
    Node& content = Dialog(scene, demoScene, "Core library");
    Node& dialog = *content.Parent();

    using HalvernCore::Social::Demo::PlayfabLoginDemo;
    using HalvernCore::TimeManagement::IntervalEvent;
    using HalvernCore::TimeManagement::Demo::TimeManagerDisplay;

    Heading(content, "Login");
    auto& login = dialog.Add<PlayfabLoginDemo>();
    // Both labels start empty and are handed over before the two setters below supply the first
    // values.
    login.playfabId = &Line(content, "PlayerId", "");
    login.deviceId = &Line(content, "DeviceId", "");
    // The login has already happened: the display starts from the session and hears the next ones.
    login.SetPlayfabId("Player " + HalvernCore::Social::PlayfabSessionCore::PlayfabId());
    login.SetDeviceId("Device " + engine::device::DeviceServices::Current().DeviceUniqueIdentifier());

    Heading(content, "Clock");
    auto& interval = dialog.Add<IntervalEvent>();
    auto& clock = dialog.Add<TimeManagerDisplay>();
    // The display works with this one interval component, so the two must be connected before the
    // clock has an interval to show.
    clock.intervalEvent = &interval;
    // The game clock ticks while the energy recharges; until its next tick the lines say what they will show.
    clock.currentTimeTextContainer = &Line(content, "CurrentTime", "Game clock: waiting for its next tick");
    clock.lastEventTimeTextContainer = &Line(content, "LastEventTime", "Last interval: none yet");
    clock.cachedTimeTextContainer = &Line(content, "CachedTime", "Cached interval: none yet");

    Heading(content, "Player and title data");
    auto& data = dialog.Add<CloudDataDemo>();
    Pair(content, "LoadRow",
         {"Load campaign",
          On<CloudDataDemo>(data, [](auto& demo) { demo.LoadPlayerCloudData(AccountData::campaignDataKey); })},
         {"Load several", On<CloudDataDemo>(data, [](auto& demo) {
              // The third key is there to be missing: one request mixes two of the account's keys
              // with one that should have no data.
              demo.LoadPlayerMultipleCloudData({AccountData::accountStatsKey, AccountData::partyDataKey, "noSuchKey"});
          })});
    Pair(content, "TitleRow",
         {"Title data", On<CloudDataDemo>(data, [](auto& demo) { demo.LoadAllInternalCloudData(); })},
         {"Server time", On<CloudDataDemo>(data, [](auto& demo) { demo.GetServerTime(); })});
    Pair(content, "RandomRow",
         {"Random 0-9", On<CloudDataDemo>(data, [](auto& demo) { demo.GetRandomIndex(0, 9, 3); })},
         {"Split a save", On<CloudDataDemo>(data, [](auto& demo) {
              // Here the keys to split by are passed along with the text. Each key matches one
              // property at the top level, an object for "demoFirst" and an array for
              // "demoSecond". "Split by itself" below passes only the text, with an object and a
              // string in it.
              demo.SaveCloudSeparator({"demoFirst", "demoSecond"}, R"({"demoFirst": {"a": 1}, "demoSecond": [2]})");
          })});
    // The player's own id stands in for another player's: the reading is the same.
    Pair(content, "SplitRow",
         {"Split by itself", On<CloudDataDemo>(data,
                                               [](auto& demo) {
                                                   demo.SaveCloudAutomaticSeperator(
                                                       R"({"demoThird": {"b": 3}, "demoFourth": "four"})");
                                               })},
         {"Read the splits", On<CloudDataDemo>(data, [](auto& demo) {
              // Reads keys written by both split buttons, so both have to be pressed before all
              // three can be found. The id is fetched at the press, not when the scene is built,
              // so it belongs to the session of that moment.
              demo.LoadSpecificPlayerMultipleCloudData(HalvernCore::Social::PlayfabSessionCore::PlayfabId(),
                                                       {"demoFirst", "demoThird", "demoFourth"});
          })});

    Heading(content, "Inventory");
    auto& inventory = dialog.Add<CloudInventoryDemo>();
    Pair(content, "InventoryRow",
         {"Get inventory", On<CloudInventoryDemo>(inventory, [](auto& demo) { demo.GetInventory(); })},
         {"Get catalog", On<CloudInventoryDemo>(inventory, [](auto& demo) { demo.GetCatalog(); })});
    // The two buttons use the same currency and amount, so one press of each cancels out.
    Pair(content, "CurrencyRow",
         {"Add 10 gold", On<CloudInventoryDemo>(inventory, [](auto& demo) { demo.AddCurrency("GO", 10); })},
         {"Take 10 gold", On<CloudInventoryDemo>(inventory, [](auto& demo) { demo.SubtractCurrency("GO", 10); })});

    LogWell(content);
}

/// Runs the sample's operation that its dialogue chose, once the dialogue has placed it.
class SampleActionStarter : public engine::Component {
public:
    // Set by BuildSampleAction right after the component is added. Start relies on both fields, so
    // they have to be filled before it runs.
    Ref<HalvernCore::Dialogue::Demo::DialogueActionSample> action;
    bool api = false;

protected:
    void Start() override
    {
        // The Ref covers an action that was destroyed before the start; then neither operation
        // runs.
        if (auto* live = action.Get())
            api ? live->TestApiAction() : live->TestAsyncAction();
    }
};

/// Plays a dialogue of the dialogue action demo over the test tools.
void PlaySampleDialogue(const char* dialogue)
{
    auto& world = engine::World::Current();
    engine::Scene* tools = world.FindScene(testToolsScene);
    Node* canvas = tools ? tools->Find(std::string(testToolsScene) + "Canvas") : nullptr;
    const auto* data = GameDefinitions::Set().Find<HalvernCore::Dialogue::DialogueData>(dialogue);
    // Both lookups are checked before anything is made, so a closed test tools scene or an unknown
    // dialogue name ends here with nothing left behind.
    if (!canvas || !data)
        return;
    // The instance is made under the test tools' canvas, so it is part of that scene. If the
    // template holds no DialogueScreen, the instance could not be started and is destroyed again
    // instead of staying on the canvas.
    Node& made = world.Instantiate(HalvernCore::Dialogue::DialogueLoader::DialogueTemplate(), canvas);
    if (auto* screen = made.GetInChildren<HalvernCore::Dialogue::DialogueScreen>(true))
        screen->Init(data);
    else
        made.Destroy();
}

/// The action a dialogue of the demo waits on; the name it sends is the test tools' field.
void BuildSampleAction(Node& root, bool api)
{
    // Runs each time one of the two action templates is instantiated, not at registration. That is
    // why the scene and its field are looked up here and not captured beforehand.
    ui::RectOf(root).Place({0.5f, 0.5f}, {200, 200});
    auto& action = root.Add<HalvernCore::Dialogue::Demo::DialogueActionSample>();
    action.loadingIndicatorTemplate = sampleSpinnerTemplate;
    action.target = &root;
    // The field lies somewhere below one of the scene's roots, so each root is searched in depth.
    // Without the scene or the field, inputField stays unset and the action is built all the same.
    if (engine::Scene* tools = engine::World::Current().FindScene(testToolsScene))
        for (const auto& top : tools->Roots())
            if (Node* field = top->FindDeep(sampleInput))
                action.inputField = field->Get<ui::InputField>();
    auto& starter = root.Add<SampleActionStarter>();
    // The starter holds the action until Start, because the operation should not begin while the
    // template is still being built.
    starter.action = &action;
    starter.api = api;
}

void BuildSampleSpinner(Node& root)
{
    ui::RectOf(root).Place({0.5f, 0.5f}, {160, 160});
    auto& wheel = kit::Icon(root, "Wheel", "gear", 150);
    // The wheel is decoration and must not catch presses meant for what lies under it.
    wheel.SetRaycastTarget(false);
    // The indicator sits on the root and works on the wheel, which is a child, so the root's own
    // placement is left alone.
    root.Add<HalvernCore::Dialogue::UI::LoadingIndicator>().target = &wheel.Node();
}

void BuildTestTools(engine::Scene& scene)
{
    // As tall as its few tools.
    Node& content = Dialog(scene, testToolsScene, "Test tools", 1480);
    Node& dialog = *content.Parent();
    // These two have no button in the dialog; adding them is all this scene does to put them to
    // work.
    dialog.Add<TimeController>();
    dialog.Add<Brelvik::Tavorin::Testing::AutoLogin>();
    auto& currency = dialog.Add<Brelvik::Tavorin::CurrencyListener>();
    // A pool of two labels to log.
    Node& pooled = dialog.AddChild("TestPool");
    // The pool needs the testPoolRow template, which RegisterDemoScenes registers. The two spawned
    // nodes give "Log the pool" something to list.
    auto& pool = pooled.Add<engine::Pool>("TestPool");
    pool.Spawn(testPoolRow);
    pool.Spawn(testPoolRow);
    auto& logger = dialog.Add<PoolContentsLogger>();
    logger.pool = &pool;

    Heading(content, "Time");
    Line(content, "TimeKeys", "Hold A to slow time, S to speed it; D sets it back");
    Heading(content, "Tools");
    Pair(content, "ToolRow",
         {"Fetch inventory", On<Brelvik::Tavorin::CurrencyListener>(currency, [](auto& listener) { listener.Foo(); })},
         {"Log the pool", On<PoolContentsLogger>(logger, [](auto& tool) { tool.LogContents(); })});
    // The popup is fetched at each press and not captured, so these buttons hold no reference to
    // it. It is a template of its own and not part of this scene.
    Pair(content, "PopupRow", {"Testing popup", [] { TestingPopup::Instance().Node().SetActive(true); }},
         {"Hide the popup", [] { TestingPopup::Instance().Node().SetActive(false); }});
    Pair(content, "WriterRow",
         {"Debug writer",
          [] {
              DebugWriter::Log("The debug writer's file is ready", true);
              DebugConsole::Report("DebugWriter.txt made");
          }},
         {"Time scale",
          [] { DebugConsole::Report(fmt::format("Time scale {}", engine::World::Current().Clock().TimeScale())); }});

    // A pulsing star to re-parent: it keeps its place, and its animation now plays under a plain parent.
    auto& star = kit::Icon(dialog, "ReformatStar", "star", 72);
    // Placed on the dialog, 40 units in from its top left corner, so the column of rows does not
    // move it.
    ui::RectOf(star.Node()).Place({0, 1}, {72, 72}, {40, -40}, {0, 1});
    auto& pulse = star.Node().Add<engine::anim::Animator>();
    pulse.SetController(engine::anim::Controller::Standard("Pulse"));
    // The animator starts switched off, so the star is still until something enables it.
    pulse.SetEnabled(false);
    auto& reformat = dialog.Add<AnimatorReformatTool>();
    // The tool works on a list of nodes; the star is its single entry here.
    reformat.toReformat.emplace_back(&star.Node());
    Pair(content, "ReformatRow",
         {"Reparent star", On<AnimatorReformatTool>(reformat, [](auto& tool) { tool.Run_Reformat(); })},
         {"Start move timer", [] {
              // StartTimer returns false when it could not start, and the log then says why
              // nothing moves.
              if (!SampleStartTimerBasedMovementManager::StartTimer())
                  DebugConsole::Report("The move timer runs in a battle");
          }});

    Heading(content, "Dialogue action");
    // Created under the name BuildSampleAction searches for. Each action looks the field up when
    // it is made, so it finds the one in the scene open at that time.
    auto& name = kit::TextField(content, sampleInput, "A name for the action", {width, 100});
    kit::PreferSize(name.Node(), {width, 100});
    // The names must match dialogue entries in the game definitions; for an unknown name
    // PlaySampleDialogue returns without a message.
    Pair(content, "DialogueRow", {"Async action", [] { PlaySampleDialogue("DemoDialogue_AsyncAction"); }},
         {"API action", [] { PlaySampleDialogue("DemoDialogue_ApiAction"); }});
    LogWell(content);
}

/// A strip over the bottom of every screen, above the demos, until it is hidden.
void BuildTestingPopup(Node& root)
{
    ui::RectOf(root);
    // One above the demos, 67 + 1 = 68, so the strip is drawn over an open demo dialog. The root
    // has a canvas and a scaler of its own because it does not belong to a scene's canvas.
    root.Add<ui::Canvas>().SetSortingOrder(demoOrder + 1);
    kit::ScreenScaler(root);
    root.Add<TestingPopup>();
    Node& strip = kit::Panel(root, "TestingPopupPanel", {width, 140});
    // Anchored to the middle of the bottom edge, the strip covers the heights from 40 to 180.
    ui::RectOf(strip).Place({0.5f, 0}, {width, 140}, {0, 40}, {0.5f, 0});
    auto& text =
        kit::Label(strip, "TestingPopupText", "Testing popup: it stays over every scene", kit::TextStyle::Small);
    ui::RectOf(text.Node()).Stretch(24, 0, 24, 0);
}

} // namespace

void RegisterDemoScenes()
{
    engine::RegisterScene(demoScene, BuildDemo);
    engine::RegisterScene(testToolsScene, BuildTestTools);
    // A bare node with a name is enough, since the pool's contents are logged and not shown.
    engine::RegisterTemplate(testPoolRow, [](Node& root) { root.SetName("PooledLabel"); });
    engine::RegisterTemplate(TestingPopup::TEMPLATE, BuildTestingPopup);
    // Both templates share one builder; the flag decides which operation the starter runs.
    engine::RegisterTemplate(sampleAsyncTemplate, [](Node& root) { BuildSampleAction(root, false); });
    engine::RegisterTemplate(sampleApiTemplate, [](Node& root) { BuildSampleAction(root, true); });
    engine::RegisterTemplate(sampleSpinnerTemplate, BuildSampleSpinner);
    // Makes the handler for one scene. It loads the scene on top of what is open and skips the
    // load if the scene is already there, so pressing twice does not stack two copies. The closure
    // keeps the bare pointer, so the name must live as long as the option; the names passed here
    // are constants.
    auto open = [](const char* name) {
        return [name] {
            auto& world = engine::World::Current();
            if (world.FindScene(name) == nullptr)
                world.LoadScene(name, engine::LoadMode::Additive);
        };
    };
    DebugConsole::AddOptions({"Demo scenes",
                              {DebugOption::Button("CoreLibraryDemo", "Demo scenes", open(demoScene)),
                               DebugOption::Button("TestTools", "Demo scenes", open(testToolsScene)),
                               DebugOption::Button("SampleInbox", "Demo scenes", open(social::sampleInboxScene))}});
}

void RegisterOlderScreenOptions()
{
    // The earlier screens, which no menu opens: each takes the place of the menu, and its own way out
    // returns to it.
    auto replace = [](const char* name) { return [name] { engine::World::Current().LoadScene(name); }; };
    // Most entries go through `replace`, which loads without the additive mode. The chapter popup
    // alone is loaded additively, and so it alone needs the check that it is not open yet.
    DebugConsole::AddOptions(
        {"Older screens",
         {DebugOption::Button("ChapterSelection", "Older screens", replace(chapterSelectScreenName)),
          DebugOption::Button("WorldMap", "Older screens", replace(worldMap3DScreenName)),
          DebugOption::Button("LevelDisplay", "Older screens", replace(levelDisplayScreenName)),
          DebugOption::Button("GuildAllies", "Older screens", replace(guildAlliesScreenName)),
          DebugOption::Button("PartyTapEditor", "Older screens", replace(partyTapEditorScreen)),
          // Over the menu, which it leaves as it was.
          DebugOption::Button("ChapterPopup", "Older screens", [] {
              auto& world = engine::World::Current();
              if (world.FindScene(chapterPopupScreen) == nullptr)
                  world.LoadScene(chapterPopupScreen, engine::LoadMode::Additive);
          })}});
}

} // namespace scenes

/*
 * Opens, fills and closes the base's menus and windows. A building is handed to the access menu,
 * whose buttons ask a confirmation box, collect, or go through the canvas manager to a feature
 * window. The manager keeps one slot per feature window and fills an empty one on demand from a
 * template or a scene. Menus and windows hold tracked references to their building and test them
 * before use. The menu and the upgrade window register for the back key while open, and must
 * unregister and notify the builder manager when they close.
 */
#include "game/base/building_canvas.h"

#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/base/base_builder_manager.h"
#include "game/base/building_info_popup.h"
#include "game/base/building_instance.h"
#include "game/base/building_progress.h"
#include "game/core/popups/popup_box.h"
#include "game/data/definitions/currency_object.h"
#include "game/shell/app_event_listener.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cctype>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace {

// Empty until a canvas runs Awake or Initialize, so callers of Instance() must test for null.
engine::Static<engine::Ref<BuildingCanvasManager>> canvasInstance;

std::string Thousands(int value)
{
    return engine::Format("{0:N0}", value);
}

bool ActiveIn(const engine::Component* component)
{
    // A null component counts as inactive, which lets callers pass empty window slots straight in.
    return component != nullptr && component->Node().ActiveInHierarchy();
}

void SetPicture(engine::ui::Image* image, const engine::assets::PictureKey& key)
{
    // An empty key leaves the current picture in place instead of clearing it; the time rows rely
    // on this.
    if (image && !key.Empty())
        image->SetSprite(engine::render::Textures::Sprite(key.key));
}

// Any box counts: a quantity or shop box over a screen waits for its answer as a message box does.
bool BoxShown()
{
    // The search happens when the key is pressed, so a box created after the listener was
    // registered is found too.
    const auto boxes = engine::World::Current().FindObjectsOfType<PopupBox>(false);
    return std::ranges::any_of(boxes, [](const PopupBox* box) { return box->IsShown(); });
}

} // namespace

// The back key closes the base's open menu or window, once no box over it waits for an answer.
void ListenForBackKey(engine::Component& owner, std::function<void()> close)
{
    auto& events = AppEventListener::Instance();
    // Removing the owner's earlier entry first keeps it to one listener, however often the window
    // is opened or refreshed.
    events.RemovePopupBackButtonEvent(&owner);
    // The handler holds a tracked reference, so a key press after the owner is gone does nothing.
    events.AddPopupBackButtonEvent(&owner, [self = engine::Ref<engine::Component>(&owner), close] {
        if (!self)
            return;
        // While a box is up, the press closes nothing here and the listener is registered anew for
        // a later press. Passing `close` by value matters: the copy outlives the handler that the
        // new registration removes.
        if (BoxShown())
            ListenForBackKey(*self, close);
        else
            close();
    });
}

void StopListeningForBackKey(const engine::Component& owner)
{
    // Entries are keyed by the owner's address, so this must get the same component that was
    // registered.
    AppEventListener::Instance().RemovePopupBackButtonEvent(&owner);
}

namespace {

/// The window a building's definition names for its special function: a template, or a scene.
const std::string& WindowName(const BuildingInstance& building)
{
    // The function returns a reference, so the empty result has to be a static that outlives the
    // call.
    static const std::string none;
    const BuildingObject* definition = building.masterBuildingData();
    return definition ? definition->data.windowTemplate : none;
}

} // namespace

// --- BuildingInfoResource ---

void BuildingInfoResource::Fill(std::string name, std::string count, const engine::assets::PictureKey& picture)
{
    // Labels and picture are each optional, so a row may be built without some of them.
    if (_resourceName)
        _resourceName->SetText(std::move(name));
    if (_resourceCount)
        _resourceCount->SetText(std::move(count));
    SetPicture(_resourceSprite.Get(), picture);
}

void BuildingInfoResource::Initialize_AsCurrency(const BuildingUpgradeRequirement_Currency& currencyUpgrade)
{
    const CurrencyObject* currency = currencyUpgrade.requiredCurrencyObject();
    // The currency may be null; the row then keeps its count but shows an empty name, and its
    // picture stays as it was.
    _resourceObject = currency;
    Fill(currency ? currency->displayName() : std::string(), Thousands(currencyUpgrade.value()),
         currency ? currency->displayIcon : engine::assets::PictureKey{});
    // What the player cannot pay yet shows red.
    if (_resourceCount)
        _resourceCount->SetColor(currencyUpgrade.isRequirementMet() ? engine::Color::White()
                                                                    : engine::Color::Hex(0xFF6B5B));
}

// Works like a currency cost, with the required level as the count: a value of 5 reads "Lv.5", in
// red until the requirement is met.
void BuildingInfoResource::Initialize_AsLeveledBuilding(
    const BuildingUpgradeRequirement_LeveledBuilding& leveledBuilding)
{
    const BuildingObject* building = leveledBuilding.requiredBuilding();
    _resourceObject = building;
    Fill(building ? building->displayName() : std::string(), "Lv." + Thousands(leveledBuilding.value()),
         building ? building->data.displayData.icon() : engine::assets::PictureKey{});
    if (_resourceCount)
        _resourceCount->SetColor(leveledBuilding.isRequirementMet() ? engine::Color::White()
                                                                    : engine::Color::Hex(0xFF6B5B));
}

// For amounts to collect rather than to pay. There is no requirement to test, so the count's
// colour is left alone.
void BuildingInfoResource::Initialize_AsCollectibleCurrency(const CurrencyObject* currency, int value)
{
    _resourceObject = currency;
    Fill(currency ? currency->displayName() : std::string(), Thousands(value),
         currency ? currency->displayIcon : engine::assets::PictureKey{});
}

void BuildingInfoResource::Initialize_AsTime(const BuildingUpgradeRequirement_Time& timeUpgrade)
{
    // The shared overload runs first because it sets the texts and passes an empty picture key;
    // the requirement's own sprite is then applied on top.
    Initialize_AsTime(timeUpgrade.upgradeDuration());
    SetPicture(_resourceSprite.Get(), timeUpgrade.requirementDisplaySprite());
}

void BuildingInfoResource::Initialize_AsTime(const UniversalTimeSpan& timeSpan)
{
    // A duration has no definition behind it, so the reference left by an earlier use of the row
    // is dropped.
    _resourceObject = nullptr;
    Fill("Duration ", timeSpan.ToString(), {});
}

void BuildingInfoResource::ToggleActive(bool isActive)
{
    Node().SetActive(isActive);
}

// --- BuildingAccessButton, BuildingUpgradeUI ---

void BuildingAccessButton::Initialize_As_Special(const std::string& specialFunctionName,
                                                 const engine::assets::PictureKey& specialFunctionSprite)
{
    SetPicture(_buttonIcon.Get(), specialFunctionSprite);
    if (_buttonLabel)
        _buttonLabel->SetText(specialFunctionName);
}

engine::Color BuildingUpgradeUI::levelColor(float totalUpgradePercent) const
{
    // The value is a fraction, not a number out of 100. For example 0.3 gives the low colour, 0.4
    // the middle one, and the high colour begins at exactly 1.0, so 0.99 is still middle.
    if (totalUpgradePercent <= 0.33f)
        return lowLevel;
    if (totalUpgradePercent < 1.0f)
        return midLevel;
    return highLevel;
}

// Only the current level reaches the label; the other two arguments are ignored.
void BuildingUpgradeUI::UpdateValues(bool, int currentLevel, int) const
{
    if (_currentLevelLabel)
        _currentLevelLabel->SetText(fmt::format("Lvl {}", currentLevel));
}

// --- BuildingCanvasManager ---

BuildingCanvasManager* BuildingCanvasManager::Instance()
{
    return canvasInstance->Get();
}

void BuildingCanvasManager::Awake()
{
    // The base class is set up before the canvas becomes reachable through Instance().
    UIListenerHandler::Awake();
    *canvasInstance = this;
}

void BuildingCanvasManager::OnDestroy()
{
    // Windows loaded as scenes of their own leave with the base.
    if (engine::World::Exists())
        for (const std::string& scene : _loadedScenes)
            if (engine::World::Current().FindScene(scene) != nullptr)
                engine::World::Current().UnloadScene(scene);
}

// Entries are null for windows not placed or made yet, so users of the list must allow for that.
std::array<UniqueBuildingWindow*, 6> BuildingCanvasManager::uniqueBuildingWindows() const
{
    return {_trainingWindow.Get(), _adsWindow.Get(),          _defenseWindow.Get(),
            _pvpWindow.Get(),      _dailyDungeonWindow.Get(), _allianceWindow.Get()};
}

// Publishes the canvas just as Awake does; whichever canvas did so last is the one Instance()
// returns.
void BuildingCanvasManager::Initialize()
{
    *canvasInstance = this;
}

void BuildingCanvasManager::Open_AccessMenu(BuildingInstance& buildingInstance,
                                            SpecialBuildingFunction uniqueBuildingFunction)
{
    // The menu activates itself in Initialize, so nothing else is needed to show it.
    if (BuildingAccessMenu* menu = _accessMenu.Get())
        menu->Initialize(buildingInstance, uniqueBuildingFunction);
}

void BuildingCanvasManager::Open_Upgrade_Window(BuildingInstance& buildingInstance)
{
    BuildingUpgradeWindow* window = _upgradeWindow.Get();
    if (!window)
        return;
    // The building is set first because both fill steps read it, and the window opens last so that
    // it appears with its new content.
    window->SetBuilding(buildingInstance);
    window->Populate_UpgradeRequirements();
    window->UpdateUI();
    window->OpenPopup();
}

void BuildingCanvasManager::Open_InfoPopup(BuildingInstance& buildingInstance)
{
    if (BuildingInfoPopup* popup = _infoPopup.Get())
        popup->Initialize(buildingInstance, BuildingInfoPopup::BuildingPopupType::Info);
}

void BuildingCanvasManager::Open_UniqueWindow(UniqueBuildingWindow& toOpen)
{
    // Initialize runs on every opening, not just the first, so a window must accept being
    // initialised again.
    toOpen.Initialize();
    toOpen.OpenPopup();
}

// Returns the slot itself rather than its window, so that a window made later can be stored in it.
// Functions without a window of their own, Collect and Null, give null.
engine::Ref<UniqueBuildingWindow>* BuildingCanvasManager::Slot(SpecialBuildingFunction function)
{
    switch (function) {
    case SpecialBuildingFunction::Train:
        return &_trainingWindow;
    case SpecialBuildingFunction::Ads:
        return &_adsWindow;
    case SpecialBuildingFunction::Defense:
        return &_defenseWindow;
    case SpecialBuildingFunction::PVP:
        return &_pvpWindow;
    case SpecialBuildingFunction::DailyDungeon:
        return &_dailyDungeonWindow;
    case SpecialBuildingFunction::ShowAlliance:
        return &_allianceWindow;
    default:
        return nullptr;
    }
}

// Tries three sources in order: the window already in the slot, a template of the given name, then
// a scene of that name. A name known as both is therefore made from the template.
void BuildingCanvasManager::Open_FunctionWindow(BuildingInstance& building, SpecialBuildingFunction function)
{
    engine::Ref<UniqueBuildingWindow>* slot = Slot(function);
    if (!slot)
        return;
    // Once a window has been made or found it stays in its slot, so later openings stop here and
    // reuse it for as long as it lives.
    if (UniqueBuildingWindow* window = slot->Get()) {
        Open_UniqueWindow(*window);
        return;
    }
    const std::string& name = WindowName(building);
    // A building without a definition also ends here, since WindowName answers with an empty
    // string for it.
    if (name.empty()) {
        spdlog::warn("{} names no window for its special function", building.instanceID());
        return;
    }
    if (engine::FindTemplate(name) != nullptr) {
        // Without a window parent, the new window is placed under the canvas manager's own node.
        engine::Node& made = engine::World::Current().Instantiate(name, _windowParent ? _windowParent.Get() : &Node());
        *slot = made.GetInChildren<UniqueBuildingWindow>(true);
        // The slot is still empty when the template holds no UniqueBuildingWindow; nothing is
        // opened then.
        if (UniqueBuildingWindow* window = slot->Get())
            Open_UniqueWindow(*window);
        return;
    }
    if (engine::FindSceneBuilder(name) != nullptr) {
        // A scene may not be present at once, so a routine finishes the opening over the following
        // frames.
        _sceneWindow.Restart(this, OpenFromScene(name, function));
        return;
    }
    spdlog::error("the window {} of {} is neither a template nor a scene", name, building.instanceID());
}

// The scene name is taken by value because the caller's string belongs to the building's
// definition, while this coroutine goes on after the call has returned.
engine::Routine BuildingCanvasManager::OpenFromScene(std::string scene, SpecialBuildingFunction function)
{
    auto& world = engine::World::Current();
    // Only scenes loaded here are recorded. One that was already present is used but not listed,
    // so OnDestroy does not unload it on this routine's account.
    if (world.FindScene(scene) == nullptr) {
        world.LoadScene(scene, engine::LoadMode::Additive);
        _loadedScenes.push_back(scene);
    }
    // Waits at most 120 frames, about two seconds at 60 frames a second. A scene that is already
    // there costs no wait.
    for (int frame = 0; frame < 120 && world.FindScene(scene) == nullptr; ++frame)
        co_await engine::NextFrame();
    engine::Scene* loaded = world.FindScene(scene);
    // The wait ran out without the scene appearing, so no window opens and the slot is unchanged.
    if (loaded == nullptr)
        co_return;
    // The first root with a window wins. The slot can be dereferenced because Open_FunctionWindow
    // found one for this function before starting the routine.
    for (const auto& root : loaded->Roots())
        if (UniqueBuildingWindow* window = root->GetInChildren<UniqueBuildingWindow>(true)) {
            *Slot(function) = window;
            Open_UniqueWindow(*window);
            break;
        }
}

// This and the similar openers below show only a window already in its slot; unlike
// Open_FunctionWindow they never create one.
void BuildingCanvasManager::Open_Training_Window()
{
    if (UniqueBuildingWindow* window = _trainingWindow.Get())
        Open_UniqueWindow(*window);
}

void BuildingCanvasManager::Open_Ads_Window()
{
    if (UniqueBuildingWindow* window = _adsWindow.Get())
        Open_UniqueWindow(*window);
}

void BuildingCanvasManager::Open_Defense_Window()
{
    if (UniqueBuildingWindow* window = _defenseWindow.Get())
        Open_UniqueWindow(*window);
}

void BuildingCanvasManager::Open_PVP_Window()
{
    if (UniqueBuildingWindow* window = _pvpWindow.Get())
        Open_UniqueWindow(*window);
}

void BuildingCanvasManager::Open_DailyDungeon_Window()
{
    if (UniqueBuildingWindow* window = _dailyDungeonWindow.Get())
        Open_UniqueWindow(*window);
}

void BuildingCanvasManager::Open_Alliance_Window()
{
    if (UniqueBuildingWindow* window = _allianceWindow.Get())
        Open_UniqueWindow(*window);
}

// Refreshes only what is on screen. Inactive windows are skipped because these calls would also
// open them: the menu's refresh, for instance, activates its node.
void BuildingCanvasManager::ReinitializeActiveUI()
{
    if (BuildingUpgradeWindow* window = _upgradeWindow.Get(); ActiveIn(window))
        window->OpenPopup();
    if (BuildingAccessMenu* menu = _accessMenu.Get(); ActiveIn(menu))
        menu->Reinitialize();
    if (BuildingInfoPopup* popup = _infoPopup.Get(); ActiveIn(popup))
        popup->Reinitialize();
}

// The menu and the upgrade window also notify the manager as they close, so a single call here can
// reach OnPopupClosed more than once.
void BuildingCanvasManager::ClosePopup()
{
    if (BuildingAccessMenu* menu = _accessMenu.Get(); ActiveIn(menu))
        menu->Close();
    if (BuildingUpgradeWindow* window = _upgradeWindow.Get(); ActiveIn(window))
        window->ClosePopup();
    if (BuildingInfoPopup* popup = _infoPopup.Get(); ActiveIn(popup))
        popup->ClosePopup();
    if (BaseBuilderManager* manager = BaseBuilderManager::Instance())
        manager->OnPopupClosed();
}

// Covers the feature windows first, then the upgrade window, menu and info popup. Message boxes
// are not counted here; BoxShown looks for those.
bool BuildingCanvasManager::isCanvasObjectActive() const
{
    if (std::ranges::any_of(uniqueBuildingWindows(), [](const UniqueBuildingWindow* w) { return ActiveIn(w); }))
        return true;
    return ActiveIn(_upgradeWindow.Get()) || ActiveIn(_accessMenu.Get()) || ActiveIn(_infoPopup.Get());
}

// --- BuildingAccessMenu ---

void BuildingAccessMenu::Awake()
{
    UIListenerHandler::Awake();
    listenEventIDList = {events};
}

// Null both when the building is gone and when it has no definition; callers need not tell the two
// apart.
const BuildingObject* BuildingAccessMenu::masterBuildingData() const
{
    const BuildingInstance* building = activeInstance();
    return building ? building->masterBuildingData() : nullptr;
}

SaveableBuilding* BuildingAccessMenu::saveBuildingData() const
{
    const BuildingInstance* building = activeInstance();
    return building ? building->saveableBuilding() : nullptr;
}

// Serves as both opening and refresh: every label, the bar and the buttons are set again from the
// building, so calling it on an open menu brings it up to date.
void BuildingAccessMenu::Initialize(BuildingInstance& activeInstance, SpecialBuildingFunction specialFunction)
{
    Node().SetActive(true);
    ListenForBackKey(*this, [menu = engine::Ref<BuildingAccessMenu>(this)] {
        if (menu)
            menu->Close();
    });
    _activeInstance = &activeInstance;
    _activeSpecialFunction = specialFunction;
    std::string name = activeInstance.displayName();
    // Going through unsigned char keeps bytes above 127 in the range toupper accepts; a negative
    // char would be undefined behaviour.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (_buildingNameLabel)
        _buildingNameLabel->SetText(name);
    if (_buildingLevelLabel)
        _buildingLevelLabel->SetText(fmt::format("LVL {}", activeInstance.upgradeLevel()));
    // The bar follows the building the menu is open for.
    if (BuildingProgressIndicator_UI* bar = _progressIndicator.Get()) {
        // An upgrade takes precedence: the bar gets Null in place of the special function while
        // one runs.
        bar->SetUniqueFunction(activeInstance.isUpgrading() ? SpecialBuildingFunction::Null : specialFunction);
        bar->Initialize(activeInstance);
        // The bar is visible during an upgrade, for a collecting building, or in Training mode.
        // The mode is read after the bar's Initialize, so a change made there counts.
        bar->Node().SetActive(activeInstance.isUpgrading() || specialFunction == SpecialBuildingFunction::Collect ||
                              bar->_illustratorMode == BuildingProgressIndicator::ProgressIllustrator::Training);
    }
    ToggleUpgradeButtons();
    ToggleSpecialFunction();
}

void BuildingAccessMenu::Reinitialize()
{
    // The stored function is passed back in, so the special button stays the same; a building that
    // has gone leaves the menu untouched.
    if (BuildingInstance* building = activeInstance())
        Initialize(*building, _activeSpecialFunction);
}

// Redoes the buttons alone, leaving the labels and the progress bar as they are.
void BuildingAccessMenu::ShowButtons()
{
    ToggleUpgradeButtons();
    ToggleSpecialFunction();
}

void BuildingAccessMenu::Close()
{
    StopListeningForBackKey(*this);
    // The menu is hidden before the manager is told, so a check for active windows made from
    // OnPopupClosed no longer counts it.
    Node().SetActive(false);
    if (BaseBuilderManager* manager = BaseBuilderManager::Instance())
        manager->OnPopupClosed();
}

void BuildingAccessMenu::ToggleUpgradeButtons()
{
    const BuildingInstance* building = activeInstance();
    const bool upgrading = building && building->isUpgrading();
    // A missing building is treated as fully upgraded, which hides all four buttons.
    const bool atMax = !building || building->isAtMaxUpgrade();
    auto show = [](const engine::Ref<BuildingAccessButton>& button, bool shown) {
        if (button)
            button->Node().SetActive(shown);
    };
    // An idle building below its top level shows Upgrade and Details; during an upgrade, Rush and
    // Cancel replace Upgrade. An idle building at its top level shows none of the four.
    show(_buttonUpgrade, !upgrading && !atMax);
    show(_buttonRush, upgrading);
    show(_buttonCancelUpgrade, upgrading);
    show(_buttonDetails, !atMax);
}

void BuildingAccessMenu::ToggleSpecialFunction()
{
    BuildingAccessButton* button = _buttonSpecialFunction.Get();
    if (!button)
        return;
    const bool shown = _activeSpecialFunction != SpecialBuildingFunction::Null;
    button->Node().SetActive(shown);
    if (!shown)
        return;
    const BuildingObject* definition = masterBuildingData();
    // The label is the enumerator's own name, so Train reads "Train", and renaming an enumerator
    // changes what the player sees. The icon is the building's, not one made for the function.
    button->Initialize_As_Special(std::string(boost::describe::enum_to_string(_activeSpecialFunction, "Null")),
                                  definition ? definition->data.displayData.icon() : engine::assets::PictureKey{});
}

// Shared by the rush and cancel questions. The chosen button is handed to `answer`, which has to
// look at it itself, since the callback does not filter by button.
void BuildingAccessMenu::AskYesNo(std::string title, std::string body,
                                  void (BuildingAccessMenu::*answer)(MessageBoxPopup::ButtonType))
{
    auto& box = MessageBoxPopup::CreateYesNo(std::move(title), std::move(body), "Yes", "No");
    _msgBox_Confirm = &box;
    box.AddCallbacks({},
                     [menu = engine::Ref<BuildingAccessMenu>(this), answer](MessageBoxPopup::ButtonType button) {
                         // The box can outlast the menu, so the answer is dropped when the menu no
                         // longer exists.
                         if (BuildingAccessMenu* live = menu.Get())
                             (live->*answer)(button);
                     },
                     {});
    box.Show();
}

void BuildingAccessMenu::Show_Upgrade_UI()
{
    BuildingInstance* building = activeInstance();
    // There is no next level to offer at the top, so no box is made.
    if (!building || building->isAtMaxUpgrade())
        return;
    auto& box = MessageBoxPopup::CreateYesNo(building->displayName(), "", "Upgrade", "Cancel");
    _msgBox_Confirm = &box;
    // Clearing first keeps the list to this building's requirements, because the calls below add
    // to it.
    box.ClearRequirements();
    // A null list means the level has no requirement of that kind, and its part of the box is left
    // out.
    if (const auto* costs = building->requirementsToLevel_Currency())
        for (const auto& cost : *costs)
            box.AddRequirement(cost);
    if (const auto* buildings = building->requirementsToLevel_Buildings())
        for (const auto& required : *buildings)
            box.SetLeveledBuildingValue(required);
    if (const BuildingUpgradeRequirement_Time* time = building->requirementToLevel_Time())
        box.SetTimeValue("Build Time: " + time->upgradeDuration().ToString());
    // A building at level 3 is shown going from 3 to 4.
    box.SetLevelProgression(building->upgradeLevel(), building->upgradeLevel() + 1);
    box.SetImprovementsBody("Improvements go here. We still need to work out how they work with non numerical values.");
    box.AddCallbacks({},
                     [menu = engine::Ref<BuildingAccessMenu>(this)](MessageBoxPopup::ButtonType button) {
                         if (BuildingAccessMenu* live = menu.Get())
                             live->OnUpgrade_Clicked(button);
                     },
                     {});
    box.Show();
}

void BuildingAccessMenu::Show_RushUpgrade_UI()
{
    const BuildingInstance* building = activeInstance();
    const BuildingUpgradeRequirement_Currency* price = building ? building->rushCost_Now() : nullptr;
    std::string body = "Are you sure you want to rush this Upgrade?";
    // The price is added only when both the cost and its currency are known: 250 of a currency
    // named Gold appends " It costs 250 Gold." Otherwise the question stands without it.
    if (price && price->requiredCurrencyObject())
        body +=
            fmt::format(" It costs {} {}.", Thousands(price->value()), price->requiredCurrencyObject()->displayName());
    AskYesNo("[Rush Building Upgrade]", std::move(body), &BuildingAccessMenu::OnRushUpgrade_Clicked);
}

void BuildingAccessMenu::Show_CancelUpgrade_UI()
{
    AskYesNo("[Cancel Building Upgrade]", "Are you sure you want to cancel this Upgrade?",
             &BuildingAccessMenu::On_CancelUpgrade_Clicked);
}

void BuildingAccessMenu::Show_Info_UI()
{
    const BuildingInstance* building = activeInstance();
    const BuildingObject* definition = masterBuildingData();
    if (!building || !definition)
        return;
    auto& box = MessageBoxPopup::CreateOk(definition->displayName(), definition->descriptionText(), "Close");
    // Passing the same level twice shows the building as it stands, with no step to a next level.
    box.SetLevelProgression(building->upgradeLevel(), building->upgradeLevel());
    _msgBox_Ok = &box;
    box.Show();
}

void BuildingAccessMenu::OnUpgrade_Clicked(MessageBoxPopup::ButtonType buttonType)
{
    // The building is looked up again at the time of the answer, as it may have gone while the box
    // was open.
    if (buttonType == MessageBoxPopup::ButtonType::Yes_Ok)
        if (BuildingInstance* building = activeInstance())
            building->TryUpgrade();
}

void BuildingAccessMenu::OnRushUpgrade_Clicked(MessageBoxPopup::ButtonType buttonType)
{
    if (buttonType == MessageBoxPopup::ButtonType::Yes_Ok)
        if (BuildingInstance* building = activeInstance())
            building->TryRushUpgrade();
}

void BuildingAccessMenu::On_CancelUpgrade_Clicked(MessageBoxPopup::ButtonType buttonType)
{
    // The answer is passed on without being tested, so TryCancelUpgrade receives every button this
    // callback gets, not just a yes.
    if (BuildingInstance* building = activeInstance())
        building->TryCancelUpgrade(buttonType);
}

void BuildingAccessMenu::Try_Collect_Resources()
{
    if (BuildingInstance* building = activeInstance())
        building->TryCollectResources();
}

void BuildingAccessMenu::Show_SpecialFunction_UI()
{
    // Collect acts at once without a window, and Null does nothing. A new function needs a case
    // here, and one in the manager's Slot if it has a window.
    switch (_activeSpecialFunction) {
    case SpecialBuildingFunction::Train:
        Show_Training_UI();
        break;
    case SpecialBuildingFunction::ShowAlliance:
        Show_Alliance_UI();
        break;
    case SpecialBuildingFunction::Ads:
        Show_Ads_UI();
        break;
    case SpecialBuildingFunction::DailyDungeon:
        Show_DailyDungeon_UI();
        break;
    case SpecialBuildingFunction::PVP:
        Show_PVP_UI();
        break;
    case SpecialBuildingFunction::Defense:
        Show_Defense_UI();
        break;
    case SpecialBuildingFunction::Collect:
        Try_Collect_Resources();
        break;
    case SpecialBuildingFunction::Null:
        break;
    }
}

void BuildingAccessMenu::ShowFunctionWindow(SpecialBuildingFunction function)
{
    BuildingInstance* building = activeInstance();
    BuildingCanvasManager* canvas = BuildingCanvasManager::Instance();
    // Both are checked before the menu closes, so when either is missing the menu stays open.
    if (!building || !canvas)
        return;
    // The feature window takes the screen; the menu steps aside for it.
    Close();
    // Opening after Close means the manager hears OnPopupClosed before the new window appears, not
    // after.
    canvas->Open_FunctionWindow(*building, function);
}

void BuildingAccessMenu::OnButtonClick(const std::string& buttonName, const std::string&)
{
    // Buttons are told apart by name alone, so these strings must match the names sent with the
    // clicks; an unknown name is ignored.
    if (buttonName == "UpgradeButton")
        Show_Upgrade_UI();
    else if (buttonName == "RushButton")
        Show_RushUpgrade_UI();
    else if (buttonName == "CancelUpgradeButton")
        Show_CancelUpgrade_UI();
    else if (buttonName == "SpecialFunctionButton")
        Show_SpecialFunction_UI();
    else if (buttonName == "InfoButton")
        Show_Info_UI();
    else if (buttonName == "DetailsButton") {
        // The building is fetched before the menu closes, and without a canvas to show the popup
        // the menu stays open.
        if (BuildingInstance* building = activeInstance(); building && BuildingCanvasManager::Instance()) {
            Close();
            BuildingCanvasManager::Instance()->Open_InfoPopup(*building);
        }
    } else if (buttonName == "CloseButton" || buttonName == "MenuBackdrop")
        Close();
}

// --- BuildingUpgradeWindow ---

void BuildingUpgradeWindow::Awake()
{
    UniqueBuildingWindow::Awake();
    // Assigned after the base Awake, so it replaces any list set there.
    listenEventIDList = {events};
}

// Fills the window without showing it; OpenPopup is a separate step.
void BuildingUpgradeWindow::Initialize(BuildingInstance& buildingInstance)
{
    _activeBuildingInstance = &buildingInstance;
    Populate_UpgradeRequirements();
    UpdateUI();
}

void BuildingUpgradeWindow::Populate_UpgradeRequirements()
{
    const BuildingInstance* building = _activeBuildingInstance.Get();
    const auto* currencies = building ? building->requirementsToLevel_Currency() : nullptr;
    const auto* buildings = building ? building->requirementsToLevel_Buildings() : nullptr;
    // The rows are fixed and the costs vary: with three rows and two costs, the first two are
    // filled and the third is hidden. The layout needs as many rows as the longest list, since a
    // cost past the last row is not drawn.
    for (std::size_t i = 0; i < _currencyDisplayRequirements.size(); ++i)
        if (BuildingInfoResource* row = _currencyDisplayRequirements[i].Get()) {
            const bool used = currencies && i < currencies->size();
            // Every row is switched on or off on each pass, so none from a previous building
            // remains visible.
            row->ToggleActive(used);
            if (used)
                row->Initialize_AsCurrency((*currencies)[i]);
        }
    for (std::size_t i = 0; i < _buildingRequirementDisplays.size(); ++i)
        if (BuildingInfoResource* row = _buildingRequirementDisplays[i].Get()) {
            const bool used = buildings && i < buildings->size();
            row->ToggleActive(used);
            if (used)
                row->Initialize_AsLeveledBuilding((*buildings)[i]);
        }
    if (BuildingInfoResource* row = _timeRequirement.Get()) {
        const BuildingUpgradeRequirement_Time* time = building ? building->requirementToLevel_Time() : nullptr;
        row->ToggleActive(time != nullptr);
        if (time)
            row->Initialize_AsTime(*time);
    }
}

void BuildingUpgradeWindow::UpdateUI()
{
    const BuildingInstance* building = _activeBuildingInstance.Get();
    const BuildingObject* definition = building ? building->masterBuildingData() : nullptr;
    // Without a building or its definition, the texts and the button keep their earlier state.
    if (!definition)
        return;
    if (_buildingNameLabel)
        _buildingNameLabel->SetText(definition->displayName());
    if (_buildingDescriptionLabel)
        _buildingDescriptionLabel->SetText(definition->descriptionText());
    SetPicture(_buildingIconDisplay.Get(), definition->data.displayData.icon());
    if (_levelDeltaLabel)
        _levelDeltaLabel->SetText(fmt::format("{} -> {}", building->upgradeLevel(), building->upgradeLevel() + 1));
    if (_upgradeDescriptionLabel)
        _upgradeDescriptionLabel->SetText("Upgrade Descriptions TBD");
    // Offered only to an idle building below its top level, the same rule the access menu uses for
    // its Upgrade button.
    if (_upgradeButton)
        _upgradeButton->SetActive(!building->isUpgrading() && !building->isAtMaxUpgrade());
}

void BuildingUpgradeWindow::UpgradeBuilding()
{
    // The upgrade starts without a confirmation box, and the window stays open; OnActionSuccess
    // does the closing.
    if (BuildingInstance* building = _activeBuildingInstance.Get())
        building->TryUpgrade();
}

void BuildingUpgradeWindow::OpenPopup()
{
    UniqueBuildingWindow::OpenPopup();
    // ReinitializeActiveUI calls this on a window that is already open; ListenForBackKey replaces
    // the earlier entry, so the listener is not doubled.
    ListenForBackKey(*this, [window = engine::Ref<BuildingUpgradeWindow>(this)] {
        if (window)
            window->ClosePopup();
    });
}

void BuildingUpgradeWindow::ClosePopup()
{
    // Undoes the registration made in OpenPopup, so that the back key no longer reaches a closed
    // window.
    StopListeningForBackKey(*this);
    UniqueBuildingWindow::ClosePopup();
    if (BaseBuilderManager* manager = BaseBuilderManager::Instance())
        manager->OnPopupClosed();
}

void BuildingUpgradeWindow::OnActionSuccess()
{
    // Goes through the canvas so that an open menu or info popup closes together with this window.
    if (BuildingCanvasManager* canvas = BuildingCanvasManager::Instance())
        canvas->ClosePopup();
    BaseBuilderManager::RefreshIndicators();
}

void BuildingUpgradeWindow::OnButtonClick(const std::string& buttonName, const std::string&)
{
    if (buttonName == "UpgradeButton")
        UpgradeBuilding();
    else if (buttonName == "CloseButton")
        ClosePopup();
}

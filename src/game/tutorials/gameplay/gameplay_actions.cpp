#include "game/tutorials/gameplay/gameplay_actions.h"

#include "engine/assets/definition_loader.h"
#include "engine/device/screen.h"
#include "engine/flow/action_factory.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/board/grid_manager.h"
#include "game/board/hint_manager.h"
#include "game/board/match_grid.h"
#include "game/board/match_grid_tile.h"
#include "game/board/match_grid_tile_spawner.h"
#include "game/board/timer_based_movement_action.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/tile_type.h"
#include "game/tutorials/framework/simple_user_interface_manager.h"
#include "game/tutorials/framework/stencil_parameter.h"
#include "game/tutorials/framework/touch_masker.h"
#include "game/tutorials/framework/visual_masker.h"
#include "game/tutorials/gameplay/gameplay_tutorial_director.h"
#include "game/tutorials/gameplay/match_segment_maskers.h"
#include "game/tutorials/gameplay/rpg_segment_maskers.h"
#include "game/tutorials/pickable_widgets.h"

#include <spdlog/spdlog.h>
#include <stdexcept>

namespace KTR::Tutorials::FlowdeckActions {

namespace {

glm::vec2 ScreenCentre()
{
    const engine::Screen& screen = engine::World::Current().Screen();
    return {static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f};
}

/// The scene object of a kept stencil parameter, by the parameter's master id.
glm::vec3 ItemPosition(const std::string& item)
{
    const auto* record = engine::assets::FindDefinition(GameDefinitions::Set(), item);
    const auto* kept = record ? record->As<SerializedStencilParameter>() : nullptr;
    if (!kept)
        throw std::invalid_argument("No stencil parameter \"" + item + "\"");
    const StencilParameterPtr parameter = kept->GetParameter();
    engine::Ref<engine::Node> object = parameter ? parameter->FetchSceneObject() : engine::Ref<engine::Node>();
    if (!object)
        throw std::invalid_argument("The stencil parameter \"" + item + "\" names nothing on screen");
    return object->Position();
}

engine::grid::Point Truncated(glm::vec2 v)
{
    return ExtensionMethods::ToRectPoint(v);
}

} // namespace

GameplayTutorialDirector* GameplayTutorialAction::Director() const
{
    return Owner().Get<GameplayTutorialDirector>();
}

GameplayTutorialDirector& GameplayTutorialAction::RequireDirector() const
{
    GameplayTutorialDirector* director = Director();
    if (!director)
        throw std::logic_error(Describe() + ": runs only under a battle tutorial director");
    return *director;
}

void ClearTouchStencils::OnEnter()
{
    GameplayTutorialDirector* director = Director();
    if (*rpgSegmentStencil && director)
        director->GameplayTouchMasker().RpgSegmentTouchMasker().SetTouchStencil(RpgSegmentElement::ALL);
    if (*tileStencil && director)
        director->GameplayTouchMasker().MatchSegmentTouchMasker().ClearStencil();
    if (*menuStencil)
        TouchMasker::ClearStencils();
    Finish();
}

void ClearVisualStencils::OnEnter()
{
    GameplayTutorialDirector* director = Director();
    if (*rpgSegmentStencil && director)
        director->GameplayVisualMasker().RpgSegmentVisualMasker().ClearStencils();
    if (*tileStencil && director)
        director->GameplayVisualMasker().MatchSegmentVisualMasker().ClearStencils();
    if (*menuStencil)
        VisualMasker::ClearStencils();
    Finish();
}

RpgSegmentElement ApplyRpgSegmentStencil::ToRpgSegmentElement(const std::vector<RpgSegmentElement>& list)
{
    return ExtensionMethods::ToMergedRpgSegmentElement(list);
}

void ApplyRpgSegmentTouchStencil::OnEnter()
{
    RpgSegmentTouchMasker& masker = RequireDirector().GameplayTouchMasker().RpgSegmentTouchMasker();
    RpgSegmentElement value = ToRpgSegmentElement(*elements);
    if (*additive)
        value = value | masker.TouchStencil();
    masker.SetTouchStencil(value);
    Finish();
}

void ApplyRpgSegmentVisualStencil::OnEnter()
{
    RpgSegmentVisualMasker& masker = RequireDirector().GameplayVisualMasker().RpgSegmentVisualMasker();
    if (!*additive)
        masker.ClearStencils();
    masker.SpawnStencil(ToRpgSegmentElement(*elements));
    Finish();
}

std::vector<engine::grid::Point> ApplyTileStencil::ToRectPoints(const std::vector<glm::vec2>& list)
{
    std::vector<engine::grid::Point> out;
    for (glm::vec2 v : list)
        out.push_back(Truncated(v));
    return out;
}

void ApplyTileTouchStencil::OnEnter()
{
    MatchSegmentTouchMasker& masker = RequireDirector().GameplayTouchMasker().MatchSegmentTouchMasker();
    if (!*additive)
        masker.ClearStencil();
    const auto points = ToRectPoints(*coordinates);
    masker.ApplyStencil(std::span<const engine::grid::Point>(points));
    Finish();
}

void ApplyTileVisualStencil::OnEnter()
{
    MatchSegmentVisualMasker& masker = RequireDirector().GameplayVisualMasker().MatchSegmentVisualMasker();
    if (!*additive)
        masker.ClearStencils();
    const auto points = ToRectPoints(*coordinates);
    masker.SpawnStencils(std::span<const engine::grid::Point>(points));
    Finish();
}

void ShowMask::OnEnter()
{
    RequireDirector().GameplayVisualMasker().Play(SegmentFlag::ALL);
    if (*finishImmediately) {
        Finish();
        return;
    }
    GameplayVisualMasker::OnMaskShown().Add(this, &ShowMask::Shown);
}

void ShowMask::OnExit()
{
    GameplayVisualMasker::OnMaskShown().Remove(this, &ShowMask::Shown);
}

void ShowMask::Shown()
{
    SendEvent(*onGameplayMaskShownEvent);
}

void HideMask::OnEnter()
{
    RequireDirector().GameplayVisualMasker().PlayReverse(SegmentFlag::ALL);
    if (*finishImmediately) {
        Finish();
        return;
    }
    GameplayVisualMasker::OnMaskHidden().Add(this, &HideMask::Hidden);
}

void HideMask::OnExit()
{
    GameplayVisualMasker::OnMaskHidden().Remove(this, &HideMask::Hidden);
}

void HideMask::Hidden()
{
    SendEvent(*onGameplayMaskHiddenEvent);
}

void ShowSimpleImage::OnEnter()
{
    storeTo.Set(&Show().Node());
    Finish();
}

SimpleImage& ShowSimpleImage::Show()
{
    if (GameplayTutorialDirector* director = Director())
        return director->SimpleUserInterfaceManager().ShowSimpleImage(ScreenCentre(), *imageObject, *rotation, *offset,
                                                                      *pivotPosition, *centerAligned);
    return SimpleUserInterfaceManager::ShowSimpleImageOnCanvas(ScreenCentre(), *imageObject, *rotation, *offset,
                                                               *pivotPosition, *centerAligned);
}

SimpleImage& ShowSimpleImageNearItem::Show()
{
    return SimpleUserInterfaceManager::ShowSimpleImageOnWorldPosition(ItemPosition(*item), *imageObject, *rotation,
                                                                      *offset, *pivotPosition, *centerAligned);
}

SimpleImage& ShowSimpleImageNearTile::Show()
{
    return RequireDirector().SimpleUserInterfaceManager().ShowSimpleImageNearTile(
        Truncated(*coordinate), *imageObject, *rotation, *offset, *pivotPosition, *centerAligned);
}

SimpleImage& ShowSimpleImageNearRpgSegmentElement::Show()
{
    return RequireDirector().SimpleUserInterfaceManager().ShowSimpleImageNearRpgSegmentElement(
        *element, *imageObject, *rotation, *offset, *pivotPosition, *centerAligned);
}

SimpleImage& ShowSimpleImageMovingBetweenTiles::Show()
{
    return RequireDirector().SimpleUserInterfaceManager().ShowSimpleImageMovingBetweenTiles(
        Truncated(*fromCoordinate), Truncated(*toCoordinate), *imageObject, *rotation, *offset, *pivotPosition,
        *centerAligned);
}

void ShowSimpleTextBox::OnEnter()
{
    const float delay = *tapDelay;
    SimpleTextBox& box = Show([self = engine::Ref<flow::Action>(this)] {
        if (auto* action = static_cast<ShowSimpleTextBox*>(self.Get()))
            action->Continue();
    });
    storeTo.Set(&box.Node());
    if (delay < 0)
        Finish();
}

void ShowSimpleTextBox::Continue()
{
    if (Active())
        SendEvent(*onContinueEvent);
}

SimpleTextBox& ShowSimpleTextBox::Show(std::function<void()> callback)
{
    if (GameplayTutorialDirector* director = Director())
        return director->SimpleUserInterfaceManager().ShowSimpleTextBox(
            ScreenCentre(), *text, *rotation, *offset, *pivotPosition, *centerAligned, *tapDelay, std::move(callback));
    return SimpleUserInterfaceManager::ShowSimpleTextBoxOnCanvas(
        ScreenCentre(), *text, *rotation, *offset, *pivotPosition, *centerAligned, *tapDelay, std::move(callback));
}

SimpleTextBox& ShowSimpleTextBoxNearItem::Show(std::function<void()> callback)
{
    return SimpleUserInterfaceManager::ShowSimpleTextBoxOnWorldPosition(
        ItemPosition(*item), *text, *rotation, *offset, *pivotPosition, *centerAligned, *tapDelay, std::move(callback));
}

SimpleTextBox& ShowSimpleTextBoxNearTile::Show(std::function<void()> callback)
{
    return RequireDirector().SimpleUserInterfaceManager().ShowSimpleTextBoxNearTile(
        Truncated(*coordinate), *text, *rotation, *offset, *pivotPosition, *centerAligned, *tapDelay,
        std::move(callback));
}

SimpleTextBox& ShowSimpleTextBoxNearRpgSegmentElement::Show(std::function<void()> callback)
{
    return RequireDirector().SimpleUserInterfaceManager().ShowSimpleTextBoxNearRpgSegmentElement(
        *element, *text, *rotation, *offset, *pivotPosition, *centerAligned, *tapDelay, std::move(callback));
}

void HideSimpleImage::OnEnter()
{
    if (engine::Node* node = simpleImage.Get().Get())
        if (auto* image = node->Get<SimpleImage>())
            image->Hide();
    Finish();
}

void HideSimpleTextBox::OnEnter()
{
    if (engine::Node* node = simpleTextBox.Get().Get())
        if (auto* box = node->Get<SimpleTextBox>())
            box->Hide();
    Finish();
}

void HideAllSimpleImages::OnEnter()
{
    SimpleImage::HideAll();
    Finish();
}

void HideAllSimpleTextBoxes::OnEnter()
{
    SimpleTextBox::HideAll();
    Finish();
}

void FindTiles::OnEnter()
{
    const auto* type = GameDefinitions::Set().Find<HalvernCore::Match::TileType>(*tileType);
    if (!type)
        throw std::invalid_argument(Describe() + ": no tile type \"" + *tileType + "\"");
    const auto& init = RequireDirector().InitData();
    auto* grid = init ? init->MatchGrid.Get() : nullptr;
    std::vector<glm::vec2> found;
    if (grid)
        for (engine::grid::Point p : grid->Grid().Points())
            if (const auto* tile = grid->GetMatchGridTile(p))
                if (const auto* held = tile->TileType(); held && held->Matches(*type))
                    found.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
    storeTo.Set(found);
    Finish();
}

void InsertTilesToSpawnQueue::OnEnter()
{
    const auto& init = RequireDirector().InitData();
    auto* spawner = init ? init->MatchGridTileSpawer.Get() : nullptr;
    if (!spawner)
        throw std::logic_error(Describe() + ": the battle has no tile spawner");
    std::vector<const HalvernCore::Match::TileType*> types;
    for (const std::string& id : *matchGridTiles) {
        const auto* type = GameDefinitions::Set().Find<HalvernCore::Match::TileType>(id);
        if (!type)
            throw std::invalid_argument(Describe() + ": no tile type \"" + id + "\"");
        types.push_back(type);
    }
    spawner->InsertAtStart(std::span<const HalvernCore::Match::TileType* const>(types));
    Finish();
}

void QueueOmniTileSpawnLocations::OnEnter()
{
    auto* manager = GridManager::Instance();
    if (!manager)
        throw std::logic_error(Describe() + ": no board");
    for (glm::vec2 p : *points)
        manager->overrideRandomPoints.push_back(Truncated(p));
    Finish();
}

void SetAutoButtonHidden::OnEnter()
{
    const auto& init = RequireDirector().InitData();
    if (auto* toggle = init ? init->AutoToggle.Get() : nullptr)
        toggle->Node().SetActive(!*isHidden);
    Finish();
}

void SetPauseButtonHidden::OnEnter()
{
    const auto& init = RequireDirector().InitData();
    if (auto* button = init ? init->PauseButton.Get() : nullptr)
        button->Node().SetActive(!*isHidden);
    Finish();
}

void SetHintsEnabled::OnEnter()
{
    const auto& init = RequireDirector().InitData();
    if (auto* hints = init ? init->HintReceiver.Get() : nullptr)
        hints->SetEnabled(*enabled);
    Finish();
}

void EndGameplayTutorial::OnEnter()
{
    GameplayTutorialDirector& director = RequireDirector();
    Finish();
    director.RaiseOnFinishedEvent();
    director.Node().Destroy();
}

} // namespace KTR::Tutorials::FlowdeckActions

namespace KTR::Tutorials {

void SetPauseComboTimer::OnEnter()
{
    HalvernCore::Match::FlowdeckActions::TimerBasedMovementAction::IsPaused() = *isPaused;
    spdlog::info("TimerBaseMovementAction isPause: {}", *isPaused ? "True" : "False");
    Finish();
}

void RegisterGameplayTutorialActions()
{
    namespace A = FlowdeckActions;
    engine::flow::RegisterEnum<RpgSegmentElement>("RpgSegmentElement");
    engine::flow::RegisterEnum<PivotPosition>("PivotPosition");
    engine::flow::RegisterEnum<SegmentFlag>("SegmentFlag");
    auto& f = engine::flow::Actions();
    f.Add<A::ClearTouchStencils>("ClearTouchStencils");
    f.Add<A::ClearVisualStencils>("ClearVisualStencils");
    f.Add<A::ApplyRpgSegmentTouchStencil>("ApplyRpgSegmentTouchStencil");
    f.Add<A::ApplyRpgSegmentVisualStencil>("ApplyRpgSegmentVisualStencil");
    f.Add<A::ApplyTileTouchStencil>("ApplyTileTouchStencil");
    f.Add<A::ApplyTileVisualStencil>("ApplyTileVisualStencil");
    f.Add<A::ShowMask>("ShowMask");
    f.Add<A::HideMask>("HideMask");
    f.Add<A::ShowSimpleImage>("ShowSimpleImage");
    f.Add<A::ShowSimpleImageNearItem>("ShowSimpleImageNearItem");
    f.Add<A::ShowSimpleImageNearTile>("ShowSimpleImageNearTile");
    f.Add<A::ShowSimpleImageNearRpgSegmentElement>("ShowSimpleImageNearRpgSegmentElement");
    f.Add<A::ShowSimpleImageMovingBetweenTiles>("ShowSimpleImageMovingBetweenTiles");
    f.Add<A::ShowSimpleTextBox>("ShowSimpleTextBox");
    f.Add<A::ShowSimpleTextBoxNearItem>("ShowSimpleTextBoxNearItem");
    f.Add<A::ShowSimpleTextBoxNearTile>("ShowSimpleTextBoxNearTile");
    f.Add<A::ShowSimpleTextBoxNearRpgSegmentElement>("ShowSimpleTextBoxNearRpgSegmentElement");
    f.Add<A::HideSimpleImage>("HideSimpleImage");
    f.Add<A::HideSimpleTextBox>("HideSimpleTextBox");
    f.Add<A::HideAllSimpleImages>("HideAllSimpleImages");
    f.Add<A::HideAllSimpleTextBoxes>("HideAllSimpleTextBoxes");
    f.Add<A::FindTiles>("FindTiles");
    f.Add<A::InsertTilesToSpawnQueue>("InsertTilesToSpawnQueue");
    f.Add<A::QueueOmniTileSpawnLocations>("QueueOmniTileSpawnLocations");
    f.Add<A::SetAutoButtonHidden>("SetAutoButtonHidden");
    f.Add<A::SetPauseButtonHidden>("SetPauseButtonHidden");
    f.Add<A::SetHintsEnabled>("SetHintsEnabled");
    f.Add<A::EndGameplayTutorial>("EndGameplayTutorial");
    f.Add<SetPauseComboTimer>("SetPauseComboTimer");
}

} // namespace KTR::Tutorials

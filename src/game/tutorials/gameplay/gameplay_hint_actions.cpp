/*
 * Puts tutorial pictures and text boxes on screen and takes them down again. A show action's
 * OnEnter calls its own Show(), which picks the anchor (screen centre, item, tile or interface
 * element), and then stores the resulting node in a flow variable. The hide actions read such a
 * variable back, or clear everything at once. Image actions finish immediately, whereas a text box
 * action may stay active until the box calls back.
 */
#include "engine/assets/definition_loader.h"
#include "engine/device/screen.h"
#include "engine/flow/action_factory.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/data/definitions/game_definitions.h"
#include "game/tutorials/framework/simple_user_interface_manager.h"
#include "game/tutorials/framework/stencil_parameter.h"
#include "game/tutorials/gameplay/gameplay_actions.h"
#include "game/tutorials/gameplay/gameplay_tutorial_director.h"

#include <stdexcept>

// The battle tutorial's hint actions: pictures and text boxes placed on the screen, near an item, a tile or a part
// of the battle interface.
namespace KTR::Tutorials::FlowdeckActions {

namespace {

// Half the current screen size, read afresh on each call: 1920 by 1080 gives (960, 540).
glm::vec2 ScreenCentre()
{
    const engine::Screen& screen = engine::World::Current().Screen();
    return {static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f};
}

/// The scene object of a kept stencil parameter, by the parameter's master id.
glm::vec3 ItemPosition(const std::string& item)
{
    // The lookup can fail in two ways, each with its own message: the id is unknown or belongs to
    // another kind of record, or the parameter finds no scene object at this moment. The object
    // must therefore exist before the action is entered.
    const auto* record = engine::assets::FindDefinition(GameDefinitions::Set(), item);
    const auto* kept = record ? record->As<SerializedStencilParameter>() : nullptr;
    if (!kept)
        throw std::invalid_argument("No stencil parameter \"" + item + "\"");
    const StencilParameterPtr parameter = kept->GetParameter();
    engine::Ref<engine::Node> object = parameter ? parameter->FetchSceneObject() : engine::Ref<engine::Node>();
    if (!object)
        throw std::invalid_argument("The stencil parameter \"" + item + "\" names nothing on screen");
    // Callers get a copy of the position as it is now, so a later move of the object does not
    // alter the value they pass on.
    return object->Position();
}

// Flow variables hold cells as float vectors; this turns them back into grid points, with the same
// conversion the omni tile queue uses.
engine::grid::Point Truncated(glm::vec2 v)
{
    return ExtensionMethods::ToRectPoint(v);
}

} // namespace

void ShowSimpleImage::OnEnter()
{
    // The node is kept, not the SimpleImage itself, because HideSimpleImage starts from a node and
    // looks the component up on it.
    storeTo.Set(&Show().Node());
    Finish();
}

// Director() may give null, so this form also works with no battle director: it then falls back to
// the static canvas call with the same arguments.
SimpleImage& ShowSimpleImage::Show()
{
    if (GameplayTutorialDirector* director = Director())
        return director->SimpleUserInterfaceManager().ShowSimpleImage(ScreenCentre(), *imageObject, *rotation, *offset,
                                                                      *pivotPosition, *centerAligned);
    return SimpleUserInterfaceManager::ShowSimpleImageOnCanvas(ScreenCentre(), *imageObject, *rotation, *offset,
                                                               *pivotPosition, *centerAligned);
}

// Goes through the static world position call, so it needs no director, only an item that can be
// found.
SimpleImage& ShowSimpleImageNearItem::Show()
{
    return SimpleUserInterfaceManager::ShowSimpleImageOnWorldPosition(ItemPosition(*item), *imageObject, *rotation,
                                                                      *offset, *pivotPosition, *centerAligned);
}

// Tile anchors depend on the battle's own interface manager, so a director is required here and
// there is no canvas fallback.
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

// Both ends are converted separately, and their order matters: the start cell comes first, the
// target second.
SimpleImage& ShowSimpleImageMovingBetweenTiles::Show()
{
    return RequireDirector().SimpleUserInterfaceManager().ShowSimpleImageMovingBetweenTiles(
        Truncated(*fromCoordinate), Truncated(*toCoordinate), *imageObject, *rotation, *offset, *pivotPosition,
        *centerAligned);
}

void ShowSimpleTextBox::OnEnter()
{
    // The sign of the delay decides how the action ends. With -1 it finishes as soon as the box is
    // up; with 0 or 0.5 it stays active and waits for the box to call Continue().
    const float delay = *tapDelay;
    // The box may outlive this action, so the callback holds a Ref and tests it instead of
    // capturing a bare pointer.
    SimpleTextBox& box = Show([self = engine::Ref<flow::Action>(this)] {
        if (auto* action = static_cast<ShowSimpleTextBox*>(self.Get()))
            action->Continue();
    });
    storeTo.Set(&box.Node());
    if (delay < 0)
        Finish();
}

// The event is sent only while the action is still active, so a late call from a box whose action
// has ended cannot push the flow on a second time.
void ShowSimpleTextBox::Continue()
{
    if (Active())
        SendEvent(*onContinueEvent);
}

// Only one branch runs, so the callback is moved once. The box gets tapDelay as it is, negative
// values included.
SimpleTextBox& ShowSimpleTextBox::Show(std::function<void()> callback)
{
    if (GameplayTutorialDirector* director = Director())
        return director->SimpleUserInterfaceManager().ShowSimpleTextBox(
            ScreenCentre(), *text, *rotation, *offset, *pivotPosition, *centerAligned, *tapDelay, std::move(callback));
    return SimpleUserInterfaceManager::ShowSimpleTextBoxOnCanvas(
        ScreenCentre(), *text, *rotation, *offset, *pivotPosition, *centerAligned, *tapDelay, std::move(callback));
}

// Like the image near an item, this works without a director; the tile and element forms below
// require one.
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

// An empty variable, or a node without a SimpleImage, is passed over quietly. The action finishes
// either way, so hiding twice does not stall the flow.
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

// Needs no stored node, unlike HideSimpleImage, so it also suits flows that kept no variable.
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

} // namespace KTR::Tutorials::FlowdeckActions

namespace KTR::Tutorials {

void RegisterHintActions()
{
    namespace A = FlowdeckActions;
    // The strings are the names the factory knows these types by, so renaming a class is harmless
    // but changing a string breaks lookups by the old name.
    auto& f = engine::flow::Actions();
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
}

} // namespace KTR::Tutorials

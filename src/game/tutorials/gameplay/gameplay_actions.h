/*
 * Declares the steps a battle tutorial is built from, with their settings as named fields that
 * carry defaults. Most steps derive from GameplayTutorialAction, which gives them the battle
 * director; those that derive straight from the engine's action have no such access. Families
 * share a base that holds the common fields: stencil steps differ in the masker they drive, while
 * picture and text box steps keep one OnEnter and override Show. Results such as a shown node or
 * found tiles go into storeTo fields whose types match the inputs of other steps.
 */
#pragma once

#include "engine/flow/action.h"
#include "game/tutorials/framework/rpg_segment_element.h"
#include "game/tutorials/framework/simple_elements.h"
#include "game/tutorials/gameplay/gameplay_maskers.h"

#include <boost/describe/enum.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace KTR::Tutorials {

// Battle tutorial templates name elements by these names.
BOOST_DESCRIBE_ENUM(RpgSegmentElement, NONE, CHAR1, CHAR2, CHAR3, CHAR4, CHAR5, CHAR6, CHARS, ENEM1, ENEM2, ENEM3,
                    ENEM4, ENEM5, ENEM6, ENEMS, AFFI, MNPL, AUTO, PAUSE, ENEMHP1, ENEMHP2, ENEMHP3, ENEMHP4, ENEMHP5,
                    ENEMHP6, ENEMHPS, ENEMCD1, ENEMCD2, ENEMCD3, ENEMCD4, ENEMCD5, ENEMCD6, ENEMCDS, UI, ALL)

class GameplayTutorialDirector;

/// Registers the battle tutorials' state-machine steps and the names they use.
void RegisterGameplayTutorialActions();
/// The hint and board steps, registered by `RegisterGameplayTutorialActions` from their own sources.
void RegisterHintActions();
void RegisterBoardActions();

} // namespace KTR::Tutorials

namespace KTR::Tutorials::FlowdeckActions {

namespace flow = engine::flow;

/// A step of a battle tutorial: it runs on the battle director's own machine.
class GameplayTutorialAction : public flow::Action {
public:
    /// The director on the machine's object, or nullptr under a menu director.
    GameplayTutorialDirector* Director() const;

protected:
    /// The director; a step that needs one fails without it.
    GameplayTutorialDirector& RequireDirector() const;
};

/// Where a hint element goes and how it is turned.
class SimpleElementDetails : public GameplayTutorialAction {
public:
    // Off by default, in which case IsHideDetails reports that the placement settings are to be
    // hidden.
    flow::Field<bool> details{this, "details", false};
    flow::Field<glm::vec3> rotation{this, "rotation"};
    flow::Field<glm::vec2> offset{this, "offset"};
    flow::Field<PivotPosition> pivotPosition{this, "pivotPosition", PivotPosition::MIDDLE_CENTER};
    // Has no default here because it differs by family: the constructor receives false from
    // pictures and true from text boxes.
    flow::Field<bool> centerAligned;

    explicit SimpleElementDetails(bool centred) : centerAligned(this, "centerAligned", centred) {}
    bool IsHideDetails() const { return !*details; }
};

// --- Stencils ---------------------------------------------------------------------------------

class ClearTouchStencils final : public GameplayTutorialAction {
public:
    // All three flags start as true, so a step left at its defaults clears everything it can
    // reach.
    flow::Field<bool> rpgSegmentStencil{this, "rpgSegmentStencil", true};
    flow::Field<bool> tileStencil{this, "tileStencil", true};
    // The one part that works without a battle director; the other two are skipped when there is
    // none.
    flow::Field<bool> menuStencil{this, "menuStencil", true};

private:
    void OnEnter() override;
};

// Mirrors ClearTouchStencils for the highlights: the same three switches, with the same tolerance
// of a missing director.
class ClearVisualStencils final : public GameplayTutorialAction {
public:
    flow::Field<bool> rpgSegmentStencil{this, "rpgSegmentStencil", true};
    flow::Field<bool> tileStencil{this, "tileStencil", true};
    flow::Field<bool> menuStencil{this, "menuStencil", true};

private:
    void OnEnter() override;
};

// Shares the fields and the merging; the derived steps decide which masker receives the result.
class ApplyRpgSegmentStencil : public GameplayTutorialAction {
public:
    flow::Field<std::vector<RpgSegmentElement>> elements{this, "elements"};
    // When false, the step replaces what earlier steps applied; when true, it adds to it.
    flow::Field<bool> additive{this, "additive", false};

    // Folds the list into one value, so that {CHAR1, ENEM1} reaches the masker as a single
    // combined element and not as two calls.
    static RpgSegmentElement ToRpgSegmentElement(const std::vector<RpgSegmentElement>& list);
};

// Builds the complete new value, old elements included if additive, and then sets it in one call.
class ApplyRpgSegmentTouchStencil final : public ApplyRpgSegmentStencil {
    void OnEnter() override;
};

// Clears first unless additive, then spawns for the merged value, so the earlier highlight need
// not be read back.
class ApplyRpgSegmentVisualStencil final : public ApplyRpgSegmentStencil {
    void OnEnter() override;
};

class ApplyTileStencil : public GameplayTutorialAction {
public:
    // Held as float vectors and turned into grid points by ToRectPoints when the step runs.
    flow::Field<std::vector<glm::vec2>> coordinates{this, "coordinates"};
    flow::Field<bool> additive{this, "additive", false};

    // Converts entry by entry, so the result has the length and order of the input.
    static std::vector<engine::grid::Point> ToRectPoints(const std::vector<glm::vec2>& list);
};

class ApplyTileTouchStencil final : public ApplyTileStencil {
    void OnEnter() override;
};

class ApplyTileVisualStencil final : public ApplyTileStencil {
    void OnEnter() override;
};

// --- Masks ------------------------------------------------------------------------------------

class ShowMask final : public GameplayTutorialAction {
public:
    // With the default the step starts the mask and moves on at once, and the event below is not
    // sent. Set it to false to have the machine wait for the mask.
    flow::Field<bool> finishImmediately{this, "finishImmediately", true};
    flow::Field<flow::EventName> onGameplayMaskShownEvent{this, "onGameplayMaskShownEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    // Handler for the masker's static event, attached while the step waits and taken off in
    // OnExit.
    void Shown();
};

class HideMask final : public GameplayTutorialAction {
public:
    // Works as in ShowMask: the event below matters just when this is false.
    flow::Field<bool> finishImmediately{this, "finishImmediately", true};
    flow::Field<flow::EventName> onGameplayMaskHiddenEvent{this, "onGameplayMaskHiddenEvent"};

private:
    void OnEnter() override;
    void OnExit() override;
    void Hidden();
};

// --- Hint pictures and texts ------------------------------------------------------------------

class ShowSimpleImage : public SimpleElementDetails {
public:
    /// The picture's template.
    flow::Field<std::string> imageObject{this, "imageObject"};
    // Has the same type as HideSimpleImage's simpleImage, so a later step can be given the very
    // node stored here.
    flow::Field<engine::Ref<engine::Node>> storeTo{this, "storeTo"};

    ShowSimpleImage() : SimpleElementDetails(false) {}

protected:
    void OnEnter() override;
    // The point of variation for the derived steps, which override this and not OnEnter. It
    // returns a reference, so an override has to deliver an actual picture and cannot signal
    // failure with a null.
    virtual SimpleImage& Show();
};

class ShowSimpleImageNearItem final : public ShowSimpleImage {
public:
    /// The master id of a kept stencil parameter.
    flow::Field<std::string> item{this, "item"};

private:
    SimpleImage& Show() override;
};

class ShowSimpleImageNearTile final : public ShowSimpleImage {
public:
    // A single position in the same float form as the lists of the tile stencil steps.
    flow::Field<glm::vec2> coordinate{this, "coordinate"};

private:
    SimpleImage& Show() override;
};

class ShowSimpleImageNearRpgSegmentElement final : public ShowSimpleImage {
public:
    // Names one element, unlike the stencil steps, which take a list and merge it.
    flow::Field<RpgSegmentElement> element{this, "element", RpgSegmentElement::CHAR1};

private:
    SimpleImage& Show() override;
};

class ShowSimpleImageMovingBetweenTiles final : public ShowSimpleImage {
public:
    // The movement needs both ends, so this step has two positions where the other tile step has
    // one.
    flow::Field<glm::vec2> fromCoordinate{this, "fromCoordinate"};
    flow::Field<glm::vec2> toCoordinate{this, "toCoordinate"};

private:
    SimpleImage& Show() override;
};

class ShowSimpleTextBox : public SimpleElementDetails {
public:
    /// A localisation key.
    flow::Field<std::string> text{this, "text"};
    flow::Field<float> tapDelay{this, "tapDelay", -1.0f};
    // The event name belongs to the box's continue path and is separate from the step's normal
    // finish.
    flow::Field<flow::EventName> onContinueEvent{this, "onContinueEvent"};
    // Matches the type of HideSimpleTextBox's simpleTextBox, so the stored node can be hidden by a
    // later step.
    flow::Field<engine::Ref<engine::Node>> storeTo{this, "storeTo"};

    ShowSimpleTextBox() : SimpleElementDetails(true) {}

protected:
    void OnEnter() override;
    // Overrides choose the placement and receive the callback as a parameter, so a new variant
    // must take it over as well. As with pictures, the reference leaves no way to return nothing.
    virtual SimpleTextBox& Show(std::function<void()> callback);
    void Continue();
};

// Takes the same kind of item setting as ShowSimpleImageNearItem, so a picture and a text can be
// placed by the same one.
class ShowSimpleTextBoxNearItem final : public ShowSimpleTextBox {
public:
    flow::Field<std::string> item{this, "item"};

private:
    SimpleTextBox& Show(std::function<void()> callback) override;
};

class ShowSimpleTextBoxNearTile final : public ShowSimpleTextBox {
public:
    flow::Field<glm::vec2> coordinate{this, "coordinate"};

private:
    SimpleTextBox& Show(std::function<void()> callback) override;
};

class ShowSimpleTextBoxNearRpgSegmentElement final : public ShowSimpleTextBox {
public:
    flow::Field<RpgSegmentElement> element{this, "element", RpgSegmentElement::CHAR1};

private:
    SimpleTextBox& Show(std::function<void()> callback) override;
};

// Derives from the plain action and so has no director to ask; the node to hide has to come in
// through the field.
class HideSimpleImage final : public flow::Action {
public:
    flow::Field<engine::Ref<engine::Node>> simpleImage{this, "simpleImage"};

private:
    void OnEnter() override;
};

class HideSimpleTextBox final : public flow::Action {
public:
    flow::Field<engine::Ref<engine::Node>> simpleTextBox{this, "simpleTextBox"};

private:
    void OnEnter() override;
};

// Has no fields: it needs no stored node, which suits pictures whose storeTo was not kept.
class HideAllSimpleImages final : public flow::Action {
    void OnEnter() override;
};

class HideAllSimpleTextBoxes final : public flow::Action {
    void OnEnter() override;
};

// --- The board and the battle screen ---------------------------------------------------------

class FindTiles final : public GameplayTutorialAction {
public:
    /// The master id of a tile type.
    flow::Field<std::string> tileType{this, "tileType"};
    // The same type as the coordinates of the tile stencil steps, so the tiles found can be passed
    // on as they are.
    flow::Field<std::vector<glm::vec2>> storeTo{this, "storeTo"};

private:
    void OnEnter() override;
};

class InsertTilesToSpawnQueue final : public GameplayTutorialAction {
public:
    /// Master ids of tile types, dropped next in this order.
    flow::Field<std::vector<std::string>> matchGridTiles{this, "matchGridTiles"};

private:
    void OnEnter() override;
};

// A plain action, unlike InsertTilesToSpawnQueue, so it cannot reach the battle through
// Director().
class QueueOmniTileSpawnLocations final : public flow::Action {
public:
    flow::Field<std::vector<glm::vec2>> points{this, "points"};

private:
    void OnEnter() override;
};

class SetAutoButtonHidden final : public GameplayTutorialAction {
public:
    // Defaults to hiding; bringing the button back takes another step with this set to false.
    flow::Field<bool> isHidden{this, "isHidden", true};

private:
    void OnEnter() override;
};

class SetPauseButtonHidden final : public GameplayTutorialAction {
public:
    flow::Field<bool> isHidden{this, "isHidden", true};

private:
    void OnEnter() override;
};

class SetHintsEnabled final : public GameplayTutorialAction {
public:
    // The sense is opposite to isHidden above: the default true turns hints on, and false must be
    // set to silence them.
    flow::Field<bool> enabled{this, "enabled", true};

private:
    void OnEnter() override;
};

/// Ends a battle tutorial: announces it finished and removes the director with its masks and gates.
class EndGameplayTutorial final : public GameplayTutorialAction {
    void OnEnter() override;
};

} // namespace KTR::Tutorials::FlowdeckActions

namespace KTR::Tutorials {

/// Holds or frees the board's move timer while it counts game time.
class SetPauseComboTimer final : public engine::flow::Action {
public:
    // A step at its default holds the timer; a second one with false is needed to free it, as
    // leaving the step does not undo the change.
    engine::flow::Field<bool> isPaused{this, "isPaused", true};

private:
    void OnEnter() override;
};

} // namespace KTR::Tutorials

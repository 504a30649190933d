/*
 * Spawns pictures and text boxes on a canvas, pops them in by scaling and pops them out by playing
 * the same tween back. SpawnElement instantiates the template and leaves it collapsed and placed;
 * Show then opens it. Hide tells the listeners and reverses the tween, whose return to the start
 * destroys the node. Each kind also listens to a shared event that hides all of its enabled
 * elements, and a text box can have a tap indicator that calls Hide.
 */
#include "game/tutorials/framework/simple_elements.h"

#include "engine/animation/ease.h"
#include "engine/animation/node_tweens.h"
#include "engine/input/input_state.h"
#include "engine/scene/node.h"
#include "engine/scene/statics.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tutorials/framework/constants.h"

#include <stdexcept>

namespace KTR::Tutorials {

namespace {

struct HideAllEvents {
    engine::Event<> images;
    engine::Event<> textBoxes;
};

engine::Static<HideAllEvents> hideAll;

} // namespace

void SimpleElement::Awake()
{
    if (!rectTransform)
        rectTransform = Node().Get<engine::ui::RectTransform>();
    // Built once: popping out is the same animation played back, which then removes the element.
    tweener = engine::anim::Scale(Node(), glm::vec3(1), duration)
                  .SetEase(engine::anim::Ease::OutBack)
                  .SetAutoKill(false)
                  .OnRewind(this, &SimpleElement::PoppedOut)
                  .Pause();
}

void SimpleElement::OnDestroy()
{
    // The tween was built not to end itself on completion, so it is ended here along with the
    // element it calls back.
    tweener.Kill(false);
}

void SimpleElement::Show()
{
    tweener.PlayForward();
}

void SimpleElement::Hide()
{
    // Raised before the pop-out begins, so listeners run while the element still stands, not after
    // it has gone.
    if (OnHide.HasListeners())
        OnHide.Raise();
    tweener.PlayBackwards();
}

void SimpleElement::PoppedOut()
{
    Node().Destroy();
}

SimpleElement& SimpleElement::SpawnElement(const SimpleElementData& data, const std::string& objectTemplate,
                                           SimpleElement* (*find)(engine::Node&))
{
    engine::ui::Canvas* canvas = data.Canvas.Get();
    if (!canvas)
        throw std::invalid_argument("A hint element needs a canvas");
    engine::Node& parent = canvas->Node();
    engine::Node& made = engine::World::Current().Instantiate(objectTemplate, &parent);
    // The element may sit on a node below the template's root. Position and rotation therefore go
    // to `made`, while scale, pivot and anchored position go to the element's own node.
    SimpleElement* element = find(made);
    if (!element) {
        // Removed before the throw; otherwise the useless object would stay on the canvas.
        made.Destroy();
        throw std::invalid_argument("The template \"" + objectTemplate + "\" has no hint element");
    }
    made.SetPosition(parent.Position());
    made.SetRotation(data.Rotation);
    engine::ui::RectTransform& rect = engine::ui::RectOf(element->Node());
    element->Node().SetLocalScale({0, 0, 1});
    rect.SetPivot(ExtensionMethods::ToVector2(data.PivotPosition));
    // The offset counts in both cases. With position (30, 40), offset (0, 10) and a rect centre at
    // x 100, the result is (100, 50) when centre-aligned and (30, 50) when not.
    rect.SetAnchoredPosition(data.Offset + (data.CenterAligned
                                                ? ExtensionMethods::ToCenterAlignedPosition(rect, data.Position)
                                                : data.Position));
    made.SetSiblingIndex(0);
    return *element;
}

engine::Event<>& SimpleImage::OnHideAll()
{
    return hideAll->images;
}

SimpleImage& SimpleImage::Spawn(const SimpleImageData& data, const std::string& objectTemplate)
{
    SimpleImage& image = SpawnSimpleElement<SimpleImage>(data, objectTemplate);
    if (!data.ImageObject.empty()) {
        // The picture lies where its template places it on the element; the element is still
        // collapsed here, so no world position can be given to its children.
        engine::World::Current().Instantiate(data.ImageObject, &image.Node());
    }
    return image;
}

void SimpleImage::OnEnable()
{
    // Held only while enabled: OnDisable removes the same pair, so a disabled picture is not
    // reached. Text boxes have a separate event and stay up when pictures are hidden.
    OnHideAll().Add(this, &SimpleImage::Hide);
}

void SimpleImage::OnDisable()
{
    OnHideAll().Remove(this, &SimpleImage::Hide);
}

engine::Event<>& SimpleTextBox::OnHideAll()
{
    return hideAll->textBoxes;
}

SimpleTextBox& SimpleTextBox::Spawn(const SimpleTextBoxData& data, const std::string& objectTemplate)
{
    SimpleTextBox& box = SpawnSimpleElement<SimpleTextBox>(data, objectTemplate);
    if (auto* label = box.text.Get())
        label->SetText(engine::Localizer().Get(data.Text));
    if (auto* indicator = box.tapIndicator.Get())
        indicator->Initialize(box, data.TapDelay, data.Callback);
    return box;
}

void SimpleTextBox::OnEnable()
{
    OnHideAll().Add(this, &SimpleTextBox::Hide);
}

void SimpleTextBox::OnDisable()
{
    OnHideAll().Remove(this, &SimpleTextBox::Hide);
}

void SimpleUserInterfaceTapIndicator::Initialize(SimpleElement& target, float delay, std::function<void()> callback)
{
    if (auto* label = promptText.Get())
        label->SetText(" ");
    // The delay chooses the mode: -1 switches the prompt off and attaches neither callback nor
    // tap, 0 arms the tap without waiting, and 1.5 arms it after a second and a half.
    if (delay < 0) {
        if (auto* label = promptText.Get())
            label->Node().SetActive(false);
        return;
    }
    // Tied to hiding rather than to the tap, so the callback also runs when the box is closed by
    // the hide-all event.
    if (callback)
        target.OnHide.Add(this, [call = std::move(callback)] { call(); });
    element = &target;
    waiting.Restart(this, ShowAfter(delay));
}

engine::Routine SimpleUserInterfaceTapIndicator::ShowAfter(float delay)
{
    if (delay > 0)
        co_await engine::Seconds{delay};
    // The element may have been destroyed during the wait; then nothing is armed.
    if (SimpleElement* target = element.Get())
        TapToContinue(*target);
}

void SimpleUserInterfaceTapIndicator::TapToContinue(SimpleElement& target)
{
    // This listener is also the armed state: Update ignores presses while OnTap has none. If it is
    // added in frame 120, a press in frame 120 is passed over and one in 121 closes the element.
    OnTap.Add(&target, &SimpleElement::Hide);
    armedFrame = engine::Time().FrameCount();
    if (auto* label = promptText.Get())
        label->SetText(message);
}

void SimpleUserInterfaceTapIndicator::Update()
{
    const engine::InputState& input = engine::Input();
    // The press that brought the prompt up (a previous box tapped away) does not also close it.
    if (OnTap.HasListeners() && input.GetMouseButtonDown(0) && engine::Time().FrameCount() > armedFrame)
        OnTap.Raise();
}

} // namespace KTR::Tutorials

namespace ExtensionMethods {

// Pivots are fractions of the rect, x from left to right and y from bottom to top, so TOP_LEFT is
// (0, 1).
glm::vec2 ToVector2(KTR::Tutorials::PivotPosition position)
{
    using P = KTR::Tutorials::PivotPosition;
    switch (position) {
    case P::TOP_LEFT:
        return {0, 1};
    case P::TOP_CENTER:
        return {0.5f, 1};
    case P::TOP_RIGHT:
        return {1, 1};
    case P::MIDDLE_LEFT:
        return {0, 0.5f};
    case P::MIDDLE_CENTER:
        return {0.5f, 0.5f};
    case P::MIDDLE_RIGHT:
        return {1, 0.5f};
    case P::BOTTOM_LEFT:
        return {0, 0};
    case P::BOTTOM_CENTER:
        return {0.5f, 0};
    case P::BOTTOM_RIGHT:
        return {1, 0};
    }
    // Reached only by a value outside the nine names, such as a number cast to the enum.
    throw std::invalid_argument(std::string(KTR::Tutorials::Constants::InvalidAnchorPositionExceptionMessage));
}

glm::vec2 ToCenterAlignedPosition(const engine::ui::RectTransform& rect, glm::vec2 position)
{
    // Only x is replaced, by the centre of the rect; the requested height is kept.
    return {rect.LocalRect().Center().x, position.y};
}

} // namespace ExtensionMethods

#pragma once

#include "engine/animation/tween.h"
#include "engine/events/multicast.h"
#include "engine/grid/point.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace engine::ui {
class Canvas;
class RectTransform;
class Text;
} // namespace engine::ui

namespace KTR::Tutorials {

/// Where an element's own rectangle is held: its pivot.
enum class PivotPosition {
    TOP_LEFT = 0,
    TOP_CENTER = 1,
    TOP_RIGHT = 2,
    MIDDLE_LEFT = 3,
    MIDDLE_CENTER = 4,
    MIDDLE_RIGHT = 5,
    BOTTOM_LEFT = 6,
    BOTTOM_CENTER = 7,
    BOTTOM_RIGHT = 8,
};
BOOST_DESCRIBE_ENUM(PivotPosition, TOP_LEFT, TOP_CENTER, TOP_RIGHT, MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT,
                    BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT)

/// Where and how a hint element is placed on its canvas.
struct SimpleElementData {
    /// In the canvas's local space.
    glm::vec2 Position{0};
    engine::Ref<engine::ui::Canvas> Canvas;
    glm::quat Rotation{1, 0, 0, 0};
    glm::vec2 Offset{0};
    KTR::Tutorials::PivotPosition PivotPosition = PivotPosition::MIDDLE_CENTER;
    bool CenterAligned = false;
};

struct SimpleImageData : SimpleElementData {
    /// The template of the picture shown inside the element.
    std::string ImageObject;
};

struct SimpleTextBoxData : SimpleElementData {
    /// A localisation key.
    std::string Text;
    /// Seconds until "Tap to continue" shows; below zero the box shows no prompt.
    float TapDelay = -1;
    std::function<void()> Callback;
};

/// A hint element: it pops in when shown, and pops out and removes itself when hidden.
class SimpleElement : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> rectTransform;
    float duration = 0.33f;
    engine::anim::Tween tweener;
    engine::Event<> OnHide;

    void Show();
    /// Raises OnHide, then pops out; the element is gone once the pop-out has played back.
    void Hide();

    /// Makes a T from `objectTemplate` on the data's canvas, collapsed until shown.
    template <class T> static T& SpawnSimpleElement(const SimpleElementData& data, const std::string& objectTemplate)
    {
        return static_cast<T&>(SpawnElement(data, objectTemplate, [](engine::Node& node) -> SimpleElement* {
            return node.template GetInChildren<T>(true);
        }));
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static SimpleElement& SpawnElement(const SimpleElementData& data, const std::string& objectTemplate,
                                       SimpleElement* (*find)(engine::Node&));
    void PoppedOut();
};

/// A hint picture (an arrow, a hand).
class SimpleImage : public SimpleElement {
public:
    static engine::Event<>& OnHideAll();
    static SimpleImage& Spawn(const SimpleImageData& data, const std::string& objectTemplate);
    static void HideAll() { OnHideAll().Raise(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SimpleUserInterfaceTapIndicator;

/// A hint text, with a "Tap to continue" prompt after its delay.
class SimpleTextBox : public SimpleElement {
public:
    engine::Ref<engine::ui::Text> text;
    engine::Ref<SimpleUserInterfaceTapIndicator> tapIndicator;

    static engine::Event<>& OnHideAll();
    static SimpleTextBox& Spawn(const SimpleTextBoxData& data, const std::string& objectTemplate);
    static void HideAll() { OnHideAll().Raise(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// The prompt of a text box: once shown, the next press of the primary pointer hides the box.
class SimpleUserInterfaceTapIndicator : public engine::Component {
public:
    engine::Ref<engine::ui::Text> promptText;
    std::string message = "Tap to continue";
    engine::Event<> OnTap;

    /// Below zero: no prompt, and the callback is not attached. Otherwise the callback joins the
    /// element's OnHide and the prompt shows after `delay` seconds.
    void Initialize(SimpleElement& element, float delay, std::function<void()> callback);
    void TapToContinue(SimpleElement& element);

protected:
    void Update() override;

private:
    engine::Routine ShowAfter(float delay);

    engine::Ref<SimpleElement> element;
    engine::RoutineSlot waiting;
    std::int64_t armedFrame = -1;
};

} // namespace KTR::Tutorials

namespace ExtensionMethods {

/// The pivot of a position; an unknown value fails with "Invalid Anchor position!".
glm::vec2 ToVector2(KTR::Tutorials::PivotPosition position);
/// The centre x of the element's own rectangle with the position's y.
glm::vec2 ToCenterAlignedPosition(const engine::ui::RectTransform& rect, glm::vec2 position);
inline glm::vec2 ToVector2(glm::vec3 v)
{
    return {v.x, v.y};
}
inline glm::vec3 ToVector3(glm::vec2 v)
{
    return {v.x, v.y, 0};
}
inline engine::grid::Point ToRectPoint(glm::ivec2 v)
{
    return {v.x, v.y};
}
/// Both coordinates truncated toward zero.
inline engine::grid::Point ToRectPoint(glm::vec2 v)
{
    return {static_cast<int>(v.x), static_cast<int>(v.y)};
}

} // namespace ExtensionMethods

#pragma once

#include "engine/events/multicast.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

#include <vector>

namespace engine::ui {
class Image;
} // namespace engine::ui

namespace HalvernCore::UI {

/// A tab that shows one sprite while selected and another while not.
class TabButton : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> image;
    engine::render::Sprite unselectedSprite;
    engine::render::Sprite selectedSprite;

    engine::ui::Button& Button() const { return *button; }
    void SetIsSelected(bool selected);

protected:
    /// Takes the button and image of its own object when none were given.
    void Awake() override;
};

/// Tab buttons of which a click selects one. Anyone may listen to OnSelect; it hears every click
/// with the clicked tab.
class TabGroup : public engine::Component {
public:
    std::vector<engine::Ref<TabButton>> tabButtons;
    /// Clicked once at start, so every listener of its button runs; may be empty.
    engine::Ref<TabButton> initTab;
    engine::Event<TabButton&> OnSelect;

protected:
    void Start() override { Init(); }

private:
    void Init();
};

} // namespace HalvernCore::UI

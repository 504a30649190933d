#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/statics.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/core/ui/scroll_rect_extension.h"
#include "game/tutorials/identifier.h"

#include <string>

// The widgets a tutorial can gate. On a click each asks, in order, its own OnPicked with itself
// and the class-wide OnAnyPicked with its id; when both pass it raises OnAnyClicked with its id
// and then acts as the plain widget would. A refused click does nothing at all, so the listeners
// that route clicks by name never hear it. While a touch gate is on, an empty id never passes.

/// A button that a tutorial can gate. Only pointer clicks are gated: Click() from code is not.
class PickableButton : public engine::ui::Button, public IIdentifier, public IPickable<PickableButton> {
public:
    inline static engine::Static<engine::Predicate<const std::string&>> OnAnyPicked;
    /// Raised with the id of every click that passed; tutorials wait on it.
    inline static engine::Static<engine::Event<const std::string&>> OnAnyClicked;

    const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    engine::Predicate<PickableButton&>& OnPicked() override { return onPicked; }

    void OnPointerClick(engine::ui::PointerEventData& data) override;

private:
    std::string id;
    engine::Predicate<PickableButton&> onPicked;
};

/// A toggle that a tutorial can gate.
class PickableToggle : public engine::ui::Toggle, public IIdentifier, public IPickable<PickableToggle> {
public:
    inline static engine::Static<engine::Predicate<const std::string&>> OnAnyPicked;
    inline static engine::Static<engine::Event<const std::string&>> OnAnyClicked;

    const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    engine::Predicate<PickableToggle&>& OnPicked() override { return onPicked; }

    void OnPointerClick(engine::ui::PointerEventData& data) override;

private:
    std::string id;
    engine::Predicate<PickableToggle&> onPicked;
};

/// A text field that a tutorial can gate: a refused click does not focus it.
class PickableInputField : public engine::ui::InputField, public IIdentifier, public IPickable<PickableInputField> {
public:
    inline static engine::Static<engine::Predicate<const std::string&>> OnAnyPicked;
    inline static engine::Static<engine::Event<const std::string&>> OnAnyClicked;

    const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }
    engine::Predicate<PickableInputField&>& OnPicked() override { return onPicked; }

    void OnPointerClick(engine::ui::PointerEventData& data) override;

private:
    std::string id;
    engine::Predicate<PickableInputField&> onPicked;
};

/// A nested scroll view that a tutorial can gate: refused drags are dropped, a refused wheel step
/// stops it, and while the gate refuses it a moving view stops within the frame.
class PickableScrollRect : public ScrollRectExtension, public IIdentifier {
public:
    inline static engine::Static<engine::Predicate<const std::string&>> OnAnyPicked;

    const std::string& Id() const override { return id; }
    void SetId(std::string value) override { id = std::move(value); }

    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;
    void OnScroll(engine::ui::PointerEventData& data) override;

protected:
    void Update() override;

private:
    bool Passes() const;

    std::string id;
};

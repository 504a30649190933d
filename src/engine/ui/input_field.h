#pragma once

#include "engine/events/multicast.h"
#include "engine/ui/selectable.h"

#include <glm/vec2.hpp>
#include <string>

namespace engine::ui {

/// What shows the text of an input field. The text graphic implements it.
class TextTarget {
public:
    virtual ~TextTarget() = default;
    virtual void SetText(std::string utf8) = 0;
    /// Where a caret before character `index` (0 = before the first) stands, in the graphic's
    /// own space, canvas units.
    virtual glm::vec2 CaretPosition(int index) const = 0;
};

/// One line of text entry. Focus comes with selection (a press on it, or code); focusing selects
/// everything, so the first key typed replaces the text. Lengths are counted in characters, not
/// bytes. While a field is focused and editable, EventSystem::TextInputWanted() is true: the window
/// layer starts the platform's text input then.
class InputField : public Selectable, public PointerClickHandler, public SelectHandler, public DeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, Alphanumeric, Name };

    const std::string& Text() const { return text; }
    /// Sets the text from code, cut to the character limit; onValueChanged fires on a change.
    void SetText(std::string value, bool notify = true);
    /// Characters allowed; 0 for no limit.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value);
    ui::InputField::ContentType GetContentType() const { return contentType; }
    void SetContentType(ContentType value) { contentType = value; }
    bool ReadOnly() const { return readOnly; }
    void SetReadOnly(bool value) { readOnly = value; }

    /// The graphic that shows the text; it must implement TextTarget.
    Ref<Component> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// A thin bar placed at the caret, blinking while focused.
    Ref<Graphic> caret;
    float caretBlinkSeconds = 0.5f;

    bool IsFocused() const { return focused; }
    /// Focuses the field through the event system's selection.
    void ActivateInputField();
    void DeactivateInputField();
    /// The caret, in characters from the start.
    int CaretIndex() const { return caretIndex; }
    bool AllSelected() const { return allSelected; }
    int CharacterCount() const;

    Event<const std::string&> onValueChanged;
    /// When editing ends: Return, or focus lost.
    Event<const std::string&> onEndEdit;
    /// On Return, before onEndEdit.
    Event<const std::string&> onSubmit;

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void HandleKeys();
    void Type(const std::string& utf8);
    bool Accepts(const std::string& character, int at) const;
    std::string Shaped(std::string character, int at) const;
    void Replace(int from, int to, const std::string& with);
    void Changed();
    void Show();

    std::string text;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    bool focused = false;
    bool allSelected = false;
    int caretIndex = 0;
    double blinkStart = 0;
};

} // namespace engine::ui

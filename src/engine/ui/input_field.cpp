/*
 * Runs a single-line text editor over a UTF-8 string, with the caret and the limit counted in
 * characters and turned into byte offsets only where the string is cut or edited. The event
 * system's selection drives focus: OnSelect begins an edit and OnDeselect ends it. While focused,
 * Update handles keys first and typed text second, and typed characters are filtered, shaped and
 * inserted one at a time. Key and typing edits meet in Replace, while SetText swaps the whole
 * string; both refresh the graphics through Show.
 */
#include "engine/ui/input_field.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <vector>

namespace engine::ui {
namespace {

// UTF-8 gives the bytes after a character's first the top bits 10: é is C3 A9, and A9 & C0 gives
// 80.
bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::vector<std::string> Characters(const std::string& utf8)
{
    std::vector<std::string> out;
    for (char c : utf8) {
        // A continuation byte at the very start still opens an entry, so out.back() has something
        // to append to.
        if (out.empty() || !IsContinuation(c))
            out.emplace_back();
        out.back() += c;
    }
    return out;
}

// The byte offset of character `index`.
std::size_t ByteOffset(const std::string& utf8, int index)
{
    // Only lead bytes advance n. In "éa", index 1 skips the two bytes of é and gives 2. An index
    // at or past the end gives the full size, so the end of the text is a valid range end.
    std::size_t i = 0;
    for (int n = 0; i < utf8.size(); ++i)
        if (!IsContinuation(utf8[i]) && n++ == index)
            return i;
    return utf8.size();
}

int CountCharacters(const std::string& utf8)
{
    int n = 0;
    for (char c : utf8)
        n += IsContinuation(c) ? 0 : 1;
    return n;
}

bool AsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool AsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int InputField::CharacterCount() const
{
    return CountCharacters(text);
}

void InputField::SetCharacterLimit(int value)
{
    characterLimit = value < 0 ? 0 : value;
    if (characterLimit > 0 && CharacterCount() > characterLimit)
        SetText(text);
}

void InputField::SetText(std::string value, bool notify)
{
    if (characterLimit > 0 && CountCharacters(value) > characterLimit)
        value.resize(ByteOffset(value, characterLimit));
    // Compared after the cut, so a value that differs only beyond the limit raises no event.
    if (value == text) {
        Show();
        return;
    }
    text = std::move(value);
    caretIndex = std::min(caretIndex, CharacterCount());
    Show();
    if (notify)
        onValueChanged.Raise(text);
}

void InputField::Start()
{
    Show();
}

void InputField::OnDisable()
{
    if (focused)
        DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ActivateInputField()
{
    EventSystem::Of(World::Current()).SetSelected(&Node());
}

void InputField::DeactivateInputField()
{
    auto& events = EventSystem::Of(World::Current());
    // Clearing the selection is right only while this node holds it; if the selection has already
    // moved on, the edit is ended directly and the new selection stays.
    if (events.Selected() == &Node())
        events.SetSelected(nullptr);
    else if (focused)
        OnDeselect();
}

void InputField::OnPointerClick(PointerEventData& data)
{
    // A click on a focused field is ignored, so it does not select everything again.
    if (data.button == PointerButton::Left && !focused)
        ActivateInputField();
}

void InputField::OnSelect()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    focused = true;
    allSelected = !text.empty();
    caretIndex = CharacterCount();
    blinkStart = World::Current().Clock().UnscaledTime();
    Show();
}

void InputField::OnDeselect()
{
    // This guard raises onEndEdit once per focus. The flags are cleared before the event, so
    // handlers find the field already unfocused.
    if (!focused)
        return;
    focused = false;
    allSelected = false;
    Show();
    onEndEdit.Raise(text);
}

void InputField::Update()
{
    Selectable::Update();
    if (!focused)
        return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    HandleKeys();
    // Return may have ended the edit in HandleKeys; text typed in the same frame is then dropped.
    if (!focused)
        return;
    if (const std::string& typed = World::Current().Input().TextTyped(); !typed.empty() && !readOnly)
        Type(typed);
    // The caret blinks on real time; it shows steadily right after every change.
    if (Graphic* c = caret.Get()) {
        const double t = World::Current().Clock().UnscaledTime() - blinkStart;
        // At 0.5 seconds the cycle lasts 1 second: t = 1.2 leaves 0.2 and shows the caret, t = 1.7
        // leaves 0.7 and hides it. Zero or less keeps it on.
        const bool on = caretBlinkSeconds <= 0 || std::fmod(t, 2.0 * caretBlinkSeconds) < caretBlinkSeconds;
        if (c->Enabled() != on)
            c->SetEnabled(on);
    }
}

void InputField::HandleKeys()
{
    const InputState& in = World::Current().Input();
    const int count = CharacterCount();
    auto moveTo = [&](int index) {
        allSelected = false;
        caretIndex = std::clamp(index, 0, count);
        Changed();
    };
    // With everything selected, Left and Right drop the selection and go to its start or end
    // instead of moving one character.
    if (in.GetKeyDown(Key::Left))
        moveTo(allSelected ? 0 : caretIndex - 1);
    if (in.GetKeyDown(Key::Right))
        moveTo(allSelected ? count : caretIndex + 1);
    if (in.GetKeyDown(Key::Home))
        moveTo(0);
    if (in.GetKeyDown(Key::End))
        moveTo(count);
    if (!readOnly && in.GetKeyDown(Key::Backspace)) {
        if (allSelected)
            Replace(0, count, "");
        else if (caretIndex > 0)
            Replace(caretIndex - 1, caretIndex, "");
    }
    if (!readOnly && in.GetKeyDown(Key::Delete)) {
        if (allSelected)
            Replace(0, count, "");
        else if (caretIndex < count)
            Replace(caretIndex, caretIndex + 1, "");
    }
    if (in.GetKeyDown(Key::Return)) {
        onSubmit.Raise(text);
        DeactivateInputField();
    }
}

void InputField::Type(const std::string& utf8)
{
    for (const std::string& ch : Characters(utf8)) {
        // The selection goes before the limit is checked, so a full field can be typed over. This
        // raises onValueChanged for the removal and again for the insertion.
        if (allSelected)
            Replace(0, CharacterCount(), "");
        if (characterLimit > 0 && CharacterCount() >= characterLimit)
            break;
        if (!Accepts(ch, caretIndex))
            continue;
        Replace(caretIndex, caretIndex, Shaped(ch, caretIndex));
    }
}

bool InputField::Accepts(const std::string& ch, int at) const
{
    const char c = ch[0];
    // Control characters such as tab and newline are refused for every content type.
    if (ch.size() == 1 && static_cast<unsigned char>(c) < 0x20)
        return false;
    const auto chars = Characters(text);
    switch (contentType) {
    case ContentType::Standard:
        return true;
    case ContentType::IntegerNumber:
        if (c == '-')
            return at == 0 && (chars.empty() || chars[0] != "-");
        // A digit may not go in front of a leading minus: in "-5" it is refused at 0 and accepted
        // from 1 on.
        return ch.size() == 1 && AsciiDigit(c) && !(at == 0 && !chars.empty() && chars[0] == "-");
    case ContentType::Alphanumeric:
        return ch.size() == 1 && (AsciiLetter(c) || AsciiDigit(c));
    case ContentType::Name: {
        // Only the character before the caret is looked at. A space or apostrophe needs one there
        // that is neither, so a name cannot begin with either.
        const std::string before = at > 0 ? chars[static_cast<std::size_t>(at - 1)] : "";
        if (c == ' ')
            return at > 0 && before != " " && before != "'";
        if (c == '\'')
            return at > 0 && before != " " && before != "'";
        // Letters: any outside ASCII, and the ASCII letters.
        return ch.size() > 1 || AsciiLetter(c);
    }
    }
    return false;
}

// Names start each word with a capital and go on in small letters.
std::string InputField::Shaped(std::string ch, int at) const
{
    if (contentType != ContentType::Name || ch.size() != 1 || !AsciiLetter(ch[0]))
        return ch;
    const auto chars = Characters(text);
    // Only the start of the text or a space begins a word, so typing "mARY ann" gives "Mary Ann".
    const bool wordStart = at == 0 || chars[static_cast<std::size_t>(at - 1)] == " ";
    const char c = ch[0];
    if (wordStart && c >= 'a' && c <= 'z')
        ch[0] = static_cast<char>(c - 'a' + 'A');
    else if (!wordStart && c >= 'A' && c <= 'Z')
        ch[0] = static_cast<char>(c - 'A' + 'a');
    return ch;
}

void InputField::Replace(int from, int to, const std::string& with)
{
    // The range runs from `from` up to but not including `to`. In "héllo", characters 1 to 2 are
    // bytes 1 to 3, so putting in "e" gives "hello" with the caret at 2. The limit and content
    // type are left to the caller.
    const std::size_t a = ByteOffset(text, from), b = ByteOffset(text, to);
    text.replace(a, b - a, with);
    caretIndex = from + CountCharacters(with);
    allSelected = false;
    Changed();
    onValueChanged.Raise(text);
}

void InputField::Changed()
{
    blinkStart = World::Current().Clock().UnscaledTime();
    Show();
}

void InputField::Show()
{
    auto* target = dynamic_cast<TextTarget*>(textComponent.Get());
    // The text must be set before CaretPosition is asked below, because caretIndex counts in the
    // new text.
    if (target)
        target->SetText(text);
    if (Graphic* p = placeholder.Get())
        p->SetEnabled(text.empty());
    Graphic* c = caret.Get();
    if (!c)
        return;
    c->SetEnabled(focused);
    if (!focused || !target)
        return;
    // Puts the caret bar where the text graphic says, through world space.
    const engine::Node& textNode = textComponent->Node();
    const glm::vec2 local = target->CaretPosition(caretIndex);
    const glm::vec3 world = textNode.TransformPoint({local.x, local.y, 0});
    engine::Node& caretNode = c->Node();
    const engine::Node* parent = caretNode.Parent();
    const glm::vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    RectTransform& rt = RectOf(caretNode);
    // The bar is moved by the difference, which leaves its anchors alone: at x 10 with the caret
    // wanted at 14, the anchored position grows by 4.
    const glm::vec2 shift = glm::vec2(inParent) - glm::vec2(caretNode.LocalPosition());
    if (shift != glm::vec2(0))
        rt.SetAnchoredPosition(rt.AnchoredPosition() + shift);
}

} // namespace engine::ui

/*
 * Edits a line of text while the field is the selected object. Advance compares that selection
 * with `isEditing` each time: being selected starts or continues the editing, and having lost the
 * selection ends it. Typed keys go through SetText, so listeners hear of them as of any other
 * change, and Show then brings the caret and the placeholder up to date.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/ui/Pointers.h"

namespace engine {

void InputField::Describe(Type<InputField>& type) {
    type.Base<Selectable>()
        .Field("text", &InputField::value)
        .Method("text", &InputField::SetText)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("content", &InputField::content)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("Focus", &InputField::Focus);
}

void InputField::SetText(std::string text) {
    if (text == value) return;
    SetTextWithoutNotify(text);
    onValueChanged.Raise(text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    value = std::move(text);
    Show();
}

bool InputField::IsFocused() const { return Pointers::Selected() == &object(); }

void InputField::Focus() {
    if (IsActiveAndEnabled() && IsInteractable()) Pointers::SetSelected(object());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (IsFocused()) Pointers::SetSelected(nullptr);
    // Clearing this here means that a field disabled in mid-edit raises no `onEndEdit`, even once
    // it is enabled again.
    isEditing = false;
}

void InputField::Advance(float seconds) {
    Selectable::Advance(seconds);
    if (IsFocused()) {
        isEditing = true;
        TakeKeys();
    } else if (isEditing) {
        EndEditing();
    }
    Show();
}

void InputField::TakeKeys() {
    bool ends = Input::KeyDown(Key::Escape) || !IsInteractable();
    if (!Input::TypedText().empty()) {
        // Decoding first lets a backspace remove a whole code point, not one byte of it.
        std::u32string characters = Strings::DecodeUtf8(value);
        for (const char32_t typed : Strings::DecodeUtf8(Input::TypedText())) {
            if (typed == U'\n') ends = true;
            if (typed == U'\b' && !characters.empty()) characters.pop_back();
            if (Accepts(characters, typed)) characters += typed;
        }
        SetText(Strings::EncodeUtf8(characters));
    }
    if (ends) EndEditing();
}

bool InputField::Accepts(const std::u32string& before, char32_t next) const {
    // This also drops the newline and the backspace, which TakeKeys has acted on by now. The limit
    // counts code points.
    if (next < U' ' || (characterLimit > 0 && std::ssize(before) >= characterLimit)) return false;
    if (content == InputContent::Any || (next >= U'0' && next <= U'9')) return true;
    if (next == U'-') return before.empty();
    return next == U'.' && content == InputContent::Decimal && before.find(U'.') == std::u32string::npos;
}

void InputField::EndEditing() {
    isEditing = false;
    // When a touch has selected something else, that selection must stand, so only the field's own
    // is cleared.
    if (IsFocused()) Pointers::SetSelected(nullptr);
    onEndEdit.Raise(std::string(value));
}

void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(value.empty() && !isEditing);
    if (!textComponent) return;
    textComponent->richText = false;
    textComponent->text = isEditing ? value + "|" : value;
}

}  // namespace engine

/*
 * Edits a line of text held as code points, with a caret index between 0 and their count. Update
 * applies the frame's input events in order while the field has the focus, and LateUpdate then
 * copies the result to the label and places the caret. Edits go through Insert and HandleKey, and
 * both finish in MoveCaret, which limits the index and restarts the blinking.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr double BlinkPeriod = 1;  // s

// Covers line breaks and tabs, so pasted text stays on one line.
bool IsControlCharacter(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

}  // namespace

std::string TextField::Text() const {
    return EncodeUtf8(characters_);
}

void TextField::SetText(std::string_view text) {
    // Emptied first, so that the limit applies to the new text alone. The caret ends up behind it.
    const std::u32string before = std::exchange(characters_, {});
    caretIndex_ = 0;
    Insert(text);
    if (characters_ != before) TextChanged.Raise(Text());
}

void TextField::SetFocus(bool focused) {
    // Acts on a change only; a field that never had the focus must not switch off the keyboard of
    // another.
    if (std::exchange(focused_, focused) != focused) Service<Input>().textInputEnabled = focused;
}

Selectable::Look TextField::CurrentLook() const {
    Look look = Selectable::CurrentLook();
    look.scale = 1;
    return look;
}

void TextField::OnPointerDown(const Pointer& pointer) {
    Selectable::OnPointerDown(pointer);
    if (!interactable) return;
    SetFocus(true);
    // In the label's own units, which takes in how far the text has slid.
    const float x = WidgetOf(*label).ToScreen().Undo(pointer.position).x;
    // Finds the nearest gap between letters. For a letter that spans 10 to 20, a press at 14 puts
    // the caret before it and one at 16 behind it.
    size_t index = 0;
    while (index < characters_.size() && (CaretOffset(index) + CaretOffset(index + 1)) / 2 < x) ++index;
    MoveCaret(index);
}

void TextField::Update(float) {
    if (!interactable) SetFocus(false);
    if (!focused_) return;
    // Compared once after the loop, so a frame full of typing raises one TextChanged. Submitted is
    // raised inside the loop and therefore comes before it.
    const std::u32string before = characters_;
    for (const InputEvent& event : Service<Input>().Events()) {
        // Tested for each event, because Enter or a press elsewhere can end the focus halfway
        // through the list.
        if (focused_) Handle(event);
    }
    if (characters_ != before) TextChanged.Raise(Text());
}

void TextField::Handle(const InputEvent& event) {
    if (const auto* typed = std::get_if<TextEvent>(&event)) Insert(typed->text);
    if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) HandleKey(key->key);
    if (const auto* pointer = std::get_if<PointerEvent>(&event); pointer && pointer->phase == PointerPhase::Down) {
        SetFocus(WidgetOf(*this).Contains(pointer->position));
    }
}

void TextField::HandleKey(Key key) {
    switch (key) {
        case Key::LeftArrow: return MoveCaret(caretIndex_ > 0 ? caretIndex_ - 1 : 0);
        case Key::RightArrow: return MoveCaret(caretIndex_ + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(characters_.size());
        case Key::Backspace:
            if (caretIndex_ == 0) return;
            // Backspace is a step back followed by Delete: in "abc" with the caret at 2 it goes to
            // 1 and removes the b. Delete at the very end removes nothing.
            --caretIndex_;
            [[fallthrough]];
        case Key::Delete: characters_.erase(caretIndex_, 1); return MoveCaret(caretIndex_);
        case Key::Enter:
        case Key::NumpadEnter: SetFocus(false); return Submitted.Raise(Text());
        default: return;
    }
}

void TextField::Insert(std::string_view text) {
    std::u32string added = DecodeUtf8(text);
    std::erase_if(added, IsControlCharacter);
    // The inner minimum keeps the unsigned subtraction from wrapping when the text is already
    // longer than the limit. With a limit of 5 and 3 characters present, "wxyz" is cut to "wx".
    added = added.substr(0, characterLimit - std::min(characters_.size(), characterLimit));
    characters_.insert(caretIndex_, added);
    MoveCaret(caretIndex_ + added.size());
}

void TextField::MoveCaret(size_t index) {
    caretIndex_ = std::min(index, characters_.size());
    caretMovedAt_ = Time().UnscaledNow();
}

float TextField::CaretOffset(size_t index) const {
    float ems = 0;
    // Measured with the label's own format, so letter spacing and capitals count as they are
    // drawn. Advances are in ems until the font size is applied.
    for (const Letter& letter :
         ReadLetters(EncodeUtf8(characters_.substr(0, index)), label->format, Service<Fonts>())) {
        ems += letter.advance;
    }
    return ems * label->format.fontSize;
}

void TextField::LateUpdate(float deltaTime) {
    Selectable::LateUpdate(deltaTime);
    // Another field that lost the focus in this frame has switched the keyboard off.
    if (focused_) Service<Input>().textInputEnabled = true;
    label->text = Text();
    if (placeholder) placeholder->SetActive(characters_.empty());
    if (focusMark) focusMark->SetActive(focused_);
    ShowCaret();
}

// The text slides so that the caret stays in view.
void TextField::ShowCaret() {
    // Lit during the first half of each period, so the caret shows right after it moves.
    const bool lit = std::fmod(Time().UnscaledNow() - caretMovedAt_, BlinkPeriod) < BlinkPeriod / 2;
    caret->Object().SetActive(focused_ && lit);
    // Without focus the caret counts as being at 0, which slides the text back to its start.
    const float x = caret->position.x = focused_ ? CaretOffset(caretIndex_) : 0;

    Widget& line = WidgetOf(*label);
    const float room = std::max(line.Parent()->ActualSize().x - caret->size.x, 0.0f);
    const float furthest = std::min(room - label->PreferredWidth(), 0.0f);
    // The inner clamp brings the caret into view, the outer one leaves no gap behind the text.
    // With room for 100, text 160 wide and the caret at 130, a line at 0 moves to -30, within the
    // allowed -60..0.
    line.position.x = std::clamp(std::clamp(line.position.x, -x, room - x), furthest, 0.0f);
}

}  // namespace engine

#pragma once

#include <string>

#include "engine/input/input_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Label;
class Widget;

// One line of text that the player types or pastes. A press gives it the keyboard; a press elsewhere takes it away.
class TextField : public Selectable {
public:
    size_t characterLimit = 256;
    // The label fits its text and is pinned to the left of a clipping parent; the caret is pinned to the label's left.
    Ref<Label> label;
    Ref<Widget> caret;
    Ref<SceneObject> placeholder;  // shown while the field is empty
    Ref<SceneObject> focusMark;

    Event<const std::string&> TextChanged;
    Event<const std::string&> Submitted;  // by Enter

    std::string Text() const;
    void SetText(std::string_view text);
    bool HasFocus() const { return focused_; }
    void SetFocus(bool focused);

    Look CurrentLook() const override;
    void OnPointerDown(const Pointer& pointer) override;
    void Update(float deltaTime) override;
    void LateUpdate(float deltaTime) override;
    void OnDisable() override { SetFocus(false); }

private:
    void Handle(const InputEvent& event);
    void HandleKey(Key key);
    void Insert(std::string_view text);
    void MoveCaret(size_t index);
    float CaretOffset(size_t index) const;
    void ShowCaret();

    std::u32string characters_;
    size_t caretIndex_ = 0;
    double caretMovedAt_ = 0;
    bool focused_ = false;
};

}  // namespace engine

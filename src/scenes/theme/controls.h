#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "scenes/theme/content.h"

namespace theme {

inline constexpr char ClickSound[] = "sounds/click.ogg";

// Makes a button click. Every button of the theme has been through here.
void AddClickSound(engine::Button& button);
// Makes any rectangle a button.
engine::Button& Clickable(engine::SceneObject& object);

// Each is a row, named after its term, with a child "Label"; more can be put in it, such as a price.
engine::Button& PrimaryButton(Parent parent, const Words& words, const Box& box = {});
engine::Button& SecondaryButton(Parent parent, const Words& words, const Box& box = {});
engine::Button& DangerButton(Parent parent, const Words& words, const Box& box = {});
// Opens a web address; with none, it is hidden.
engine::Button& LinkButton(Parent parent, const Words& words, const std::string& url, const Box& box = {});
// The one large button of a screen.
engine::Button& HeroButton(Parent parent, const Words& words, const Box& box = {});
engine::Label& LabelOf(const engine::Button& button);
// Puts an icon before the button's label.
engine::Button& WithIcon(engine::Button& button, const std::string& icon);

// A square, named after its icon.
engine::Button& IconButton(Parent parent, const std::string& icon, const Box& box = {});
// An icon above a caption.
engine::Button& MenuButton(Parent parent, const std::string& icon, const Words& words, const Box& box = {});
// A CardFrame that can be tapped. For a card that is chosen by making it not interactable, set its disabledMark to a
// SelectionFrame.
engine::Button& CardButton(Parent parent, const Box& box = {});

// Of the tabs in a bar, one is on: the first, to begin with. Tabs under any other parent switch freely, as filters do.
engine::SceneObject& TabBar(Parent parent, const Box& box = {});
engine::Toggle& Tab(Parent bar, const Words& words, const Box& box = {});
// Keeps the page active exactly while the toggle is on.
void ShowWhileOn(engine::Toggle& toggle, engine::SceneObject& page);

// A line with a text on the left and a switch on the right.
engine::Toggle& Switch(Parent parent, const Words& words, const Box& box = {});
engine::Slider& SliderBar(Parent parent, const Box& box = {});
// Its coloured part is a child "Fill".
engine::Slider& ProgressBar(Parent parent, const Box& box = {}, Color color = BrightAccent);
engine::TextField& InputField(Parent parent, const Words& placeholder, const Box& box = {});

}  // namespace theme

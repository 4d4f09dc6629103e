#pragma once

#include "scenes/theme/controls.h"

namespace theme {

enum class WindowSize {
    Small,   // 560 wide and as high as its content
    Medium,  // 760 wide and as high as its content
    Large,   // 920 by 660
    Full,    // the whole screen; nothing behind it is drawn, which also makes it the cheapest
};

struct WindowPartsWithoutClose {
    engine::SceneObject& root;    // activate it to open the window
    engine::SceneObject& header;  // a row right of the title, for tabs or balances
    engine::SceneObject& body;    // a column
    engine::Label& title;
};

struct WindowParts : WindowPartsWithoutClose {
    engine::Button& close;  // named "Close", right of the header; it deactivates the root
};

// Built closed, under any object. It is a canvas of its own that blocks the whole screen; within a layer, the window
// opened last is in front.
WindowParts ModalWindow(Parent parent, std::string name, const Words& title, WindowSize size = WindowSize::Medium,
                        int layer = WindowLayer);
// The same for a question that the player must answer: only the window's own buttons can close it.
WindowPartsWithoutClose ModalWindowWithoutClose(Parent parent, std::string name, const Words& title,
                                                WindowSize size = WindowSize::Medium);

struct DialogParts {
    WindowParts window;
    engine::Label& message;
    engine::SceneObject& details;  // a row under the message, for a price
    engine::Button& confirm;       // named "Confirm"; its handler closes the window
    engine::Button& cancel;        // named "Cancel"; it closes the window
};

DialogParts ConfirmDialog(Parent parent, std::string name, const Words& title, const Words& message,
                          const Words& confirm);

}  // namespace theme

/*
 * Builds the messages window and binds it to the top bar's button. CompensationMessagesUI gets a
 * function that builds one message line, the container for the lines and the object that stands
 * for an empty list.
 */
#include "scenes/garage/messages_screen.h"

#include "garage/cars/compensation_messages_ui.h"

using namespace engine;
using namespace theme;

namespace {

SceneObject& MessageLine(SceneObject& parent) {
    SceneObject& line =
        Paint(Row(parent, {.name = "Message", .padding = Vec2(Gap + SmallGap), .hidden = true}), Raised);
    Icon(line, "car", {}, BrightAccent);
    Text(line, "", Body.Wrapped(), {.flex = Wide});
    return line;
}

SceneObject& AddEmptyState(Parent list) {
    SceneObject& empty =
        Column(list, {.name = "NoMessages", .flex = Wide, .margin = Vec2(LargeIcon), .align = Align::Center});
    Icon(empty, "mail", {.size = Vec2(LargeIcon)}, Steel);
    Text(empty, "Garage.Messages.Empty", Body.Wrapped().Centered().Colored(Muted));
    return empty;
}

}  // namespace

void AddMessages(GarageHome& home) {
    const WindowParts window = ModalWindow(home.windows, "Messages", "Garage.Messages.Title");
    // No text for the list's own empty note, as AddEmptyState supplies one with an icon.
    const ListParts list = ScrollColumn(window.body, "", {.size = {0, 380}, .gap = SmallGap});

    auto& messages = window.root.Add<CompensationMessagesUI>();
    messages.messageTemplate = MessageLine;
    messages.messagesParent = list.content;
    // Placed in the view beside the content, so that it isn't counted among the message lines.
    messages.noCompensationMessages = AddEmptyState(list.view);
    OpensOnClick(home.bar.messagesButton, window.root);
}

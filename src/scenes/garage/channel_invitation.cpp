/*
 * Invites the player to the publisher's Telegram channel with a pop-up that can be refused or
 * accepted. The window waits in its slot of the pop-up queue, while UI_Telegram_Noise sits on the
 * home's root and is given the window and the refusing button. Joining opens the link and also
 * calls that component's Subscribe.
 */
#include "engine/scene/world.h"
#include "garage/widgets/ui_telegram_noise.h"
#include "player/player_manager.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/menu_screens.h"
#include "services/publisher_config.h"

using namespace engine;
using namespace theme;

void AddChannelInvitation(GarageHome& home) {
    const std::string& channel = home.root.GetWorld().Service<PublisherConfig>().links.telegramChannel;
    // Returning here leaves the slot empty, and PopupQueue passes over an empty slot without
    // holding up later ones.
    if (channel.empty()) return;  // nothing to invite to
    const WindowParts window =
        ModalWindow(home.PopupSlot(Popup::ChannelInvitation), "ChannelInvitation", "Channel.Title", WindowSize::Small);
    Icon(Row(window.body, {.justify = Align::Center}), "channel", {.size = Vec2(LargeIcon)}, Info);
    Text(window.body, "Channel.Text", Body.Wrapped().Centered());
    SceneObject& actions = Row(window.body, {.name = "Actions"});
    Button& giveUp = SecondaryButton(actions, "Channel.Never", {.name = "Never", .flex = Wide});
    Button& join = LinkButton(actions, "Channel.Join", channel, {.name = "Join", .flex = Wide});

    auto& invitation = home.root.AddChild("ChannelInvitationManager").Add<UI_Telegram_Noise>();
    invitation.objectToHide = window.root;
    invitation.giveupButton = giveUp;
    home.player.gameObjectsToHide.push_back(window.root);                // the channel is in Russian
    join.Clicked.Subscribe(&invitation, &UI_Telegram_Noise::Subscribe);  // once joined, there is no need to ask
}

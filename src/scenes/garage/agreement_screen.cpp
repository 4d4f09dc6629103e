/*
 * Builds the user agreement's pop-up and the AgreementManager that works with it. The window goes
 * into its slot of the pop-up queue, with a picture of a car beside the terms and links to the
 * full documents below. The manager sits on the home's root and is given the window to hide and
 * the button that accepts.
 */
#include "engine/scene/world.h"
#include "garage/widgets/random_image_selector.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/menu_screens.h"
#include "services/publisher_config.h"
#include "startup/agreement_manager.h"
#include "startup/localized_text.h"

using namespace engine;
using namespace theme;

namespace {

void AddRandomCar(Parent parent) {
    Image& picture = Illustration(parent, "", {.name = "Car", .size = {240, 150}});
    // The image starts without a picture; the selector is given these five to choose from.
    picture.Object().Add<RandomImageSelector>().images = {
        "images/cars/fiastro_shop.png", "images/cars/kessaro_shop.png", "images/cars/obsidra_shop.png",
        "images/cars/solarch_shop.png", "images/cars/talvera_shop.png"};
}

// What the game keeps and sends, in the label localizer's words.
void AddTerms(Parent parent) {
    Label& text = Text(parent, "", Body.Wrapped().Rich().TopAligned(), {.name = "Terms", .flex = Wide});
    // The label stays empty until this component looks the key up.
    text.Object().Add<LocalizedRichText>().key = "Agreement.Text";
}

}  // namespace

void AddAgreement(GarageHome& home) {
    // Shown until the player accepts it; nothing else closes it.
    const WindowPartsWithoutClose window =
        ModalWindowWithoutClose(home.PopupSlot(Popup::Agreement), "Agreement", "Agreement.Title");
    SceneObject& columns = Row(window.body, {.gap = LargeGap, .align = Align::Start});
    AddRandomCar(columns);
    AddTerms(columns);

    // Game provides PublisherConfig before it asks for the first scene, so it is there by now.
    const auto& links = home.root.GetWorld().Service<PublisherConfig>().links;
    SceneObject& actions = Row(window.body, {.name = "Actions", .justify = Align::End});
    LinkButton(actions, "Agreement.Full", links.userAgreement, {.name = "UserAgreement"});
    LinkButton(actions, "Agreement.Privacy", links.privacyPolicy, {.name = "PrivacyPolicy"});
    Button& accept =
        WithIcon(PrimaryButton(actions, "Agreement.Accept", {.name = "Accept", .size = {240, 0}}), "check");

    // Outside the slot, which is inactive while an earlier pop-up is on.
    auto& agreement = home.root.AddChild("AgreementManager").Add<AgreementManager>();
    // The window is hidden and not its slot: PopupQueue looks for active panels inside the slots,
    // and switches the slots itself.
    agreement.objectToHide = window.root;
    agreement.acceptButton = accept;
}

/*
 * Builds the inventory window, with tabs and item cards on the left and the selected item's
 * details on the right, and wires the garage button that opens it. AddInventory hands
 * InventoryWindow to UIManager as a function, so the window is no part of the scene as first
 * built. When that function runs, its helpers create the widgets and store them in one
 * InventoryDisplay, which the close button then calls. The openers for containers and certificates
 * sit on child objects of the window.
 */
#include "engine/audio/audio_source.h"
#include "garage/items/certificate_manager.h"
#include "garage/items/container_manager.h"
#include "garage/items/inventory_display.h"
#include "garage/items/ui_inventory_new_items_indicator.h"
#include "garage/items/ui_manager.h"
#include "scenes/garage/garage_home.h"
#include "scenes/garage/item_screens.h"
#include "scenes/garage/reveal_window.h"

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 CardSize{150, 220};
// Both the width of the details panel and the width at which FitsSelection measures the text, so
// that the measured height follows a change here.
constexpr float DetailsWidth = 400;

// Keeps the contents list as high as its text, up to a limit, so that a short text leaves its room to the item's
// picture; with no text the list goes, and with no picture its glow.
class FitsSelection final : public Component {
public:
    FitsSelection(Label& text, SceneObject& contents, Image& picture, SceneObject& glow)
        : text_(text), contents_(contents), picture_(picture), glow_(glow) {}

    // Measures and rescrolls only when the text differs from the last one seen, so the player's
    // own scrolling survives the frames in between. A text 180 high gets a list of 180; one of 500
    // is held to 270 and has to scroll.
    void LateUpdate(float) override {
        constexpr float MaxHeight = 270;
        // Comes before the early return because the picture can come or go while the text stays
        // the same.
        glow_->SetActive(picture_->Object().IsActive());
        if (text_->text == shown_) return;
        shown_ = text_->text;
        contents_->SetActive(!shown_.empty());
        contents_->Get<Widget>()->size.y = std::min(text_->PreferredHeight(DetailsWidth), MaxHeight);
        // Otherwise a new text would open wherever the player had left the previous one.
        contents_->Get<ScrollView>()->SetNormalizedPosition(0);
    }

private:
    Ref<Label> text_;
    Ref<SceneObject> contents_;
    Ref<Image> picture_;
    Ref<SceneObject> glow_;
    std::string shown_;
};

SceneObject& ItemCard(SceneObject& parent) {
    SceneObject& card = CardButton(parent, {.gap = 0, .hidden = true}).Object();
    Illustration(card, "", {.name = "ItemIcon"});
    Text(card, "", Caption.Colored(Paper).Wrapped().Centered(), {.name = "ItemName", .size = {0, 48}});
    Text(card, "", Strong.Centered(), {.name = "Quantity"});
    const Box corner{
        .name = "Checkmark", .size = Vec2(MediumIcon), .pin = TopLeft, .margin = Vec2(SmallGap), .hidden = true};
    Icon(Shape(card, {.color = Good, .cornerRadius = Round}, corner), "check", {.size = Vec2(SmallIcon)}, Ink);
    return card;
}

Button& TabButton(Parent bar, const Words& words, const char* name) {
    Button& tab = CardButton(bar, {.name = name, .size = {0, ThumbSize}, .flex = Wide});
    Text(tab, words, Action, {.flex = Fill});
    Shape(tab, {.cornerRadius = Round}, {.name = "Indicator", .size = {0, SmallGap}, .flex = Wide, .pin = Bottom});
    return tab;
}

void AddItemList(Parent parent, InventoryDisplay& display) {
    SceneObject& column = Column(parent, {.flex = Fill});
    SceneObject& tabs = Row(column, {.name = "Tabs"});
    display.mainTabButton = TabButton(tabs, "Inventory.Tab.Main", InventoryDisplay::MainTab);
    display.junkTabButton = TabButton(tabs, "Inventory.Tab.Junk", InventoryDisplay::JunkTab);

    const ListParts list = ScrollGrid(column, CardSize, "Inventory.Empty", {.name = "Items"});
    display.inventoryPanel = list.content;
    display.emptyInventoryMessage = list.emptyNote.Object();
    // Stores the function, not a card: each call builds a fresh hidden card, with its picture and
    // texts still empty, under the parent it is given.
    display.itemCardTemplate = ItemCard;
    Text(column, "Inventory.Hint", Caption.Wrapped());
}

void AddDetails(Parent parent, InventoryDisplay& display) {
    SceneObject& panel = Panel(parent, {.name = "Details", .size = {DetailsWidth, 0}, .flex = Tall}, Sunken);
    // The part of the panel that stretches, so it takes up the height that the contents list gives
    // back.
    SceneObject& showcase = Area(panel, {.name = "Showcase", .flex = Fill});
    SceneObject& glow = Glow(showcase, Accent.WithAlpha(0.45f)).Object();
    display.detailImage = Illustration(showcase, "", {.name = "DetailImage"});

    SceneObject& heading = Row(panel);
    display.detailNameText = Text(heading, "", Heading, {.name = "DetailName", .flex = Wide});
    display.detailQuantityText = Text(heading, "", Heading.Colored(BrightAccent), {.name = "DetailQuantity"});

    // Starts one unit high; FitsSelection sets the real height once a text arrives.
    const ListParts contents = ScrollColumn(panel, "", {.name = "Contents", .size = {0, 1}});
    display.prizeDetailsText = Text(contents.content, "", Body.Colored(Muted), {.name = "PrizeDetails"});
    // Sits on the panel because it switches the contents and the glow off and on, and has to keep
    // running while they are inactive.
    panel.Add<FitsSelection>(*display.prizeDetailsText, contents.view.Object(), *display.detailImage, glow);

    SceneObject& actions = Row(panel, {.gap = 0});
    const auto shared = [](const char* name) { return Box{.name = name, .flex = Wide, .padding = Vec2(LargeGap, 0)}; };
    display.stakingButton = SecondaryButton(actions, "UI.MergeBtn", shared("Merge"));
    display.openContainerButton = PrimaryButton(actions, "UI.OpenBtn", shared("Action"));
}

template <class Opener>
Opener& AddOpener(SceneObject& window, std::string name) {
    auto& opener = window.AddChild(std::move(name)).Add<Opener>();
    AddRevealWindow(opener);
    return opener;
}

SceneObject& AddButtonSound(SceneObject& window) {
    auto& source = window.AddChild("ButtonSound").Add<AudioSource>();
    source.clip = source.Service<Audio>().Sound(ClickSound);
    return source.Object();
}

SceneObject& InventoryWindow(SceneObject& parent) {
    const WindowParts window = ModalWindow(parent, "Inventory", "Garage.Menu.Inventory", WindowSize::Full);
    AddBalances(window.header);

    auto& display = window.root.Add<InventoryDisplay>();
    display.objectToDestroy = window.root;
    display.containerManager = AddOpener<ContainerManager>(window.root, "Containers");
    display.certificateManager = AddOpener<CertificateManager>(window.root, "Certificates");
    display.buttonSound = AddButtonSound(window.root);
    window.close.Clicked.Subscribe(&display, &InventoryDisplay::DestroyObject);

    SceneObject& columns = Row(window.body, {.flex = Fill});
    AddItemList(columns, display);
    AddDetails(columns, display);
    return window.root;
}

void AddNewItemsBadge(Button& button) {
    const BadgeParts badge = Badge(button, {.hidden = true});
    // On the button rather than on the badge, which starts hidden and could not bring itself back.
    auto& indicator = button.Object().Add<UI_InventoryNewItemsIndicator>();
    indicator.indicatorCircle = badge.root;
    indicator.newItemsCountText = badge.count;
}

}  // namespace

SceneObject& AddInventory(GarageHome& home) {
    Button& button = home.menus.inventoryButton;
    AddNewItemsBadge(button);

    auto& manager = home.root.AddChild("UIManager").Add<UIManager>();
    manager.inventoryTemplate = InventoryWindow;
    button.Clicked.Subscribe(&manager, &UIManager::OpenInventory);

    // A bare object serves as the lasting sign that the inventory was opened: the click that
    // reaches UIManager also activates it. The window can't play that part, since it doesn't exist
    // before the click and closing it goes through DestroyObject.
    SceneObject& opened = home.root.AddInactiveChild("InventoryOpened");
    OpensOnClick(button, opened);
    return opened;
}

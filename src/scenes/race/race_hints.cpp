/*
 * Builds the hint rows at the top of the race screen. Each row pairs a DisappearingText, which
 * decides when the hint goes, with a HintPanel, which picks the wording and fades the row. The
 * start hint is there in every race, the other two only in the tutorial.
 */
#include "scenes/race/race_hints.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/text/translations.h"
#include "engine/ui/opacity_group.h"
#include "player/preference_keys.h"
#include "race/disappearing_text.h"
#include "scenes/race/desert_strip.h"
#include "scenes/race/touch_controls.h"
#include "scenes/theme/theme.h"

using namespace engine;
using namespace theme;
using Vantor::DisappearAction;
using Vantor::DisappearingText;

namespace {

// Words a hint for the device that the player touched last, and fades its panel along with its text.
class HintPanel final : public Component {
public:
    HintPanel(Label& label, std::string term) : label_(label), term_(std::move(term)) {}

    void Start() override {
        const bool hasGamepad = !Service<Input>().Gamepads().empty();
        // No input has arrived yet, so this is a guess: a mobile device means touch, otherwise a
        // connected gamepad wins over the keyboard. LateUpdate corrects it as events come in.
        WordFor(Service<Device>().IsMobile() ? "Touch" : hasGamepad ? "Gamepad" : "Keyboard");
    }

    void LateUpdate(float) override {
        for (const InputEvent& event : Service<Input>().Events()) {
            const auto* gamepad = std::get_if<GamepadEvent>(&event);
            // Only a value of exactly 1 counts, so a stick resting at 0.1 does not change the
            // wording.
            if (gamepad && gamepad->value == 1) WordFor("Gamepad");
            if (std::holds_alternative<KeyEvent>(event)) WordFor("Keyboard");
            // On a desktop, pointer events come from a mouse and must not bring up the touch
            // wording.
            if (std::holds_alternative<PointerEvent>(event) && Service<Device>().IsMobile()) WordFor("Touch");
        }
        // The label's alpha drives the whole row, so the icon and the surface fade along with the
        // text. The row needs an OpacityGroup, which AddHint gives it.
        Object().Get<OpacityGroup>()->alpha = label_->color.a;
    }

private:
    // The device completes the translation key: "Race.Hint.Shift" becomes "Race.Hint.Shift.Touch".
    // Each term therefore needs a text for all three devices.
    void WordFor(const char* device) const { label_->text = Service<Translations>().Translate(term_ + "." + device); }

    Ref<Label> label_;
    std::string term_;
};

DisappearingText& AddHint(Parent list, const std::string& icon, const std::string& term) {
    SceneObject& row = Row(list, {.name = term, .padding = Vec2(Gap, SmallGap)});
    row.Add<Image>().SetSurface(Glass);
    row.Add<OpacityGroup>();
    Icon(row, icon, {.size = Vec2(SmallIcon)}, BrightAccent);
    auto& hint = row.Add<DisappearingText>();
    hint.Text = Text(row, "", Body.Rich());
    hint.DisappearTime = 0.6f;
    // Added after hint.Text is set, because the panel takes that label by reference.
    row.Add<HintPanel>(*hint.Text, term);
    return hint;
}

// The hint goes when the player's car is this far down the strip.
void DisappearAt(DisappearingText& hint, float distance) {
    AddLaneVolume(hint.Object(), strip::PlayerLane, distance, distance + 10);
}

}  // namespace

void AddRaceHints(SceneObject& root) {
    SceneObject& screen = ScreenCanvas(root, "Hints");
    // Centred between the tray of the touch controls and its mirror image; a hint too long for that shrinks its text.
    const float clearance = root.GetWorld().Service<Device>().IsMobile() ? TrayClearance : Gap;
    SceneObject& list =
        Column(screen, {.flex = Wide, .pin = Top, .margin = {clearance, 80}, .gap = SmallGap, .align = Align::Center});
    AddHint(list, "race", "Race.Hint.Start").Action = DisappearAction::OnGearChange;
    // Only the presence of the key matters here; its value is not read.
    if (!root.GetWorld().Service<Preferences>().HasKey(prefs::IsTutorialActive)) return;
    DisappearAt(AddHint(list, "gear_up", "Race.Hint.Shift"), 220);
    DisappearAt(AddHint(list, "nitrous", "Race.Hint.Nitrous"), 300);
}

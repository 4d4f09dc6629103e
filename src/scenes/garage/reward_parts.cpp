/*
 * Builds the shared pieces for showing a prize: a card, a lit stage for cards and a whole reward
 * window with a claim button. RewardWindow puts the stage in its body and returns references to
 * its parts, which callers then fill or pass on to a component.
 */
#include "scenes/garage/reward_parts.h"

#include "engine/audio/audio_source.h"

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 CardSize{196, 260};
constexpr float StageHeight = 320;

}  // namespace

void PlayOnOpening(SceneObject& window, const std::string& sound) {
    // An existing source is reused, so a second call on the same window swaps the clip instead of
    // adding another sound.
    auto& source = window.Get<AudioSource>() ? *window.Get<AudioSource>() : window.Add<AudioSource>();
    source.clip = source.Service<Audio>().Sound(sound);
    source.playOnEnable = true;
}

RewardCardParts RewardCard(Parent parent, const Box& box) {
    SceneObject& card =
        Paint(CardFrame(parent, WithDefaults(box, {.name = "RewardCard", .size = CardSize, .gap = 0})), Featured);
    Glow(card, BrightAccent.WithAlpha(0.4f), {.size = {0, 170}, .flex = Wide, .pin = Top});
    // A braced list is evaluated from left to right, so the picture, name and amount join the card
    // in this order.
    return {card, Illustration(card, "", {.name = "ItemIcon"}),
            Text(card, "", Strong.Wrapped().Centered(), {.name = "ItemName", .size = {0, 56}}),
            Text(card, "", Heading.Centered().Colored(BrightAccent), {.name = "ItemAmount"})};
}

SceneObject& RewardCardTemplate(SceneObject& parent) {
    return RewardCard(parent, {.hidden = true}).root;
}

SceneObject& RewardStage(Parent parent) {
    SceneObject& stage = Area(parent, {.name = "Stage", .size = {0, StageHeight}, .flex = Wide});
    // 1.5 * 320 gives rays 480 across, wider than the stage is high.
    Sunburst(stage, BrightAccent.WithAlpha(0.75f), {.size = Vec2(1.5f * StageHeight)});
    return Row(stage, {.name = "Cards", .flex = Fill, .justify = Align::Center});
}

RewardWindowParts RewardWindow(Parent parent, std::string name, const Words& title, const Words& description) {
    const WindowParts window = ModalWindow(parent, std::move(name), title, WindowSize::Medium, WindowLayer + 1);
    PlayOnOpening(window.root, RevealSound);
    Label& text = Text(window.body, description, Body.Wrapped().Centered(), {.name = "Description"});
    SceneObject& cards = RewardStage(window.body);
    Button& claim = PrimaryButton(Row(window.body, {.justify = Align::Center}), "Reward.Claim",
                                  {.name = "Claim", .size = {280, ThumbSize}});
    // The capture refers to the window's scene object and not to the local `window`, so it stays
    // valid after this function returns.
    claim.Clicked.Subscribe(&window.root, [&root = window.root] { root.SetActive(false); });
    return {window, text, cards, claim};
}

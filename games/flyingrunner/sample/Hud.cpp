/*
 * Builds the gameplay screen: the energy and coin meters, the powerup icon, the objectives, the
 * distance tray, the dialogue tray and the pause button. The meters and icons are skeletons whose
 * bones are UI nodes and whose animations are clips that reach those bones by path, such as
 * "Bones/bar", so a renamed bone needs its clips renamed too. Element turns a skeleton into a
 * node, and AddHud anchors the finished pieces to the screen's edges, with other places for a
 * screen held upright.
 */
#include <fmt/format.h>

#include "games/flyingrunner/sample/Pieces.h"
#include "platform/ui/Image.h"
#include "tools/content/Particles.h"
#include "tools/content/Widgets.h"

namespace Jetvane::sample {

namespace {

// Sets the number of frame skins, icon nodes and icon names together. The widest frame is 90 * 5 +
// 24 = 474, just inside its picture of 480, so a higher count needs a wider picture and slot.
constexpr int kMostObjectives = 5;
constexpr float kHiddenAbove = 100;      ///< The distance tray's place until it comes in.
constexpr float kUprightTrayShift = 92;  ///< Toward the pause button, in the upright canvas's units.

const Clip kComesIn = Clip::Grow(0.4f, "Bones");
const Clip kBumps = Clip::Pulse(0.4f, 1.2f, "Bones");

Node Plate(std::string name, float width, float height, Color color) {
    // The corners are half the height, which rounds the ends fully, but at most 30: a tray 40 high
    // gets 20, one 100 high gets 30.
    return ui::Untouchable(ui::Box(std::move(name), width, height, color, std::min(height / 2, 30.f)));
}

Node Gauge(float width, Color color) {
    return Plate("bar", width, 26, color).Set("Image", {{"imageType", engine::ImageType::Filled}});
}

Clip Fill(float from, float to, float seconds = 1) {
    // The path relies on Gauge naming its plate "bar". At the default length of one second, a time
    // in the clip is also the share of the clip played, so the scrub clips can be set to a level
    // by time.
    return Clip().On("Bones/bar").Keys("fillAmount", {{0, from}, {seconds, to}});
}

Node Sparks(Bundle& bundle, std::string name, Color color, float reach) {
    return InCanvas(ParticleBurst(bundle, std::move(name), color, reach, kWaitsToBePlayed));
}

Node Energy(Bundle& bundle) {
    bundle.Add("bolt", Emoji("⚡"));
    // Two skeletons let the bolt shake or swell in one while the bar plays a clip of its own in
    // the other.
    Skeleton frame("energy_skeleton"), fill("energy_fill_skeleton");
    frame.Bone(Plate("tray", 216, 40, kInk))
        .Bone(ui::Icon("bolt", "bolt", 56).At(-132, 0))
        .Animation("energy_frame_in", kComesIn)
        .Animation("energy_frame_hit", Clip::Wiggle(0.4f, 25, "Bones/bolt"))
        .Animation("energy_frame_gain", Clip::Pulse(0.4f, 1.4f, "Bones/bolt"));
    // The three scrub clips fill alike and differ in colour: hit turns the bar red, gain turns it
    // sky blue, and neutral sets no colour.
    fill.Bone(Gauge(200, kGreen))
        .Animation("energy_fill_in", Fill(0, 1, 0.6f))
        .Animation("energy_fill_scrub_neutral", Fill(0, 1))
        .Animation("energy_fill_scrub_hit", Fill(0, 1).Set("color", kRed))
        .Animation("energy_fill_scrub_gain", Fill(0, 1).Set("color", kSky));
    return Node("Energy").Holding(
        {Element(bundle, frame), Element(bundle, fill), Sparks(bundle, "energy_meter_collect", kGreen, 70)});
}

Node Coins(Bundle& bundle) {
    bundle.Add("coin", Disc(64, kOrange).Disc({}, 26, kYellow).Star({}, 18, kOrange));
    Skeleton meter("gear_skeleton");
    // The bar is 200 by 26 in a tray of 216 by 40, which leaves a rim of 8 at the ends and 7 above
    // and below. The "coins_in" clip works on a copy of the shared one and also empties the bar,
    // so the meter arrives at nothing.
    meter.Bone(Plate("tray", 216, 40, kInk))
        .Bone(Gauge(200, kYellow))
        .Bone(ui::Icon("coin", "coin", 46).At(-136, 0))
        .Animation("coins_in", Clip(kComesIn).On("Bones/bar").Set("fillAmount", 0))
        .Animation("coins_meter_fill", Fill(0, 1))
        .Animation("coins_meter_full_transition", kBumps)
        .Animation("coins_meter_full_idle", Clip::Pulse(1, 1.25f, "Bones/coin"));
    // The collecting sparks sit at -136, the coin icon's own place, so they burst from the coin;
    // move both together.
    return Node("Coins").Holding({Element(bundle, meter), Sparks(bundle, "coin_meter_collect", kYellow, 40).At(-136, 0),
                                  Sparks(bundle, "coin_meter_full", kYellow, 160)});
}

/// Each skin shows an emoji as the attachment "face".
void AddFaces(Bundle& bundle, Skeleton& skeleton, std::initializer_list<std::pair<const char*, const char*>> skins) {
    for (const auto& [skin, emoji] : skins) {
        // The skin's name is also the sprite's name in the bundle, so one string ties the picture,
        // the skin and its attachment together.
        bundle.Add(skin, Emoji(emoji));
        skeleton.Skin(skin, {{"face", skin}});
    }
    // The face joins after the bones the caller has already added, so the powerup's picture comes
    // after its tray.
    skeleton.Bone(ui::Untouchable(Skeleton::ImageSlot("face", "face", {64, 64})));
}

Node PowerupIcon(Bundle& bundle) {
    Skeleton icon("powerup_skeleton");
    // The gauge hangs under the tray with a gap of 5: the tray ends at -50 and the bar, 26 high
    // around -68, begins at -55.
    icon.Bone(Plate("tray", 100, 100, kCream)).Bone(Gauge(100, kPurple).At(0, -68));
    AddFaces(bundle, icon,
             {{"powerup_magnet", "🧲"}, {"powerup_boost", "🔥"}, {"powerup_goggles", "🥽"}, {"powerup_pillow", "🛡"}});
    // The fill runs from 1 to 0, so this bar drains where the meters' bars fill.
    icon.Animation("powerup_icon_in", kComesIn)
        .Animation("powerup_icon_fill", Fill(1, 0))
        .Animation("powerup_icon_out", Clip::Shrink(0.3f, "Bones"));
    return Element(bundle, icon);
}

Node Objectives(Bundle& bundle) {
    Skeleton frame("objective_spine_frame"), icon("objective_icon");
    for (int count = 1; count <= kMostObjectives; ++count) {
        const std::string skin = fmt::format("mission_frame_{}", count);
        // The picture keeps one size for every count and only the box in it widens, from 114 for
        // one objective to 474 for five, so the slot below never has to be resized.
        bundle.Add(skin, Picture(480, 96).Box({}, {90.f * float(count) + 24, 92}, kCream, 30));
        frame.Skin(skin, {{"tray", skin}});
    }
    frame.Bone(ui::Untouchable(Skeleton::ImageSlot("tray", "tray", {480, 96})))
        .Animation("mission_ui_frame_in", kComesIn)
        .Animation("mission_ui_frame_collect", kBumps);
    AddFaces(bundle, icon,
             {{"icon_asperagus", "🥦"},
              {"icon_feather", "🪶"},
              {"icon_jewelry", "💎"},
              {"icon_lunch", "🥪"},
              {"icon_pie", "🥧"},
              {"icon_recipe", "📜"},
              {"icon_wrench", "🔧"},
              {"icon_chickens", "🐔"}});
    icon.Animation("mission_ui_icon_in", Clip(kComesIn).On("Bones/face").Set("tint", kGrey.WithAlpha(0.4f)))
        .Animation("mission_ui_icon_collect", kBumps);

    // The row has no size and hangs from the top middle, so its children's places are measured
    // from that point.
    Node row = Node("Objectives").Size(0, 0).Anchor(0.5f, 1);
    row.Add(Element(bundle, frame)).At(0, -100);
    // These names must match the list that AddHud gives the screen.
    for (int i = 0; i < kMostObjectives; ++i) row.Add(Element(bundle, icon)).Named(fmt::format("objective_icon_{}", i));
    row.Add(ui::Title("objective_count_text", "0", 40)).At(0, -28);
    return row;
}

Node Distance(Bundle& bundle) {
    bundle.Add("flag", Emoji("🏁"));
    // The line's pivot is its left end, so a change of width grows it to the right. At its first
    // width of 30 it runs from -210 to -180, where the player's icon starts. That icon uses the
    // "rocket" sprite, which the splash screen adds to the same bundle.
    return Plate("distance_tray", 460, 56, kCream)
        .Holding({Plate("progress_line", 30, 12, kOrange).Pivot(0, 0.5f).At(-210, 0),
                  ui::Icon("Flag", "flag", 44).At(198, 0),
                  ui::Icon("player_icon", "rocket", 50).At(-180, 0).Rotated(-45)});
}

}  // namespace

void AddHud(stagekit::Stage& stage) {
    Bundle& bundle = stage.bundle;
    std::vector<Json> icons;
    for (int i = 0; i < kMostObjectives; ++i) icons.emplace_back(fmt::format("objective_icon_{}", i));

    Node& screen = stage.AddScreen("ScreenGameplay", "Jetvane.ScreenGameplay", {{"objectiveIcons", icons}});
    screen.Add(Energy(bundle)).Anchor(0, 1).At(190, -50);
    screen.Add(Coins(bundle)).Anchor(0, 1).At(190, -106);
    screen.Add(PowerupIcon(bundle)).Anchor(1, 1).At(-70, -190);
    // Held upright, the top row is too narrow for the trays side by side in its middle: the level's tray stands
    // smaller between the meters and the pause button.
    const Json besideTheMeters = {{"anchor", Vec2{0.5f, 1}}, {"position", Vec2{kUprightTrayShift, 0}}, {"scale", 0.8f}};
    screen.Add(Objectives(bundle)).With("UprightLayout", besideTheMeters);
    // The tray waits with its middle 100 above the screen's top edge. Merge replaces only the
    // position in a copy of the upright layout, so the anchor and scale stay the same as the
    // objectives'.
    screen.Add(Distance(bundle))
        .Anchor(0.5f, 1)
        .At(0, kHiddenAbove)
        .With("UprightLayout", Json(besideTheMeters).Merge({{"position", Vec2{kUprightTrayShift, kHiddenAbove}}}));
    // The tray waits below the screen. Its pivot lies 0.2 * 110 = 22 under its lower edge, so at a
    // height of 0 it would stand 22 clear of the screen's foot.
    screen.Add(Plate("dialogue_tray", 900, 110, kCream).Anchor(0.5f, 0).Pivot(0.5f, -0.2f).At(0, -450))
        .With("UprightLayout", {{"anchor", Vec2{0.5f, 0}}, {"position", Vec2{0, -450}}, {"scale", 0.9f}})
        .Add(ui::Paragraph("text_dialogue", "", 850, 96, 36));
    // The call names its screen by string, which must match the name given to AddScreen above.
    screen.Add(ui::RoundButton("Pause", "II", Call("ScreenGameplay", "pauseClick"))).Anchor(1, 1).At(-70, -64);
}

}  // namespace Jetvane::sample

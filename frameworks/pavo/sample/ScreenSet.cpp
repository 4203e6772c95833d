/*
 * Draws simple art and records each screen in two forms: layers in a clip, and descriptions of its
 * controls in the dialect of the game's profile. A sketch's calls that add a control end in
 * Control, which puts a marker into the screen's clip and an entry into a list. Calls such as With
 * or Scaled change the last entry, so they must directly follow the call that added it. The tables
 * are built from the entries when asked for, so they show the sketches as they are then. Files,
 * screens and entries sit in lists, which keeps references to them valid as more are added.
 */
#include "frameworks/pavo/sample/ScreenSet.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Strings.h"

namespace Pavo::sample {
namespace {

using content::Picture;
using engine::Color;
using engine::Json;
using engine::Vec2;

constexpr float kLip = 6;           // The darker edge under a button.
constexpr float kOverscan = 5;      // Times the reference size, which covers any screen.
constexpr int kGradientWidth = 16;  // Of the strip that a backdrop stretches.
constexpr Pose kOver{.scale = {1.05f, 1.05f}};
constexpr Pose kPressed{.scale = {0.88f, 0.88f}};
constexpr Pose kDisabled{.alpha = 0.4f};

Vec2 SizeOf(const Picture& picture) {
    return {static_cast<float>(picture.width()), static_cast<float>(picture.height())};
}

// Two boxes, each kLip lower than the picture, are set half a lip down and half a lip up. At a
// height of 88 the darker one spans -44 to 38 and the face -38 to 44, so 6 units of edge show
// below. The size must be larger than kLip in height.
Picture RaisedBox(Vec2 size, Color color, float radius) {
    const Vec2 top{size.x, size.y - kLip};
    Picture picture(static_cast<int>(size.x), static_cast<int>(size.y));
    picture.Box({0, -kLip / 2}, top, Lerp(color, content::kInk, 0.35f), radius).Box({0, kLip / 2}, top, color, radius);
    return picture;
}

// Drops the fraction, so 600 gives "600", where std::to_string of the float would add six
// decimals.
std::string Number(float value) { return std::to_string(static_cast<int>(value)); }

}  // namespace

Picture ButtonFace(std::string_view label, Color color, Vec2 size) {
    return RaisedBox(size, color, size.y * 0.3f).Text(label, {0, kLip / 2}, size.y * 0.45f, content::kWhite);
}

Picture IconFace(std::string_view emoji, Color color, int size) {
    const auto side = static_cast<float>(size);
    return RaisedBox({side, side}, color, side * 0.28f).Emoji(emoji, {0, kLip / 2}, side * 0.6f);
}

ScreenSketch::ScreenSketch(ScreenSet& set, ClipFile& file, const std::string& name, Timing timing)
    : set(set), file(file), body(file.AddClip(name)), timing(timing) {
    if (timing.stopFrame > 0) body.On(timing.stopFrame, "sg");
    // Stopping comes first, since finishing may free the clip.
    if (timing.finishFrame > 0) body.On(timing.finishFrame, "s;fg");
}

// Turns a place measured from the middle, y up, into one from the clip's top-left corner, y down.
// On a reference area of 1000 by 600, {100, 50} becomes {600, 250}. The entry keeps both: key
// frames need the first kind converted, and UprightGroup reckons with the place as given.
ScreenSketch& ScreenSketch::Control(const std::string& name, Json description, Vec2 at, Vec2 size) {
    const Vec2 inClip = set.profile().app.referenceSize * 0.5f + Vec2{at.x, -at.y};
    entries.push_back({name, std::move(description), body.Marker(name, inClip, size), inClip, at});
    return *this;
}

// Replaces a key that is already set, which Switch uses to change a type. There must be a control
// by now, since back() on an empty list is undefined.
ScreenSketch& ScreenSketch::With(std::string_view key, Json value) {
    entries.back().description.Set(key, std::move(value));
    return *this;
}

void ScreenSketch::SetUpright(Entry& entry, Vec2 at, float scale, float anchor) {
    entry.description.Set("uprightScale", fmt::format("{}", scale));
    entry.description.Set("uprightX", fmt::format("{}", at.x));
    entry.description.Set("uprightY", fmt::format("{}", at.y));
    entry.description.Set("uprightAnchor", fmt::format("{}", anchor));
}

ScreenSketch& ScreenSketch::Upright(Vec2 at, float scale, float anchor) {
    SetUpright(entries.back(), at, scale, anchor);
    return *this;
}

// With `middle` {0, 100}, `at` {0, -50} and a scale of 1.5, a part at {100, 140} lands at {150,
// 10}. The pivot is written only along with a growth, which is the one thing that needs it.
void ScreenSketch::SetUpright(Entry& entry, const UprightGroup& group, Vec2 sideways) {
    SetUpright(entry, group.Of(sideways), group.scale, group.anchor);
    if (group.tallGrowth == 0) return;
    entry.description.Set("uprightTallGrowth", fmt::format("{}", group.tallGrowth));
    entry.description.Set("uprightPivotX", fmt::format("{}", group.at.x));
    entry.description.Set("uprightPivotY", fmt::format("{}", group.at.y));
}

ScreenSketch& ScreenSketch::Upright(const UprightGroup& group, Vec2 sideways) {
    SetUpright(entries.back(), group, sideways);
    return *this;
}

// Takes in scenery too, such as a popup's shade, and replaces places set before. A control that
// should differ needs its own Upright call after this one.
ScreenSketch& ScreenSketch::UprightAll(const UprightGroup& group) {
    for (Entry& entry : entries) SetUpright(entry, group, entry.sideways);
    return *this;
}

ScreenSketch& ScreenSketch::Scaled(float scale) {
    const Entry& entry = entries.back();
    // The place is given again because a pose takes its defaults for whatever it doesn't name.
    entry.layer.JumpTo(0, {.at = entry.at, .scale = {scale, scale}});
    return *this;
}

ScreenSketch& ScreenSketch::Upright(float scale) { return With("uprightScale", fmt::format("{}", scale)); }

ScreenSketch& ScreenSketch::AsStyle() {
    // Stays false in a game without styles, so the control is then described in "gui" as usual.
    entries.back().isStyle = set.profile().screens.description.hasStyles;
    return *this;
}

ScreenSketch& ScreenSketch::Entering(Vec2 from) {
    const Entry& entry = entries.back();
    // `from` has y up and the clip y down, so {0, 300} starts 300 above the final place. With the
    // default timing the glide would last a single frame.
    entry.layer.JumpTo(0, {.at = entry.at + Vec2{from.x, -from.y}}).GlideTo(timing.stopFrame, {.at = entry.at});
    return *this;
}

ScreenSketch& ScreenSketch::MoveAll(const std::function<void(Layer&, Vec2)>& keys) {
    for (const Entry& entry : entries) keys(entry.layer, entry.at);
    return *this;
}

ScreenSketch& ScreenSketch::Clip(const std::string& name, const std::string& link, Vec2 at) {
    return Control(name, {{"type", "clip"}, {"link", link}}, at);
}

ScreenSketch& ScreenSketch::Image(const std::string& name, const Art& art, Vec2 at) {
    return Clip(name, file.Still(LinkFor(name), art).name(), at);
}

ScreenSketch& ScreenSketch::Fill(const std::string& name, Color color, Vec2 size, Vec2 at) {
    file.AddClip(LinkFor(name)).Fill("fill", color, size);
    return Clip(name, LinkFor(name), at);
}

// Two plain halves meet at the middle, and a narrow gradient stretched sideways hides the seam.
// For a reference area of 1000 by 600 each half is 5000 by 1500, and the 16 wide strip is scaled
// by 312.5 to the same width. It is only 600 high, so the plain colours go on above and below it.
ScreenSketch& ScreenSketch::Backdrop(Color top, Color bottom, const std::string& ownName) {
    const std::string name = ownName.empty() ? NextSceneryName() : ownName;
    const Vec2 area = set.profile().app.referenceSize;
    const Vec2 half{area.x * kOverscan, area.y * kOverscan / 2};
    // Inside this class `Clip` alone means the method, so the type needs its namespace.
    sample::Clip& backdrop = file.AddClip(LinkFor(name));
    backdrop.Fill("top", top, half, {0, -half.y / 2});
    backdrop.Fill("bottom", bottom, half, {0, half.y / 2});
    backdrop.Add("blend", content::Backdrop(top, bottom, kGradientWidth, static_cast<int>(area.y)),
                 {.scale = {half.x / kGradientWidth, 1}});
    return Clip(name, backdrop.name());
}

ScreenSketch& ScreenSketch::Strewn(const std::string& pattern, const Art& art, Vec2 apart, Vec2 reach, float alpha) {
    // The name has no screen in front, so screens in one file share the clip. Once it exists, the
    // art, spacing and alpha of later calls have no effect.
    if (!file.Has(pattern)) {
        sample::Clip& strewn = file.AddClip(pattern);
        int row = 0, copies = 0;
        // Both parts of `apart` must be above zero for the loops to end. With `apart` {200, 100}
        // and `reach` {300, 100} there are three rows: four copies from -300, three from -200 in
        // the shifted row, then four again.
        for (float y = -reach.y; y <= reach.y; y += apart.y, ++row) {
            const float stagger = row % 2 == 0 ? 0 : apart.x / 2;
            for (float x = stagger - reach.x; x <= reach.x; x += apart.x)
                strewn.Add(fmt::format("copy{}", copies++), art, {.at = {x, y}, .alpha = alpha});
        }
    }
    return Clip(NextSceneryName(), pattern);
}

ScreenSketch& ScreenSketch::Shade() {
    const std::string name = NextSceneryName();
    file.AddClip(LinkFor(name)).Fill("shade", content::kShade, set.profile().app.referenceSize * kOverscan);
    return Clip(name, LinkFor(name));
}

ScreenSketch& ScreenSketch::Panel(Vec2 at, Vec2 size, Color color, const std::string& ownName) {
    const std::string name = ownName.empty() ? NextSceneryName() : ownName;
    return Image(name, RaisedBox(size, color, std::min(32.f, size.y * 0.3f)), at);
}

ScreenSketch& ScreenSketch::Bar(const std::string& name, Vec2 at, Vec2 size, Color color) {
    const auto strip = [](Vec2 extent, Color fill) {
        return content::Panel(static_cast<int>(extent.x), static_cast<int>(extent.y), fill, extent.y / 2);
    };
    // The track is 6 wider than the bar on each side and is added first, to lie behind it.
    Image(NextSceneryName(), strip(size + Vec2{12, 12}, content::kWhite), at);
    // The art hangs from its left middle, so scaling the control leaves that end in place. A bar
    // 480 wide at {0, -20} has its control at {-240, -20}.
    return Image(name, {strip(size, color), {0, 0.5f}}, at - Vec2{size.x / 2, 0});
}

ScreenSketch& ScreenSketch::Content(const std::string& name, Vec2 at, Vec2 size, const std::string& link) {
    return Control(name, {{"type", "content"}, {"link", link}}, at, size);
}

ScreenSketch& ScreenSketch::Text(const std::string& name, const std::string& text, Vec2 at, const TextLook& look) {
    std::string id = text;
    if (!text.starts_with("STR_")) {
        // A text "Play" named "mcTitle" on the screen "menu" gets the id "STR_MENU_MCTITLE".
        id = engine::Strings::Upper("STR_" + body.name() + "_" + name);
        set.String(id, text);
    }
    Control(name, {{"type", "text"}, {"string", id}, {"color", look.color.ToHex().substr(0, 7)}, {"wordWrap", "1"}},
            at);
    const auto bothWays = [this](const std::string& key, const std::string& value) {
        With(key + "_ltr", value).With(key + "_rtl", value);
    };
    bothWays("font", ScreenSet::kFont);
    bothWays("size", std::to_string(look.size));

    const auto align = static_cast<int>(look.align);
    if (set.profile().screens.description.textBoxFromClip) {
        constexpr int kSide = 10;
        // An undrawn picture gives the text its box: 600 by 60 comes from 10 by 10 scaled by {60,
        // 6}.
        file.AddClip(LinkFor(name)).Add("box", Picture(kSide, kSide), {.scale = look.box / kSide});
        bothWays("align", std::to_string(align));
        return With("link", LinkFor(name)).With("valign", "1");
    }
    // Indexed by TextLook::Align, so the order of that enum matters: Centre is 1 there but "2"
    // here, and Right the reverse. The branch above writes the enum's number as it is.
    constexpr const char* kAlignCodes[] = {"0", "2", "1"};
    bothWays("hAlign", kAlignCodes[align]);
    return With("vAlign", "2").With("width", Number(look.box.x)).With("height", Number(look.box.y));
}

ScreenSketch& ScreenSketch::Button(const std::string& name, const Picture& face, Vec2 at) {
    // The clips are the same either way; only the key that names their family differs.
    const bool byRootLink = set.profile().screens.description.stateButton == DescriptionTraits::StateButton::ByRootLink;
    AddButtonClips(file, LinkFor(name), face);
    return Control(name, {{"type", "button"}, {byRootLink ? "rootLink" : "link", LinkFor(name)}}, at, SizeOf(face));
}

ScreenSketch& ScreenSketch::Button(const std::string& name, std::string_view label, Vec2 at, Color color) {
    return Button(name, ButtonFace(label, color), at);
}

ScreenSketch& ScreenSketch::PlainButton(const std::string& name, const Picture& face, Vec2 at) {
    sample::Clip& looks = file.AddClip(LinkFor(name));
    // Frame 0 is the face at rest, followed by over, pressed and disabled. The hit area keeps the
    // face's full size in all four.
    looks.Add("art", face).JumpTo(1, kOver).JumpTo(2, kPressed).JumpTo(3, kDisabled);
    looks.HitArea(SizeOf(face));
    return Control(name, {{"type", "button"}, {"link", looks.name()}}, at, SizeOf(face));
}

ScreenSketch& ScreenSketch::Switch(const std::string& name, const Picture& on, const Picture& off, Vec2 at) {
    using enum DescriptionTraits::OnOff;
    const DescriptionTraits::OnOff rule = set.profile().screens.description.onOff;
    // OnOffButton leaves its control as the last entry, so With can change that type. This relies
    // on a profile that doesn't combine the rule with everyLayerIsControl, for which OnOffButton
    // calls back here.
    if (rule == StateButton) return OnOffButton(name, on, off, at).With("type", "on_off");

    const std::string onLink = file.Still(LinkFor(name) + ".on", on).HitArea(SizeOf(on)).name();
    const std::string offLink = file.Still(LinkFor(name) + ".off", off).HitArea(SizeOf(off)).name();
    Control(name, {{"type", "on_off"}}, at, SizeOf(on));
    if (rule == LinkedSwitch) return With("onLink", onLink).With("offLink", offLink);
    return With("aniData", Json::Array({onLink, offLink}));
}

ScreenSketch& ScreenSketch::OnOffButton(const std::string& name, const Picture& on, const Picture& off, Vec2 at) {
    if (set.profile().screens.description.everyLayerIsControl) return Switch(name, on, off, at);
    const std::string onLink = LinkFor(name) + ".on";
    const std::string offLink = LinkFor(name) + ".off";
    AddButtonClips(file, onLink, on);
    AddButtonClips(file, offLink, off);
    // Each link is the family name of a whole state button, "on" first, as in "menu.mcSound.on"
    // with its clip "menu.mcSound.on_press".
    return Control(name, {{"type", "ani_on_off"}, {"aniData", Json::Array({onLink, offLink})}}, at, SizeOf(on));
}

// The moving clips start from the state being left and end in the default pose: "_out" shrinks
// back from 1.05 by frame 2, and "_press" springs up from 0.88 by frame 4. Both "_over" and "_off"
// hold one pose.
void AddButtonClips(ClipFile& file, const std::string& family, const Picture& face) {
    file.Still(family + "_on", face).HitArea(SizeOf(face));
    file.AddClip(family + "_over").Add("art", face, kOver);
    file.AddClip(family + "_out").Add("art", face, kOver).GlideTo(2, {});
    file.AddClip(family + "_press").Add("art", face, kPressed).GlideTo(4, {});
    file.AddClip(family + "_off").Add("art", face, kDisabled);
}

Clip& AddGrowingBar(ClipFile& file, const std::string& name, int frames, Vec2 size, Color color) {
    Clip& clip = file.AddClip(name, frames);
    Layer& bar =
        clip.Add("bar", {content::Panel(static_cast<int>(size.x), static_cast<int>(size.y), color, 10), {0, 0.5f}});
    // Five frames give widths of 0.01, 0.25, 0.5, 0.75 and 1. The floor keeps the scale above zero
    // on the first frame, and it takes at least two frames to reach the whole width.
    for (int frame = 0; frame < frames; ++frame)
        bar.JumpTo(frame, {.at = {-size.x / 2, 0},
                           .scale = {std::max(0.01f, static_cast<float>(frame) / static_cast<float>(frames - 1)), 1}});
    return clip;
}

ScreenSet::ScreenSet(Profile profile, const std::string& clipFileId) : game(std::move(profile)) {
    // Sets `current`, which clips() dereferences, so it has to happen before any screen is added.
    UseClipFile(clipFileId);
    String("STR_EMPTY", "");
}

// Screens made earlier keep the file they were started in; only later ones go into this one.
ClipFile& ScreenSet::UseClipFile(const std::string& id) {
    current = std::ranges::find(files, id, &ClipFile::id);
    if (current == files.end()) current = files.emplace(files.end(), id, game.display);
    return *current;
}

ScreenSketch& ScreenSet::Add(const std::string& name, Timing timing) {
    // The sketch is built here and moved in, since its private constructor is open to this friend
    // class but not to the list.
    return screens.emplace_back(ScreenSketch(*this, clips(), name, timing));
}

ScreenSketch& ScreenSet::AddPopup(const std::string& name, Vec2 size, Timing timing) {
    // The shade comes first, to lie behind the panel. The panel is the last entry, so a With
    // called on the result changes it.
    return Add(name, timing).Shade().Panel({}, size);
}

ScreenSketch& ScreenSet::AddLoader(const std::string& name, Timing timing) {
    return Add(name, timing)
        .Backdrop()
        .Image("mcWord", Picture(400, 80).Text("Loading", {}, 52), {0, 70})
        .Bar("mcGuiBar", {0, -20});
}

ScreenSet& ScreenSet::String(const std::string& id, const std::string& text) {
    // An id that is set again takes the new text.
    texts.Set(id, game.screens.description.plainStrings ? Json(text) : Json{{"value", text}});
    return *this;
}

ScreenSet& ScreenSet::Strings(std::span<const std::pair<const char*, const char*>> table) {
    for (const auto& [id, text] : table) String(id, text);
    return *this;
}

// Each control goes into exactly one of the two tables. A screen with no match still gets an empty
// object, so "styles" names the same screens as "gui". Names are the keys, so a repeated one keeps
// only its last description.
Json ScreenSet::Descriptions(bool ofStyles) const {
    Json all = Json::Object();
    for (const ScreenSketch& screen : screens) {
        Json& controls = all.Set(screen.body.name(), Json::Object());
        for (const ScreenSketch::Entry& entry : screen.entries) {
            if (entry.isStyle == ofStyles) controls.Set(entry.name, entry.description);
        }
    }
    return all;
}

}  // namespace Pavo::sample

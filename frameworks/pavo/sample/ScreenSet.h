#pragma once

#include <functional>
#include <list>
#include <span>
#include <string>
#include <utility>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/sample/ClipFile.h"

// Builds screens for samples, in any game's dialect. As in a `content::Picture`, positions are from the middle of the
// reference area and y is up. A control's scene object has the control's name, so a test simply taps "mcPlay".
namespace Pavo::sample {

class ScreenSet;
class ScreenSketch;

struct TextLook {
    enum class Align { Left, Centre, Right };

    int size = 40;
    engine::Color color = content::kInk;
    engine::Vec2 box{600, 60};  ///< The text wraps at its width.
    Align align = Align::Centre;
};

/// The frames of a screen's own clip that carry "sg" and "fg", at 30 a second. 0 leaves the action out.
struct Timing {
    int stopFrame = 1;
    int finishFrame = 3;
};

/// A rounded button's picture, with a word or, from `IconFace`, an emoji.
content::Picture ButtonFace(std::string_view label, engine::Color color = content::kOrange,
                            engine::Vec2 size = {280, 88});
content::Picture IconFace(std::string_view emoji, engine::Color color = content::kWhite, int size = 96);
/// The clips of a state button: `family` + "_on", "_over", "_out", "_press" and "_off".
void AddButtonClips(ClipFile& file, const std::string& family, const content::Picture& face);
/// A clip of `frames` frames in which a bar grows from its left end, from next to nothing to whole: for a control
/// that shows a share by the frame it stops at.
Clip& AddGrowingBar(ClipFile& file, const std::string& name, int frames, engine::Vec2 size, engine::Color color);

/// Parts of a screen that stand together elsewhere on a screen held upright, grown evenly round their middle: screens
/// are laid out sideways, and held upright they would otherwise keep to a band across the screen's middle.
struct UprightGroup {
    engine::Vec2 middle;  ///< Sideways, the point of the group that stands at `at` upright.
    engine::Vec2 at;      ///< Upright, from the middle of the width and from the height `anchor`.
    float anchor = 0.5f;
    float scale = 1;
    /// How much more the group grows round `at` for each width of height beyond the squarest upright screen's.
    float tallGrowth = 0;

    /// Where a part of the group that stands at `sideways` stands upright, on the squarest upright screen.
    [[nodiscard]] constexpr engine::Vec2 Of(engine::Vec2 sideways) const { return at + (sideways - middle) * scale; }
    /// Gives the control added last, which stands at `sideways`, its place in the group upright.
    ScreenSketch& Add(ScreenSketch& screen, engine::Vec2 sideways) const;
};

/// One screen in the making. Each call adds a control in front of the earlier ones.
class ScreenSketch {
public:
    // Scenery. These are clip controls too, since some games want every layer described.
    /// Covers the screen, however wide or tall. `name` gives it a name of its own, for a game that reads it.
    ScreenSketch& Backdrop(engine::Color top = content::kSky, engine::Color bottom = content::kCream,
                           const std::string& name = {});
    /// Strews faint copies of `art` in staggered rows, `apart` from each other, as far as `reach` from the middle each
    /// way: over a backdrop, so that a tall screen shows no wide plain band of it between the screen's parts. The clip
    /// `pattern` is made once in the screen's file and shared by the screens that strew it.
    ScreenSketch& Strewn(const std::string& pattern, const Art& art, engine::Vec2 apart, engine::Vec2 reach,
                         float alpha = 0.22f);
    /// Dims what is behind, and keeps touches from it in games whose clip controls take touches.
    ScreenSketch& Shade();
    /// A raised box. `name` gives it a name of its own, for a part that follows an edge or a test that reads it.
    ScreenSketch& Panel(engine::Vec2 at, engine::Vec2 size, engine::Color color = content::kCream,
                        const std::string& name = {});
    ScreenSketch& Image(const std::string& name, const Art& art, engine::Vec2 at = {});
    /// A box of one colour, however large, that takes next to no room in the atlas.
    ScreenSketch& Fill(const std::string& name, engine::Color color, engine::Vec2 size, engine::Vec2 at = {});

    /// Shows a clip that `ScreenSet::clips()` has, or any other clip file.
    ScreenSketch& Clip(const std::string& name, const std::string& link, engine::Vec2 at = {});
    /// A bar that grows from its left end as its control is scaled, over a track.
    ScreenSketch& Bar(const std::string& name, engine::Vec2 at, engine::Vec2 size = {480, 28},
                      engine::Color color = content::kGreen);
    /// A `GuiContent`, or in a game with containers one that shows the screen `link`.
    ScreenSketch& Content(const std::string& name, engine::Vec2 at = {}, engine::Vec2 size = {8, 8},
                          const std::string& link = {});

    /// `text` is the id of a string if it begins with "STR_". Otherwise it gets an id of its own.
    ScreenSketch& Text(const std::string& name, const std::string& text, engine::Vec2 at, const TextLook& look = {});

    /// A state button, which dips when it is pressed.
    ScreenSketch& Button(const std::string& name, const content::Picture& face, engine::Vec2 at);
    ScreenSketch& Button(const std::string& name, std::string_view label, engine::Vec2 at,
                         engine::Color color = content::kOrange);
    /// A `GuiButton` on one clip of four frames.
    ScreenSketch& PlainButton(const std::string& name, const content::Picture& face, engine::Vec2 at);
    /// The kind "on_off", whichever control the game makes of it.
    ScreenSketch& Switch(const std::string& name, const content::Picture& on, const content::Picture& off,
                         engine::Vec2 at);
    /// The kind "ani_on_off"; a switch in a game that lacks it.
    ScreenSketch& OnOffButton(const std::string& name, const content::Picture& on, const content::Picture& off,
                              engine::Vec2 at);
    /// Any other description.
    ScreenSketch& Control(const std::string& name, engine::Json description, engine::Vec2 at = {},
                          engine::Vec2 size = {8, 8});

    // These change the control that was added last.
    ScreenSketch& With(std::string_view key, engine::Json value);
    ScreenSketch& AtSide() { return With("hRelative", "1"); }
    ScreenSketch& AtTopOrBottom() { return With("vRelative", "1"); }
    ScreenSketch& InCorner() { return AtSide().AtTopOrBottom(); }
    /// Shows it at `scale` times its size: a picture drawn larger than it stands, to stay sharp where the screen grows
    /// it, or a container whose content is.
    ScreenSketch& Scaled(float scale);
    /// On a screen held upright, stands at `at` (from the middle of the width and from the height `anchor`, 0 the
    /// bottom edge and 1 the top) and grows by `scale`.
    ScreenSketch& Upright(engine::Vec2 at, float scale = 1, float anchor = 0.5f);
    /// On a screen held upright, grows by `scale` where it stands.
    ScreenSketch& Upright(float scale);
    /// On a screen held upright, stands where `group` puts a part of it that stands at `sideways`, grown with it.
    ScreenSketch& Upright(const UprightGroup& group, engine::Vec2 sideways);
    /// On a screen held upright, every control added so far stands where `group` puts it, grown with it: for a
    /// popup whose parts all grow together.
    ScreenSketch& UprightAll(const UprightGroup& group);
    /// Describes it in "styles" in place of "gui", if the game has styles.
    ScreenSketch& AsStyle();
    /// Glides in from that far away, to arrive as the screen stops. Give the screen a later `stopFrame` for it.
    ScreenSketch& Entering(engine::Vec2 from);
    /// Gives every control added so far the same key frames: `keys` adds them to its layer, from its place in the
    /// clip (y down). For a panel that comes and goes as a whole.
    ScreenSketch& MoveAll(const std::function<void(Layer& layer, engine::Vec2 at)>& keys);

    /// The screen's own clip, for more actions or layers. Its positions are from the top-left corner, y down.
    sample::Clip& clip() { return body; }

private:
    friend class ScreenSet;

    struct Entry {
        std::string name;
        engine::Json description;
        Layer& layer;
        engine::Vec2 at;        ///< In the clip.
        engine::Vec2 sideways;  ///< As it was given: from the middle, y up.
        bool isStyle = false;
    };

    ScreenSketch(ScreenSet& set, ClipFile& file, const std::string& name, Timing timing);

    static void SetUpright(Entry& entry, engine::Vec2 at, float scale, float anchor);
    static void SetUpright(Entry& entry, const UprightGroup& group, engine::Vec2 sideways);

    /// The name of a clip that belongs to one control.
    std::string LinkFor(const std::string& control) const { return body.name() + "." + control; }
    std::string NextSceneryName() { return "scenery" + std::to_string(entries.size()); }

    ScreenSet& set;
    ClipFile& file;
    sample::Clip& body;
    Timing timing;
    std::list<Entry> entries;
};

inline ScreenSketch& UprightGroup::Add(ScreenSketch& screen, engine::Vec2 sideways) const {
    return screen.Upright(*this, sideways);
}

/// A game's screens: their clip files, and their entries of "gui", "styles" and "strings".
///
///     ScreenSet screens(Orchard::PavoProfile());
///     screens.Add("menu").Backdrop().Text("mcTitle", "Orchard", {0, 200}, {.size = 72}).Button("mcPlay", "Play", {});
///     screens.AddPopup("pause").Button("mcResume", "Go on", {0, -60});
///     screens.String("STR_SCORE", "Apples: #");
class ScreenSet {
public:
    /// The id of the font that every text names.
    static constexpr const char* kFont = "font";

    explicit ScreenSet(Profile profile, const std::string& clipFileId = "screens");
    ScreenSet(const ScreenSet&) = delete;  ///< Its screens point back to it.
    ScreenSet& operator=(const ScreenSet&) = delete;

    // A screen lasts as long as its set.
    ScreenSketch& Add(const std::string& name, Timing timing = {});
    /// With a shade and a panel.
    ScreenSketch& AddPopup(const std::string& name, engine::Vec2 size = {600, 440}, Timing timing = {});
    /// With a backdrop, a word and the bar "mcGuiBar".
    ScreenSketch& AddLoader(const std::string& name, Timing timing = {});
    ScreenSet& String(const std::string& id, const std::string& text);
    /// A table of strings: ids, and their texts.
    ScreenSet& Strings(std::span<const std::pair<const char*, const char*>> table);

    /// The file that screens go into now. Other clips may be added to it.
    ClipFile& clips() { return *current; }
    /// From now on screens go into the file of that id, which is added if there is none: for loading them apart.
    ClipFile& UseClipFile(const std::string& id);
    const std::list<ClipFile>& clipFiles() const { return files; }

    const Profile& profile() const { return game; }
    engine::Json gui() const { return Descriptions(false); }
    engine::Json styles() const { return Descriptions(true); }
    const engine::Json& strings() const { return texts; }

private:
    engine::Json Descriptions(bool ofStyles) const;

    Profile game;
    std::list<ClipFile> files;
    std::list<ClipFile>::iterator current;
    std::list<ScreenSketch> screens;
    engine::Json texts;
};

}  // namespace Pavo::sample

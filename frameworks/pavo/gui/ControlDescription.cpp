/*
 * Turns one JSON entry into a control and, in a separate call, reads how that control is placed.
 * MakeControl chooses by the entry's type, but the traits of the current game and the clips that
 * exist also decide which class is made. The description holds only a reference to the JSON, which
 * must outlive it.
 */
#include "frameworks/pavo/gui/ControlDescription.h"

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/display/DisplayTraits.h"
#include "frameworks/pavo/gui/GuiButtonState.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContainer.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "frameworks/pavo/gui/GuiOnOffSwitch.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/screens/ScreenTraits.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/core/Strings.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Pavo {
namespace {

using namespace engine;
using OnOff = DescriptionTraits::OnOff;
using StateButton = DescriptionTraits::StateButton;

const DescriptionTraits& Traits() { return ScreenTraits::Current().description; }

// A "_press" clip is the sign that a name stands for a family of state clips, not for a single
// clip.
bool HasPressClip(const std::string& family) { return SApplication::ExistsAnimation(family + "_press"); }

// "sound_on" gives "sound". A name without an underscore comes back whole, since substr then runs
// to the end.
std::string BeforeFirstUnderscore(const std::string& clipName) { return clipName.substr(0, clipName.find('_')); }

std::string BeforeLastOn(const std::string& clipName) {
    // The last "_on" counts, wherever it stands: "menu_on_on" gives "menu_on". Without one the
    // result is empty.
    const std::size_t suffix = clipName.rfind("_on");
    return suffix == std::string::npos ? "" : clipName.substr(0, suffix);
}

}  // namespace

std::string ControlDescription::Optional(std::string_view key) const { return Common::GetOptionalString(data, key); }

// Where the traits do not ask for a report this is the same as Optional, so callers must be ready
// for an empty text.
std::string ControlDescription::Required(std::string_view key) const {
    return Traits().reportsMissingKeys ? Common::GetString(data, key) : Optional(key);
}

int ControlDescription::Number(std::string_view key, int defaultValue) const {
    return Common::ParseInt(Optional(key), defaultValue);
}

float ControlDescription::Decimal(std::string_view key, float defaultValue, float lowest, float highest) const {
    const std::string text = Optional(key);
    // The default is returned as it is, without a check against the range.
    if (text.empty()) return defaultValue;
    const float value = Common::ParseFloat(text);
    // Written as a negation, so that "nan" is refused too.
    if (!(value >= lowest && value <= highest)) {
        throw FormatError(
            fmt::format("{} is {}, where it must lie between {} and {}", key, Strings::Excerpt(text), lowest, highest));
    }
    return value;
}

const std::string& ControlDescription::AniData(std::size_t index) const {
    return data.At("aniData").At(index).AsString();
}

Owned<GuiControl> ControlDescription::MakeControl(DisplayObject& layer, const std::string& name) const {
    const std::string kind = Required("type");
    if (kind == GuiControl::TYPE_TEXT) return MakeOwned<GuiText>(layer, name, data);
    if (kind == GuiControl::TYPE_CLIP) return MakeClip(layer, name);
    if (kind == GuiControl::TYPE_BUTTON) return MakeButton(layer, name);
    if (kind == GuiControl::TYPE_ON_OFF) return MakeOnOff(layer, name);

    // The four kinds above are common to all games. Here a content layer becomes a GuiContainer,
    // while in the other games it becomes a GuiContent.
    if (Traits().everyLayerIsControl) {
        if (kind == GuiControl::TYPE_CLIP_MOUSE) return MakeClip(layer, name);
        if (kind != GuiControl::TYPE_CONTAINER && kind != GuiControl::TYPE_CONTENT) return nullptr;
        return MakeOwned<GuiContainer>(layer, name, Optional("link"));
    }
    if (kind == GuiControl::TYPE_CONTENT) return MakeOwned<GuiContent>(layer, name);
    if (kind == GuiControl::TYPE_ANI_ON_OFF) return MakeOwned<GuiOnOffButtonState>(layer, name, AniData(0), AniData(1));
    // Under the other two rules this kind yields no control.
    if (kind == GuiControl::TYPE_ANI_BUTTON && Traits().stateButton == StateButton::ByFamilyPressClip) {
        return MakeButton(layer, name);
    }
    return nullptr;
}

Owned<GuiControl> ControlDescription::MakeClip(DisplayObject& layer, const std::string& name) const {
    const std::string link = Required("link");
    Owned<GuiClip> clip = MakeOwned<GuiClip>(layer, name);
    // Where Required stays silent about a missing key, the empty link is reported here. The
    // control is still returned, only without a clip.
    if (link.empty() && !Traits().reportsMissingKeys) {
        SApplication::Error("GuiClip() - Invalid link (" + engine::Strings::Excerpt(link) +
                            ") in control: " + engine::Strings::Excerpt(name));
    } else {
        clip->SetClip(link);
    }
    return clip;
}

Owned<GuiControl> ControlDescription::MakeButton(DisplayObject& layer, const std::string& name) const {
    const std::string link = Required("link");
    if (Traits().stateButton == StateButton::ByRootLink) {
        if (const std::string rootLink = Optional("rootLink"); !rootLink.empty()) {
            // A game may supply its own maker of state buttons. Without one, the common class is
            // used.
            const auto make = ScreenTraits::Current().makeStateButton;
            return make ? make(layer, name, rootLink) : MakeOwned<GuiButtonState>(layer, name, rootLink);
        }
        // A link without file data gives a button that has no clip, and so no SButton either.
        if (!SApplication::GetKinetraFileData(link)) return MakeOwned<GuiButton>(layer, name);
    } else if (HasPressClip(link)) {
        return MakeOwned<GuiButtonState>(layer, name, link);
    } else if (Traits().stateButton == StateButton::ByFamilyPressClip && HasPressClip(BeforeLastOn(link))) {
        // The link may name the normal clip instead of the family: "play_on" leads to "play" if
        // "play_press" exists.
        return MakeOwned<GuiButtonState>(layer, name, BeforeLastOn(link));
    }
    // What remains is a plain button, whose link is one clip with a frame for each look.
    Owned<GuiButton> button = MakeOwned<GuiButton>(layer, name);
    button->SetClip(link);
    return button;
}

Owned<GuiControl> ControlDescription::MakeOnOff(DisplayObject& layer, const std::string& name) const {
    const OnOff rule = Traits().onOff;
    // This rule has its own two keys, so it must return before "aniData" is read.
    if (rule == OnOff::LinkedSwitch) {
        return MakeOwned<GuiOnOffSwitch>(layer, name, Optional("onLink"), Optional("offLink"));
    }
    const std::string& on = AniData(0);
    const std::string& off = AniData(1);
    if (rule == OnOff::StateButton) return MakeOwned<GuiOnOffButtonState>(layer, name, on, off);
    // The press clip of the "on" family decides for both: "sound_on" and "mute_on" become the
    // families "sound" and "mute" if "sound_press" exists.
    if (rule == OnOff::ByPressClip && HasPressClip(BeforeFirstUnderscore(on))) {
        return MakeOwned<GuiOnOffButtonState>(layer, name, BeforeFirstUnderscore(on), BeforeFirstUnderscore(off));
    }
    return MakeOwned<GuiOnOffSwitch>(layer, name, on, off);
}

void ControlDescription::BindToEdges(GuiControl& control) const {
    const LayoutTraits& layout = ScreenTraits::Current().layout;
    control.hRelative = Flag("hRelative");
    control.vRelative = Flag("vRelative");
    ReadUprightPlace(control);
    // The flags have to be set before this question. The safe area is read only for a control that
    // follows an edge, in a game that names a key for it.
    if (!control.isRelative() || layout.safeAreaKey.empty()) return;
    if (layout.usesSideInsets) {
        // The same key holds a number in games with side insets, and a flag of 0 or 1 in the
        // others.
        control.ignoreSafeArea = Number(layout.safeAreaKey, 0);
    } else {
        control.SetIgnoreVertSafeArea(Flag(layout.safeAreaKey));
    }
}

void ControlDescription::ReadUprightPlace(GuiControl& control) const {
    constexpr float kFar = 100000;  // canvas units, far beyond any screen
    constexpr float kLargest = 10;
    const bool isPlaced = !Optional("uprightX").empty() || !Optional("uprightY").empty();
    // A coordinate or a scale is what makes an upright place. Any of the other upright keys alone
    // has no effect, and `upright` is left untouched.
    if (!isPlaced && Optional("uprightScale").empty()) return;
    UprightPlace& place = control.upright.emplace();
    // One coordinate is enough, and the missing one is 0. With a scale alone, `at` is not
    // assigned.
    if (isPlaced) place.at = Vec2{Decimal("uprightX", 0, -kFar, kFar), Decimal("uprightY", 0, -kFar, kFar)};
    place.anchor = Decimal("uprightAnchor", place.anchor, 0, 1);
    // From a tenth to ten times, so that the scale can be neither zero nor negative.
    place.scale = Decimal("uprightScale", place.scale, 1 / kLargest, kLargest);
    place.tallGrowth = Decimal("uprightTallGrowth", 0, 0, kLargest);
    place.pivot = Vec2{Decimal("uprightPivotX", 0, -kFar, kFar), Decimal("uprightPivotY", 0, -kFar, kFar)};
}

void ClearLayerForControl(DisplayObject& layer) {
    SceneObject& object = *layer.gameObject();
    const Ref<Image> image = object.GetComponent<Image>();
    if (!image) return;
    // A plain layer has its opacity in its picture; any other already has it in a canvas group.
    if (DisplayTraits::Current().HasPlainClips()) object.GetOrAddComponent<CanvasGroup>().alpha = image->alpha();
    // The picture goes last, because its opacity is read just above.
    DestroyNow(image);
}

}  // namespace Pavo

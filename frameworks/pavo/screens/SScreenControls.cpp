/*
 * Builds a screen's controls from the configuration entry that bears its clip's name, and finds
 * them again by name. ParseControls walks the layers of the clip's data and hands the chosen ones
 * to CreateControlOnContainer, which turns away empty descriptions and duplicates before
 * AddControl makes, wires and lays out the control. The results live in m_controls, which lookup,
 * pattern search and removal share, so the setters find a control only once it has been added
 * there. ScreenTraits decides how strict this is and which pointer events reach the screen.
 */
#include <algorithm>
#include <regex>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/ControlDescription.h"
#include "frameworks/pavo/gui/GuiButtonState.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContainer.h"
#include "frameworks/pavo/gui/GuiOnOffSwitch.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/EdgeLayout.h"
#include "frameworks/pavo/screens/SScreen.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeRegistry.h"

// How a screen makes its controls, and finds them.
namespace Pavo {
namespace {

using namespace engine;

const DescriptionTraits& Traits() { return ScreenTraits::Current().description; }

void Report(bool isError, const std::string& message) {
    isError ? SApplication::Error(message) : SApplication::Warn(message);
}

std::string FullNameOf(const std::type_info& type) {
    constexpr std::string_view kOwnNamespace = "Pavo";
    // Only the four letters of the namespace are cut, so the dot stays: "Pavo.GuiText" becomes the
    // profile's name for "Gui" followed by ".GuiText".
    const std::string name = ContentNameOf(type);
    if (!name.starts_with("Pavo.")) return name;
    return CurrentProfile().TypeName("Gui") + name.substr(kOwnNamespace.size());
}

/// Asked this way round because a game's own button need not derive from ours, nor name its type.
bool OnlyShows(const GuiControl& control) {
    return control.type == GuiControl::TYPE_TEXT || control.type == GuiControl::TYPE_CLIP ||
           control.type == GuiControl::TYPE_CONTENT || control.type == GuiControl::TYPE_CONTAINER;
}

/// Alphabetical, and of two names that differ only in case the lower-case one first.
bool ComesBefore(const Ref<GuiControl>& a, const Ref<GuiControl>& b) {
    const auto order = Strings::Lower(a->name()) <=> Strings::Lower(b->name());
    // The second test is reversed because capitals have the lower character codes: "play" > "Play"
    // holds, so "play" goes first. Equal names give false both ways, as a sort requires.
    return order != 0 ? order < 0 : a->name() > b->name();
}

}  // namespace

void SScreen::ParseControls(SScreen& screen, const std::string& clipName) {
    const auto animation = screen.m_clip ? screen.m_clip->GetData() : nullptr;
    if (!animation) return;

    const Json none;
    const Json& gui = SApplication::guiConfig()[clipName];
    // `none` is a named local because `styles` is a reference and has to stay valid through the
    // loop below.
    const Json& styles = Traits().hasStyles ? SApplication::guiStyles()[clipName] : none;
    if (gui.IsNull() && styles.IsNull()) {
        return Report(Traits().missingScreenIsError, "Screen data not found: " + engine::Strings::Excerpt(clipName));
    }

    for (const DataLayer& data : animation->layers) {
        // An entry in the gui data wins over a style of the same name; the two are not merged.
        const Json& description = gui.Has(data.name) ? gui[data.name] : styles[data.name];
        const std::optional<DataAsset>& picture = data.frames.front().asset;
        // In the strict mode a layer counts as a control when its first frame has a picture, even
        // without a description, which CreateControlOnContainer then reports. Otherwise a layer
        // without a description is taken as plain artwork and left as it is.
        if (Traits().everyLayerIsControl ? !picture : description.IsNull()) continue;

        DisplayObject& layer = *screen.m_clip->GetLayer(data.name);
        ClearLayerForControl(layer);
        screen.CreateControlOnContainer(data.name, description, layer, picture ? picture->x : 0,
                                        picture ? picture->y : 0);
    }
}

void SScreen::CreateControlOnContainer(const std::string& name, const Json& data, DisplayObject& container, float x,
                                       float y) {
    if (data.IsNull()) {
        SApplication::Error("SScreen::CreateControlOnContainer: Could not find control with name [" +
                            Strings::Excerpt(name) + "].");
        return;
    }
    try {
        // Thrown to the handler just below, so a duplicate is logged like a malformed description
        // and the control made first stays. As the error ends here, ParseControls goes on to the
        // next layer.
        if (ExistsControl(name)) throw FormatError("the screen has a control of that name already");
        AddControl(name, data, container, {x, y});
    } catch (const FormatError& error) {
        SApplication::Error("Invalid control [" + Strings::Excerpt(name) + "] in screen [" +
                            Strings::Excerpt(m_clipName) + "]: " + error.what());
    }
}

void SScreen::AddControl(const std::string& name, const Json& data, DisplayObject& layer, Vec2 at) {
    const ControlDescription description(data);
    Owned<GuiControl> made = description.MakeControl(layer, name);
    if (made) {
        ListenTo(*made);
    } else {
        // The description knows no such type, so the screen's own override gets a try. What it
        // returns is not passed to ListenTo, so an override has to attach the handlers it wants.
        made = CreateCustomControlContainer(name, data, layer, at.x, at.y);
    }
    if (!made)
        return Report(Traits().everyLayerIsControl,
                      "Control not supported!! - " + engine::Strings::Excerpt(description.Required("type")));

    // Taken before the move below, which leaves `made` empty; the rest of the method works through
    // these references.
    const Ref<GuiControl> control = made;
    const Ref<GuiContainer> container = control.As<GuiContainer>();
    // Content is made only for a container that has a link id and is still empty. The container is
    // not in m_controls yet, so GetControl cannot find it from within CreateGuiContent.
    if (container && !container->GetIdLink().empty() && !container->content()) CreateGuiContent(*container);
    m_controls[name] = std::move(made);

    description.BindToEdges(*control);
    if (control->isLaidOut()) LayOut(*control, EdgeLayout::Measure(), EdgeLayout::Midline::Lower);
}

void SScreen::LayOut(GuiControl& control, const EdgeLayout& layout, EdgeLayout::Midline midline) {
    if (!m_clip) return;
    const Vec2 offset = layout.OffsetFor(control, midline);
    // The layer is looked up by the control's name. The offset is noted on the control only if the
    // clip reports that it moved the layer, so layoutOffset does not claim a shift that was not
    // made.
    if (m_clip->SetOffsetLayer(control.name(), offset.x, offset.y, layout.GrowthFor(control))) {
        control.layoutOffset = offset;
    }
}

void SScreen::ListenTo(GuiControl& control) {
    if (OnlyShows(control)) return;

    using enum ControlTraits::Reports;
    const ControlTraits::Reports reports = ScreenTraits::Current().controls.reports;
    const bool isOnOff = dynamic_cast<GuiOnOffButtonState*>(&control) || dynamic_cast<GuiOnOffSwitch*>(&control);

    control.OnPointerClick = {this, &SScreen::OnUIPress};
    // On/off controls never report hovering, whatever the traits say. With Everything, for
    // example, a GuiOnOffSwitch gets the click, start and finish handlers but neither over nor
    // out, while with Clicks each control gets the click alone.
    if (!isOnOff && reports != Clicks) {
        control.OnPointerOver = {this, &SScreen::OnUIOver};
        control.OnPointerOut = {this, &SScreen::OnUIOut};
    }
    if (reports == Everything) {
        control.OnPointerStartPress = {this, &SScreen::OnUIStartPress};
        control.OnPointerFinishPress = {this, &SScreen::OnUIFinishPress};
    }
}

// The default for screens without controls of their own: null makes AddControl report the type as
// not supported.
Owned<GuiControl> SScreen::CreateCustomControlContainer(const std::string&, const Json&, DisplayObject&, float, float) {
    return nullptr;
}

void SScreen::CreateGuiContent(GuiContainer& container) { container.CreateDefaultContent(); }

void SScreen::RemoveControls() {
    // The map is emptied before the first Free, so code that comes back to the screen from there
    // finds no half-freed controls. The exchanged map lives until the loop ends.
    for (const auto& [name, control] : std::exchange(m_controls, {})) control->Free();
}

Ref<GuiControl> SScreen::GetControl(std::string_view id) const {
    if (const auto found = m_controls.find(id); found != m_controls.end()) return found->second;
    SApplication::Warn("SScreen::GetControl() - Control not found: " + engine::Strings::Excerpt(id));
    return nullptr;
}

void SScreen::ReportWrongClass(const GuiControl& control, const std::type_info& wanted) {
    // typeid on the reference gives the control's actual class, so the message shows both what was
    // asked for and what was found.
    SApplication::Error("SScreen::GetControl<" + FullNameOf(wanted) + ">( " + engine::Strings::Excerpt(control.name()) +
                        " ) - failed to cast: " + FullNameOf(typeid(control)));
}

std::vector<Ref<GuiControl>> SScreen::ControlsMatching(const std::string& regex, bool sort) const {
    const std::regex pattern(regex);
    std::vector<Ref<GuiControl>> found;
    for (const auto& [name, control] : m_controls) {
        // A match anywhere in the name counts: "btn" finds both "btnPlay" and "my_btn", so anchor
        // the pattern with ^ or $ for more. A malformed pattern throws std::regex_error from the
        // constructor above.
        if (std::regex_search(control->name(), pattern)) found.push_back(control);
    }
    if (sort) std::ranges::sort(found, ComesBefore);
    return found;
}

void SScreen::SetControlVisible(std::string_view id, bool visible) {
    // An unknown name is passed over silently unless every layer has to be a control; then
    // GetControl logs its warning and the error below follows.
    if (!ExistsControl(id) && !Traits().everyLayerIsControl) return;
    if (const Ref<GuiControl> control = GetControl(id)) return control->SetVisible(visible);
    SApplication::Error("SScreen::setControlVisible() - Control not found: '" + engine::Strings::Excerpt(id) + "'");
}

void SScreen::SetControlInteractive(std::string_view name, bool interactive) {
    if (const Ref<GuiControl> control = GetControl(name)) control->SetInteractive(interactive);
}

void SScreen::SetControlFrame(std::string_view name, int frame) {
    if (const Ref<GuiClip> control = GetControl<GuiClip>(name)) control->GotoAndStop(frame);
}

void SScreen::SetControlText(std::string_view control, std::string_view textId, std::string_view addText) {
    if (const Ref<GuiText> text = GetControl<GuiText>(control)) text->SetText(textId, addText);
}

void SScreen::SetControlTextRaw(std::string_view control, std::string text) {
    if (const Ref<GuiText> label = GetControl<GuiText>(control)) label->SetTextRaw(std::move(text));
}

void SScreen::SetControlTextReplace(std::string_view control, std::string_view textId, std::string_view find,
                                    const Replacement& replace) {
    if (const Ref<GuiText> text = GetControl<GuiText>(control)) text->SetTextReplace(textId, find, replace);
}

void SScreen::SetControlTextReplaceGroup(std::string_view control, std::string_view textId,
                                         const std::vector<std::string>& find,
                                         const std::vector<Replacement>& replace) {
    if (const Ref<GuiText> text = GetControl<GuiText>(control)) text->SetTextReplaceGroup(textId, find, replace);
}

}  // namespace Pavo

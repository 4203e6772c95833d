/*
 * Turns the layers of one clip into controls, as the screen configuration describes them.
 * ParseControls pairs each usable layer with the JSON of the same name, and
 * CreateControlOnContainer picks a control class by its "type", forwards its clicks to OnUIPress
 * and stores it by name. Free releases the controls before the clip whose layers contain them.
 */
#include "frameworks/pavo/gui/SGuiControls.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/ControlDescription.h"
#include "frameworks/pavo/gui/GuiButton.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiOnOffSwitch.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "platform/core/Strings.h"

namespace Pavo {

using namespace engine;

// m_clip is declared before m_ClipName, so clipName is still whole when the animation is fetched,
// and is moved only afterwards.
SGuiControls::SGuiControls(SceneObject& container, std::string clipName)
    : m_clip(SApplication::GetAnimation(clipName)), m_ClipName(std::move(clipName)) {
    m_clip->SetParent(container);
}

void SGuiControls::ParseControls() {
    const Json& gui = SApplication::guiConfig();
    // Having no configuration at all is passed over in silence, while a configuration without this
    // clip is an error.
    if (gui.IsNull()) return;
    const Json* entry = gui.Find(m_ClipName);
    if (!entry) return SApplication::Error("Screen data not found: " + engine::Strings::Excerpt(m_ClipName));
    const auto animation = m_clip->GetData();
    if (!animation) return;

    for (const DataLayer& data : animation->layers) {
        // A layer whose first frame has no asset gets no control.
        const Ref<DisplayObject> layer = data.frames.front().asset ? m_clip->GetLayer(data.name) : nullptr;
        if (!layer) continue;
        ClearLayerForControl(*layer);
        CreateControlOnContainer(data.name, (*entry)[data.name], *layer);
    }
}

void SGuiControls::CreateControlOnContainer(const std::string& name, const Json& data, DisplayObject& container) {
    if (data.IsNull()) {
        SApplication::Error("SGuiControls::CreateControlOnContainer: Could not find control with name [" +
                            Strings::Excerpt(name) + "].");
        return;
    }
    const ControlDescription description(data);
    const std::string kind = description.Optional("type");
    Owned<GuiControl> control;
    if (kind == GuiControl::TYPE_TEXT) {
        control = MakeOwned<GuiText>(container, name, data);
    } else if (kind == GuiControl::TYPE_ON_OFF) {
        control =
            MakeOwned<GuiOnOffSwitch>(container, name, description.Optional("onLink"), description.Optional("offLink"));
    } else if (kind == GuiControl::TYPE_BUTTON) {
        control = MakeOwned<GuiButton>(container, name);
        control->SetClip(description.Optional("link"));
    } else if (kind == GuiControl::TYPE_CLIP || kind == GuiControl::TYPE_CLIP_MOUSE) {
        if (kind == GuiControl::TYPE_CLIP)
            SApplication::Info("Screen name: " + engine::Strings::Excerpt(m_className) +
                               " Clip:" + engine::Strings::Excerpt(m_clip->name()));
        control = MakeOwned<GuiClip>(container, name);
        control->SetClip(description.Optional("link"));
    } else {
        // Returning here leaves m_controls untouched, so only controls that were built are stored.
        return SApplication::Error("Control not supported!! - " + engine::Strings::Excerpt(kind));
    }
    // Set in one place for every kind. OnUIPress is virtual, so a subclass's override receives the
    // press.
    control->OnPointerClick = {this, [this](GuiControl& pressed, EventData) { OnUIPress(pressed); }};
    m_controls[name] = std::move(control);
}

void SGuiControls::Free() {
    // The map is emptied before the first control is freed, so code run by that finds no
    // half-freed controls, and a second call has none to free.
    for (const auto& [name, control] : std::exchange(m_controls, {})) control->Free();
    if (const Owned<SAnimation> clip = std::move(m_clip)) clip->Free();
}

}  // namespace Pavo

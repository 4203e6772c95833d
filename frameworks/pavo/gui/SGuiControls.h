#pragma once

#include "frameworks/pavo/gui/GuiControl.h"
#include "platform/core/Json.h"
#include "platform/core/OrderedMap.h"

namespace Pavo {

/// A clip with controls inside any object, for when a whole screen is too much: no popups, no layout, no updates.
/// A subclass calls `ParseControls`, and overrides `OnUIPress`.
class SGuiControls : public engine::Object {
public:
    SGuiControls(engine::SceneObject& container, std::string clipName);

    void CreateControlOnContainer(const std::string& name, const engine::Json& data, DisplayObject& container);
    void Free();

protected:
    void ParseControls();
    virtual void OnUIPress(GuiControl&) {}

    engine::Owned<SAnimation> m_clip;
    engine::OrderedMap<std::string, engine::Owned<GuiControl>> m_controls;
    std::string m_className;
    std::string m_ClipName;
};

}  // namespace Pavo

/*
 * Lights up a findable thing while the camera looks at it, and carries out its single pick. The
 * camera's mark from `DidView` is used up by the next update, while a pick is final and takes the
 * thing out of the highlighting for good.
 */
#include "games/detective/stage/ViewObject.h"

#include "frameworks/stagekit/app/MainBase.h"
#include "frameworks/stagekit/screens/ScreenManager.h"
#include "games/detective/app/ConstantsEvent.h"
#include "platform/core/PerLaunch.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace NivraOstrell {
namespace {

constexpr engine::Color kMissingTint{0.1f, 0.1f, 0.5f, 0.8f};

engine::PerLaunch<bool> highlightsWhenViewed;

}  // namespace

void ViewObject::Describe(engine::Type<ViewObject>& type) {
    type.Field("objName", &ViewObject::objName)
        .Field("requiredObject", &ViewObject::requiredObject)
        .Field("isObjectContainer", &ViewObject::isObjectContainer)
        .Field("objectSprite", &ViewObject::objectSprite)
        .Field("closeState", &ViewObject::closeState)
        .Field("openState", &ViewObject::openState)
        .DerivedProperty("missingObject", &ViewObject::missingObject, &ViewObject::SetMissingObject);
}

bool ViewObject::HighlightsWhenViewed() { return *highlightsWhenViewed; }

void ViewObject::SetHighlightsWhenViewed(bool on) { *highlightsWhenViewed = on; }

void ViewObject::SetMissingObject(bool missing) {
    isMissing = missing;
    tween().SetColor(missing ? kMissingTint : engine::Color::White);
}

void ViewObject::OnUpdate() {
    if (!highlighter || StageKit::MainBase::PAUSED() || StageKit::ScreenManager::IsScreenOpen(SCREEN::TUTORIAL)) return;
    // Reading the mark clears it, so the light lasts just as long as `DidView` comes again before
    // each update.
    if (std::exchange(wasViewedThisFrame, false)) {
        if (HighlightsWhenViewed() && !wasSelected) highlighter->isOn = true;
    } else if (!wasSelected) {
        highlighter->isOn = false;
    }
}

void ViewObject::InteractWithObject() {
    // The flag is set before the event goes out, so a listener that picks the same thing again
    // changes nothing.
    if (std::exchange(wasSelected, true)) return;
    Events().eventSelectItem.Raise(objName);
    if (!isObjectContainer) return object().SetActive(false);
    RequireComponent<engine::SpriteRenderer>().sprite = openState;
    RequireComponent<engine::Collider>().SetEnabled(false);
    // `OnUpdate` leaves the highlighter of a picked thing alone, so an opened container would stay
    // lit without this.
    if (highlighter) highlighter->isOn = false;
}

}  // namespace NivraOstrell

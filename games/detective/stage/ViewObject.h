#pragma once

#include "games/detective/app/ScreenTools.h"
#include "platform/render/Highlighter.h"
#include "platform/render/Sprite.h"

namespace NivraOstrell {

/// A thing that can be found. It is picked once, by a tap while it is in the middle of the view.
class ViewObject : public engine::Component {
public:
    static void Describe(engine::Type<ViewObject>& type);

    /// Whether things light up while they are looked at. The clue screen turns it off while the child is doing well.
    static bool HighlightsWhenViewed();
    static void SetHighlightsWhenViewed(bool on);

    /// The camera calls it in every frame in which it looks at the object.
    void DidView() { wasViewedThisFrame = true; }
    /// Announces it, and then it vanishes or, if it is a container, opens.
    void InteractWithObject();
    bool isPicked() const { return wasSelected; }

    /// A missing thing shows as a blue shadow.
    bool missingObject() const { return isMissing; }
    void SetMissingObject(bool missing);
    Tween& tween() const { return TweenOf(object()); }

    std::string objName;
    bool requiredObject = true;
    bool isObjectContainer = false;
    engine::Ref<engine::Sprite> objectSprite;  ///< What the clue screen shows for it.
    engine::Ref<engine::Sprite> closeState;
    engine::Ref<engine::Sprite> openState;

private:
    void OnStart() override { highlighter = GetComponent<engine::Highlighter>(); }
    void OnUpdate() override;

    engine::Ref<engine::Highlighter> highlighter;  ///< May be absent.
    bool isMissing = false;
    bool wasViewedThisFrame = true;
    bool wasSelected = false;
};

/// A view object that never lights up.
class HiddenViewObject final : public ViewObject {
    void OnStart() override {}
};

}  // namespace NivraOstrell

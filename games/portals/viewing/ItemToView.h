#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Portals {

class ItemToView;
class Reticle;
class ReticleFill;

using ItemToViewInteractEvent = engine::Event<ItemToView&>;

/// A found trophy that the child can take off its shelf and look at up close; it rests 5 seconds after each pick.
class ItemToView final : public engine::Component {
public:
    static void Describe(engine::Type<ItemToView>& type);

    void Activate();

    bool wasActivated = false;
    ItemToViewInteractEvent OnActivateComplete;
    engine::Ref<engine::SceneObject> itemOnShelf;     ///< The model on the shelf, hidden during a viewing.
    engine::Ref<engine::SceneObject> itemTemplateGO;  ///< The model shown up close.

private:
    engine::Routine ActivatedCoolDown();
};

/// Flies a copy of the picked trophy to the slot before the camera, swings it there for four seconds and flies it
/// back to its shelf. During a viewing the reticle rests and no other trophy can be picked.
class ItemToViewController final : public engine::Component {
public:
    static void Describe(engine::Type<ItemToViewController>& type);

    void InitItemToViewController(const std::vector<engine::Ref<ItemToView>>& items);
    void OnActivateComplete(ItemToView& itemToView);

    engine::Ref<Reticle> reticle;
    engine::Ref<ReticleFill> reticleFill;
    engine::Ref<ItemToView> currentItemToView;  ///< The trophy under the reticle.
    bool isViewing = false;
    float rotationStep = 0;  ///< Seconds of one full turn, where the edition's items turn full circles.
    engine::Ref<engine::Text> parentText, scaleText;  ///< Read by nothing.

private:
    void OnUpdate() override;
    void OnDisable() override { EndViewing(); }
    void SpinItem();
    void ReturnToShelf();
    void ShowGlow();
    /// Puts everything back as after a viewing: the copy goes, the shelf model and the reticle return.
    void EndViewing();

    bool moveItemToPlayer = false;
    engine::Vec3 itemStartPos;
    engine::Vec3 itemSpawnPos;
    engine::Vec3 itemSpawnEulers;
    engine::Ref<engine::SceneObject> item;
    engine::Ref<engine::SceneObject> anchor;
    engine::Ref<engine::Transform> itemStartingParent;
    engine::Vec3 startScale;
    engine::Ref<ItemToView> currentViewing;
};

}  // namespace Portals

/*
 * Copies one attachment's sprite and a tinted colour into the first component on the object that
 * has a "sprite" property. The setters store a new value and call Refresh only on a change.
 * Refresh does nothing until OnCreate has recorded the setup attachment, so values set earlier are
 * stored and wait for it.
 */
#include "platform/animation/SkeletonSlot.h"

#include "platform/animation/Skeleton.h"

namespace engine {

void SkeletonSlot::Describe(Type<SkeletonSlot>& type) {
    type.Property("attachment", &SkeletonSlot::attachment, &SkeletonSlot::SetAttachment)
        .Property("tint", &SkeletonSlot::tint, &SkeletonSlot::SetTint);
}

void SkeletonSlot::SetAttachment(std::string name) {
    if (std::exchange(shown, name) != name) Refresh();
}

void SkeletonSlot::SetTint(Color color) {
    if (std::exchange(ownColor, color) != color) Refresh();
}

void SkeletonSlot::SetToSetupPose() {
    if (setupAttachment) SetAttachment(*setupAttachment);
}

void SkeletonSlot::Refresh() {
    if (!setupAttachment) return;
    const Ref<Skeleton> skeleton = object().GetComponentInParent<Skeleton>(Inactive::Include);
    const Ref<Component> graphic = FindGraphic();
    if (!skeleton || !graphic) return;

    const Ref<Sprite> sprite = skeleton->FindAttachment(shown);
    Property::Find(*graphic, "sprite").Set(sprite);
    Property::Find(*graphic, "color").Set(ownColor * skeleton->color());
    graphic->SetEnabled(bool(sprite));
}

void SkeletonSlot::OnCreate() {
    // Must come before Refresh, which returns at once while this is empty.
    setupAttachment = shown;
    Refresh();
}

Ref<Component> SkeletonSlot::FindGraphic() const {
    for (int i = 0; i < object().ComponentCount(); ++i) {
        if (Property::Find(object().ComponentAt(i), "sprite")) return object().ComponentAt(i);
    }
    return nullptr;
}

}  // namespace engine

#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// A place on a `Skeleton` that shows one attachment of the present skin, through the image or sprite renderer on its
/// object. It has the object's name. Clips may animate its "attachment" and its "tint".
class SkeletonSlot final : public Component {
public:
    static void Describe(Type<SkeletonSlot>& type);

    const std::string& attachment() const { return shown; }
    /// The slot is hidden while the skin has no such attachment.
    void SetAttachment(std::string name);
    Color tint() const { return ownColor; }
    void SetTint(Color color);

    void SetToSetupPose();
    /// Shows a change of the skeleton's skin or colour.
    void Refresh();

private:
    void OnCreate() override;

    Ref<Component> FindGraphic() const;

    std::string shown;
    std::optional<std::string> setupAttachment;  ///< Known once the component is created.
    Color ownColor;
};

}  // namespace engine

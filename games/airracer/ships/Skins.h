#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"

namespace TQVarlowRacer {

/// The materials of a Cindrel part's two slots, for the skins 0 to 5. Any other skin is skin 0, and a material that is
/// absent leaves its slot as it is.
class CindrelPartSkinController final : public engine::Component {
public:
    static void Describe(engine::Type<CindrelPartSkinController>& type);

    void SetSkin(int skinColor);

    engine::Ref<engine::Material> original, black, blue, pink, red, yellow;
    engine::Ref<engine::Material> original2, black2, blue2, pink2, red2, yellow2;
};

/// The same for the QFin, which has one slot.
class QFinPartSkinController final : public engine::Component {
public:
    static void Describe(engine::Type<QFinPartSkinController>& type);

    static void SetSkinOfAll(const engine::SceneObject& model, int skinColor);

    void SetSkin(int skinColor);

    engine::Ref<engine::Material> original, red, orange, purple, green, black;
    engine::Ref<engine::Renderer> _renderer;
};

/// Marks the button of the chosen skin. A skin that has no button is told, and leaves the marker where it is.
class Skin_Toggle final : public engine::Component {
public:
    static void Describe(engine::Type<Skin_Toggle>& type);

    void SetMaterial(int matNum);
    int ChoosenMaterialIndex() const { return choosenMaterialIndex; }
    engine::Routine ShakeShip();

    engine::Ref<engine::Transform> ship;
    engine::Ref<engine::Transform> skinSelector;  ///< The marker. May be absent.
    std::vector<engine::Ref<engine::Transform>> buttons;
    engine::Vec3 selectorPosition;

private:
    void OnStart() override;

    void MoveMarker(int skin);

    int choosenMaterialIndex = 0;
};

}  // namespace TQVarlowRacer

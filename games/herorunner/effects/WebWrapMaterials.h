#pragma once

#include <array>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"

namespace Kestro {

/// In the boss's win cutscenes: once the boss has shown the heroes, every web of the scene takes the colours of the
/// hero who shot it.
class CutsceneWebWrapMaterialManager final : public engine::Component {
public:
    static void Describe(engine::Type<CutsceneWebWrapMaterialManager>& type);

    engine::Ref<engine::SceneObject> CenterCharKestro, CenterCharTorvel, CenterCharNimbra;
    engine::Ref<engine::SceneObject> LeftCharKestro, LeftCharTorvel, LeftCharNimbra;
    engine::Ref<engine::SceneObject> RightCharKestro, RightCharTorvel, RightCharNimbra;
    engine::Ref<engine::Material> KestroWrapMaterial, TorvelWrapMaterial, NimbraWrapMaterial;
    engine::Ref<engine::Material> KestroShootMaterial, TorvelShootMaterial, NimbraShootMaterial;
    engine::Ref<engine::Material> KestroShootTrailMaterial, TorvelShootTrailMaterial, NimbraShootTrailMaterial;
    std::vector<engine::Ref<engine::Material>> WinWrapSuperWinMaterial_Kestro, WinWrapSuperWinMaterial_Torvel,
        WinWrapSuperWinMaterial_Nimbra;  ///< One a wrap.
    engine::Ref<engine::Material> KestroWebPiecesMaterial, TorvelWebPiecesMaterial, NimbraWebPiecesMaterial;
    std::vector<engine::Ref<engine::SceneObject>> WinWraps;
    std::vector<engine::Ref<engine::SceneObject>> WebShootBallRenderers_Center, WebShootBallRenderers_Left,
        WebShootBallRenderers_Right;
    engine::Ref<engine::ParticleSystem> WebPiecesParticleSystem, WebPiecesParticleSystem2, WebPiecesParticleSystem3;
    bool isSuperWin = false;
    engine::Ref<engine::Renderer> WebBallRenderer, WebBallTrailRenderer;
    engine::Ref<engine::Transform> WebBallTransform, WebBallTrailTransform;

private:
    /// What belongs to one hero, in `ApplicationManager::Character` order.
    struct HeroMaterials {
        engine::Ref<engine::SceneObject> center, left, right;
        engine::Ref<engine::Material> wrap, shoot, trail, pieces;
        const std::vector<engine::Ref<engine::Material>>* superWinWraps;
    };

    void OnEnable() override;
    std::array<HeroMaterials, 3> Heroes() const;
    /// The first hero whose centre figure is shown; -1 for none.
    int CentreHero() const;
    void Recolour(const HeroMaterials& hero, const std::vector<engine::Ref<engine::SceneObject>>& balls);
    engine::Routine WinCheck();
    engine::Routine SuperWinCheck();
    void WinWrap(const HeroMaterials& hero);
};

}  // namespace Kestro

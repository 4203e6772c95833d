/*
 * Gives webs, wraps and web pieces the materials of the heroes shown in a win cutscene. Enabling
 * the component starts one of two routines, chosen by isSuperWin, and each waits briefly before it
 * looks at which figures are active. Heroes() gathers the separate fields into one row a hero,
 * CentreHero() picks a row, and the helpers apply it. An ordinary win uses the centre hero for
 * everything; a super win also colours the left and right web balls by the hero shown on that
 * side.
 */
#include "games/herorunner/effects/WebWrapMaterials.h"

#include "container/Debug.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {
namespace {

// Seconds from enabling to reading the figures. Read sooner, a figure not yet activated would
// count as absent.
constexpr float kFiguresShownAfter = 0.2f;
// Index of Nimbra's row in Heroes(); it must change if the rows are reordered.
constexpr int kNimbra = 2;

void SetParticleMaterial(const engine::Ref<engine::ParticleSystem>& system,
                         const engine::Ref<engine::Material>& material) {
    if (system) system->SetSharedMaterial(material);
}

// Only the first line renderer found at or below the wrap is changed; a wrap that is unset or has
// none is skipped.
void SetWrapMaterial(const engine::Ref<engine::SceneObject>& wrap, const engine::Ref<engine::Material>& material) {
    if (!wrap) return;
    if (const engine::Ref<engine::LineRenderer> line = wrap->GetComponentInChildren<engine::LineRenderer>()) {
        line->SetSharedMaterial(material);
    }
}

// An unset figure counts as hidden, so a cutscene need not fill every slot.
bool Shown(const engine::Ref<engine::SceneObject>& figure) { return figure && figure->IsActive(); }

}  // namespace

void CutsceneWebWrapMaterialManager::Describe(engine::Type<CutsceneWebWrapMaterialManager>& type) {
    using M = CutsceneWebWrapMaterialManager;
    type.Field("CenterCharKestro", &M::CenterCharKestro)
        .Field("CenterCharTorvel", &M::CenterCharTorvel)
        .Field("CenterCharNimbra", &M::CenterCharNimbra)
        .Field("LeftCharKestro", &M::LeftCharKestro)
        .Field("LeftCharTorvel", &M::LeftCharTorvel)
        .Field("LeftCharNimbra", &M::LeftCharNimbra)
        .Field("RightCharKestro", &M::RightCharKestro)
        .Field("RightCharTorvel", &M::RightCharTorvel)
        .Field("RightCharNimbra", &M::RightCharNimbra)
        .Field("KestroWrapMaterial", &M::KestroWrapMaterial)
        .Field("TorvelWrapMaterial", &M::TorvelWrapMaterial)
        .Field("NimbraWrapMaterial", &M::NimbraWrapMaterial)
        .Field("KestroShootMaterial", &M::KestroShootMaterial)
        .Field("TorvelShootMaterial", &M::TorvelShootMaterial)
        .Field("NimbraShootMaterial", &M::NimbraShootMaterial)
        .Field("KestroShootTrailMaterial", &M::KestroShootTrailMaterial)
        .Field("TorvelShootTrailMaterial", &M::TorvelShootTrailMaterial)
        .Field("NimbraShootTrailMaterial", &M::NimbraShootTrailMaterial)
        .Field("WinWrapSuperWinMaterial_Kestro", &M::WinWrapSuperWinMaterial_Kestro)
        .Field("WinWrapSuperWinMaterial_Torvel", &M::WinWrapSuperWinMaterial_Torvel)
        .Field("WinWrapSuperWinMaterial_Nimbra", &M::WinWrapSuperWinMaterial_Nimbra)
        .Field("KestroWebPiecesMaterial", &M::KestroWebPiecesMaterial)
        .Field("TorvelWebPiecesMaterial", &M::TorvelWebPiecesMaterial)
        .Field("NimbraWebPiecesMaterial", &M::NimbraWebPiecesMaterial)
        .Field("WinWraps", &M::WinWraps)
        .Field("WebShootBallRenderers_Center", &M::WebShootBallRenderers_Center)
        .Field("WebShootBallRenderers_Left", &M::WebShootBallRenderers_Left)
        .Field("WebShootBallRenderers_Right", &M::WebShootBallRenderers_Right)
        .Field("WebPiecesParticleSystem", &M::WebPiecesParticleSystem)
        .Field("WebPiecesParticleSystem2", &M::WebPiecesParticleSystem2)
        .Field("WebPiecesParticleSystem3", &M::WebPiecesParticleSystem3)
        .Field("isSuperWin", &M::isSuperWin);
}

// Builds the rows afresh from the fields at each call. The references are copied, but the super
// win lists are pointed to, so a row must not outlive this component. The rows run Kestro, Torvel,
// Nimbra, and the indices from CentreHero() depend on that.
std::array<CutsceneWebWrapMaterialManager::HeroMaterials, 3> CutsceneWebWrapMaterialManager::Heroes() const {
    return {{{CenterCharKestro, LeftCharKestro, RightCharKestro, KestroWrapMaterial, KestroShootMaterial,
              KestroShootTrailMaterial, KestroWebPiecesMaterial, &WinWrapSuperWinMaterial_Kestro},
             {CenterCharTorvel, LeftCharTorvel, RightCharTorvel, TorvelWrapMaterial, TorvelShootMaterial,
              TorvelShootTrailMaterial, TorvelWebPiecesMaterial, &WinWrapSuperWinMaterial_Torvel},
             {CenterCharNimbra, LeftCharNimbra, RightCharNimbra, NimbraWrapMaterial, NimbraShootMaterial,
              NimbraShootTrailMaterial, NimbraWebPiecesMaterial, &WinWrapSuperWinMaterial_Nimbra}}};
}

// Should several centre figures be active, the earliest row wins: with Torvel and Nimbra both
// shown the result is 1.
int CutsceneWebWrapMaterialManager::CentreHero() const {
    const std::array<HeroMaterials, 3> heroes = Heroes();
    for (int i = 0; i < 3; ++i) {
        if (Shown(heroes[i].center)) return i;
    }
    return -1;
}

// Runs at each enabling, so a cutscene object that is switched off and on again is coloured anew.
void CutsceneWebWrapMaterialManager::OnEnable() {
    if (!isSuperWin) {
        StartRoutine(WinCheck());
        return;
    }
    // A super win gives each particle system a fixed hero, whoever stands in the centre, so these
    // need not wait for the figures.
    SetParticleMaterial(WebPiecesParticleSystem, KestroWebPiecesMaterial);
    SetParticleMaterial(WebPiecesParticleSystem2, TorvelWebPiecesMaterial);
    SetParticleMaterial(WebPiecesParticleSystem3, NimbraWebPiecesMaterial);
    StartRoutine(SuperWinCheck());
}

// Looks for children named "Sphere" and "Trail" under each ball, and handles the two apart: a ball
// lacking one still gets the other. The WebBall members are overwritten as it goes, so afterwards
// they hold the last children found, not a list of all.
void CutsceneWebWrapMaterialManager::Recolour(const HeroMaterials& hero,
                                              const std::vector<engine::Ref<engine::SceneObject>>& balls) {
    for (const engine::Ref<engine::SceneObject>& ball : balls) {
        if (!ball) continue;
        if (const engine::Ref<engine::Transform> sphere = ball->transform().Find("Sphere")) {
            WebBallTransform = sphere;
            WebBallRenderer = sphere->object().GetComponent<engine::Renderer>();
            if (WebBallRenderer) WebBallRenderer->SetSharedMaterial(hero.shoot);
        }
        if (const engine::Ref<engine::Transform> trail = ball->transform().Find("Trail")) {
            WebBallTrailTransform = trail;
            WebBallTrailRenderer = trail->object().GetComponent<engine::TrailRenderer>();
            if (WebBallTrailRenderer) WebBallTrailRenderer->SetSharedMaterial(hero.trail);
        }
    }
}

// Colours everything for one hero, unlike the super win, where each wrap takes its own material.
// The particle systems are set within the loop over wraps, so with no wraps they keep the material
// they had.
void CutsceneWebWrapMaterialManager::WinWrap(const HeroMaterials& hero) {
    for (const engine::Ref<engine::SceneObject>& wrap : WinWraps) {
        SetWrapMaterial(wrap, hero.wrap);
        for (const auto& system : {WebPiecesParticleSystem, WebPiecesParticleSystem2, WebPiecesParticleSystem3}) {
            SetParticleMaterial(system, hero.pieces);
        }
    }
    Recolour(hero, WebShootBallRenderers_Center);
}

engine::Routine CutsceneWebWrapMaterialManager::WinCheck() {
    co_await engine::Seconds(kFiguresShownAfter);
    const int centre = CentreHero();
    // No centre figure is shown: -1 must not reach the array index below, so all materials stay as
    // they are.
    if (centre < 0) co_return;
    WinWrap(Heroes()[centre]);
    co_await engine::EndOfFrame();
}

engine::Routine CutsceneWebWrapMaterialManager::SuperWinCheck() {
    co_await engine::Seconds(kFiguresShownAfter);
    // One set of rows serves all three positions, taken after the wait so that it reflects the
    // fields at that time.
    const std::array<HeroMaterials, 3> heroes = Heroes();
    if (const int centre = CentreHero(); centre >= 0) {
        for (std::size_t i = 0; i < WinWraps.size(); ++i) {
            // Wrap i takes entry i of the centre hero's list. That list needs at least as many
            // entries as WinWraps, since at() throws past the end: three wraps need entries 0 to
            // 2.
            SetWrapMaterial(WinWraps[i], heroes[centre].superWinWraps->at(i));
            if (centre == kNimbra) Debug::Log("Nimbra is center");
        }
        Recolour(heroes[centre], WebShootBallRenderers_Center);
    }
    // Each side is settled by its own figures, whether or not a centre hero was found. There is no
    // stop at the first match, so if two left figures were active the later row would have the
    // last word.
    for (const HeroMaterials& hero : heroes) {
        if (Shown(hero.left)) Recolour(hero, WebShootBallRenderers_Left);
    }
    for (const HeroMaterials& hero : heroes) {
        if (Shown(hero.right)) Recolour(hero, WebShootBallRenderers_Right);
    }
    co_await engine::EndOfFrame();
}

}  // namespace Kestro

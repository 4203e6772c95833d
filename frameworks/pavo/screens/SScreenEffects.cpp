/*
 * Runs what plays over a screen's clip: gui effects, trails, nano effects, and cloned scene
 * objects kept under an id. The creating methods add to collections that the screen holds, and
 * UpdateEffects steps through these, dropping what has ended. Gui effects and trails end by
 * raising isAwaitingDelete, nano effects by no longer being alive, and clones when their reference
 * turns empty.
 */
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/EffectData.h"
#include "frameworks/pavo/display/NanoEffect.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/screens/ScreenTrail.h"
#include "frameworks/pavo/screens/ScreenTraits.h"
#include "platform/core/Strings.h"

// What a screen plays on top of its clip.
namespace Pavo {
namespace {

using namespace engine;

constexpr int kTrailAppearMs = 500;
constexpr int kTrailDisplaceMs = 1000;

/// An update may add to the list, or empty it. What it adds is first visited in the next frame.
template <class Effect>
void UpdateOrFree(std::vector<Owned<Effect>>& effects, float dt) {
    std::size_t next = 0;
    // `left` counts the entries present at the start, and each pass uses up one. With A, B, C
    // where B awaits deletion and A adds D, A is updated, B is erased at index 1, C is updated at
    // that same index, and D waits. The test on `next` covers a list that an update has emptied.
    for (std::size_t left = effects.size(); left > 0 && next < effects.size(); --left) {
        const Ref<Effect> effect = effects[next];
        if (effect->isAwaitingDelete) {
            // Erased before Free, so whatever Free does to the list cannot shift the entry being
            // removed. The local reference keeps the effect reachable in between.
            effects.erase(effects.begin() + next);
            effect->Free();
        } else {
            ++next;
            effect->Update(dt);
        }
    }
}

void UpdateOrFreeParticles(std::vector<Owned<NanoEffect>>& effects, float dt) {
    // Going backwards, an erase moves only entries that were already visited, and effects appended
    // by an update wait for the next call.
    for (std::size_t i = effects.size(); i-- > 0;) {
        // An update may have shortened the list, so indexes past its new end are passed over.
        if (i >= effects.size()) continue;
        if (effects[i]->IsAlive()) {
            effects[i]->Update(dt);
        } else {
            effects[i]->Free();
            effects.erase(effects.begin() + i);
        }
    }
}

bool IsKnownEffect(const std::string& fxName, bool showWarning, const std::string& caller) {
    const bool known = EffectData::ExistsName(fxName);
    SApplication::WarnIf(!known && showWarning,
                         caller + " - Could not create the effect: '" + engine::Strings::Excerpt(fxName) + "'");
    return known;
}

}  // namespace

void SScreen::UpdateEffects(float dt) {
    UpdateOrFree(guiEffects, dt);
    UpdateOrFree(m_trail, dt);
    UpdateOrFreeParticles(m_nanoEffects, dt);
    if (m_orvantFxs.empty()) return;
    for (const std::string& id : m_orvantFxs.keys()) {
        // Dropping the empty reference frees the id, which CloneFx would otherwise refuse.
        if (!m_orvantFxs.at(id)) m_orvantFxs.erase(id);
    }
}

void SScreen::FreeEffects() {
    DeleteAllEffects();
    // The objects of these go with the canvases that they were put on.
    guiEffects.clear();
    m_trail.clear();
}

Ref<GuiEffect> SScreen::CreateGuiEffect(const std::string& name, DisplayObject& canvasFx, float scale) {
    Owned<GuiEffect> effect = MakeScreen<GuiEffect>(name);
    // The canvas hangs under canvasFx, but the effect itself belongs to guiEffects, which updates
    // it until it asks to be deleted.
    canvasFx.AddChild(*effect->canvas());
    effect->clip()->SetScaleXY(scale, scale);
    return guiEffects.emplace_back(std::move(effect));
}

void SScreen::CreateGuiTransition(const std::string& nameClip, DisplayObject& canvasFx, Callback<GuiEffect&> OnEndFx,
                                  const std::string& idUITransition) {
    GuiEffect& effect = *CreateGuiEffect(idUITransition, canvasFx);
    // An effect without this control keeps its own background; it still runs and still gets the
    // callback.
    if (const Ref<GuiControl> background = effect.GetControl("mcGuiBg")) background->SetClip(nameClip);
    effect.SetCallback(std::move(OnEndFx));
}

void SScreen::CreateNanoEffect(const std::string& fxName, std::string_view guiContentName, float x, float y,
                               bool showWarning) {
    // Checked before the control is looked up, so an unknown effect does not also log a missing
    // control. CreateNanoEffectIn repeats the test for those who call it directly.
    if (!IsKnownEffect(fxName, showWarning, "SScreen::CreateNanoEffect()")) return;
    const Ref<GuiControl> control = GetControl(guiContentName);
    if (!control) {
        SApplication::Error(
            "SScreen::CreateNanoEffect() - gui content not found: " + engine::Strings::Excerpt(guiContentName) +
            " - Using the current clip instead: " + engine::Strings::Excerpt(m_clip->name()));
    }
    // Without the control the effect goes on the screen's clip, so the screen must have one by
    // then.
    CreateNanoEffectIn(control ? control->gameObject() : m_clip->gameObject(), fxName, x, y);
}

Ref<NanoEffect> SScreen::CreateNanoEffectIn(Ref<SceneObject> content, const std::string& fxName, float x, float y,
                                            bool showWarning) {
    if (!IsKnownEffect(fxName, showWarning, "SScreen::CreateNanoEffectIn()")) return nullptr;
    if (!content) {
        SApplication::Error("SScreen::CreateNanoEffectIn() - content is null!");
        return nullptr;
    }
    return m_nanoEffects.emplace_back(MakeOwned<NanoEffect>(content, fxName, x, y));
}

void SScreen::DeleteAllEffects() {
    for (; !m_nanoEffects.empty(); m_nanoEffects.pop_back()) m_nanoEffects.back()->Free();
}

void SScreen::AddTrailFx(Vec3 initPos, Vec3 endPos) {
    const auto make = ScreenTraits::Current().makeTrail;
    // The trail maker is supplied by the game's traits and may be absent, so check for it before
    // calling this.
    SApplication::Assert(make != nullptr, "SScreen::AddTrailFx() - This game has no trails.");
    m_trail.push_back(make(kTrailAppearMs, kTrailDisplaceMs, initPos, endPos, *this));
}

Ref<SceneObject> SScreen::AddOrvantElement(const std::string& name, AssetType type) {
    const Ref<SceneObject> original = AssetManager::Load<SceneObject>(type, name);
    if (!original) {
        SApplication::Error("SScreen::AddOrvantElement() - Asset not found: " + engine::Strings::Excerpt(name));
        return nullptr;
    }
    SceneObject& element = Clone(*original, gameObject()->transform());
    // Puts the element ahead of the screen's other children. No reference is stored, so
    // MoveOrvantFx and RemoveOrvantFx do not reach it; the caller has to keep the result.
    element.transform().SetAsFirstSibling();
    return element;
}

Ref<SceneObject> SScreen::CloneFx(const std::string& id, const std::string& fxName, AssetType type) {
    const Ref<SceneObject> original = AssetManager::Load<SceneObject>(type, fxName);
    // An id already in use gives null and leaves the running clone alone. Unlike AddOrvantElement,
    // neither case is logged.
    if (!original || m_orvantFxs.contains(id)) return nullptr;
    SceneObject& effect = Clone(*original);
    effect.transform().SetParent(gameObject()->transform(), Keep::World);
    // Stored before the move below, because MoveOrvantFx finds the clone by its id. That move puts
    // it at the original's local x and y, with z set to 0.
    m_orvantFxs[id] = effect;
    const Vec3 position = original->transform().localPosition();
    MoveOrvantFx(id, position.x, position.y);
    return effect;
}

void SScreen::MoveOrvantFx(std::string_view id, float x, float y) {
    const auto found = m_orvantFxs.find(id);
    if (found != m_orvantFxs.end() && found->second) found->second->transform().SetLocalPosition({x, y, 0});
}

void SScreen::RemoveOrvantFx(std::string_view id) {
    if (!m_orvantFxs.contains(id)) return;
    Destroy(m_orvantFxs.at(id));
    // The entry goes together with its object, so the id can be given to CloneFx again at once.
    m_orvantFxs.erase(id);
}

}  // namespace Pavo

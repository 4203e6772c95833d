/*
 * Runs one particle effect from its template to its end. The constructor looks the name up, clones
 * the template, places it under the parent and finds its particle system; only then does `isAlive`
 * become true. The owner calls `Update` regularly, which clears that flag and calls `onEndEmitter`
 * when the particles have died out. Nothing sets the flag again, so the end is announced at most
 * once.
 */
#include "frameworks/pavo/display/NanoEffect.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayTraits.h"
#include "frameworks/pavo/display/EffectData.h"
#include "platform/core/Strings.h"
#include "platform/particles/ParticleSystem.h"

namespace Pavo {
using namespace engine;
namespace {

Ref<SceneObject> CloneTemplate(const EffectProperty& effect, Vec2 position) {
    if (!DisplayTraits::Current().effectsFromBundles) {
        return SApplication::Instantiate(effect.path, position.x, position.y);
    }
    const Ref<SceneObject> original = AssetManager::Load<SceneObject>(effect.assetBundle, effect.name);
    return original ? &Clone(*original) : nullptr;
}

}  // namespace

NanoEffect::NanoEffect(Ref<SceneObject> parent, std::string nameEffect, float x, float y)
    : name(std::move(nameEffect)), position{x, y}, detachesWhenFreed(DisplayTraits::Current().effectsDetachWhenFreed) {
    const std::optional<EffectProperty> effect = EffectData::GetProperties(name);
    if (effect) canvas = CloneTemplate(*effect, position);
    if (!canvas) {
        SApplication::Error("NanoEffect() - Creating effect without skin: '" + engine::Strings::Excerpt(name) + "'");
        return;
    }

    Transform& place = canvas->transform();
    // The template's depth is read before the reparenting and put back with the position, since
    // callers give only x and y.
    const float depth = place.localPosition().z;
    if (parent) place.SetParent(parent->transform(), Keep::Local);
    place.SetLocalPosition(position.WithZ(depth));
    SetScale(effect->scale);

    particles = canvas->GetComponent<ParticleSystem>();
    isAlive = static_cast<bool>(particles);
    SApplication::ErrorIf(!isAlive, "NanoEffect() - 'ParticleSystem' component not found.");
}

void NanoEffect::SetPosition(float x, float y) {
    // Compares with the last position given, so repeating it does not undo a move made on the
    // transform directly.
    if (x == position.x && y == position.y) return;
    position = {x, y};
    if (canvas) canvas->transform().SetLocalPosition({x, y, canvas->transform().localPosition().z});
}

void NanoEffect::SetScale(float value) {
    if (value < 0) return;
    scale = value;
    // Both axes are written again through the flips, which hold the sign: scale 2 with only x
    // flipped gives -2 and 2. The z keeps the template's value.
    SetFlipX(flipX);
    SetFlipY(flipY);
}

void NanoEffect::SetFlipX(bool value) {
    flipX = value;
    ScaleAxis(&Vec3::x, flipX);
}

void NanoEffect::SetFlipY(bool value) {
    flipY = value;
    ScaleAxis(&Vec3::y, flipY);
}

void NanoEffect::ScaleAxis(float Vec3::* axis, bool isFlipped) {
    if (!canvas) return;
    Vec3 local = canvas->transform().localScale();
    local.*axis = isFlipped ? -scale : scale;
    canvas->transform().SetLocalScale(local);
}

float NanoEffect::GetRotation() const { return canvas ? canvas->transform().localEulerAngles().z : 0; }

void NanoEffect::SetRotation(float degrees) {
    // Only the z angle is replaced; the template's tilt about x and y stays.
    if (canvas) canvas->transform().SetLocalEulerAngles(canvas->transform().localEulerAngles().xy().WithZ(degrees));
}

void NanoEffect::SetVisible(bool visible) {
    if (canvas) canvas->SetActive(visible);
}

void NanoEffect::Play() {
    if (particles) particles->Play();
}

void NanoEffect::Stop() {
    if (particles) particles->Stop();
}

void NanoEffect::StopEmitt() {
    if (particles) particles->emissionEnabled = false;
}

bool NanoEffect::IsPlaying() const { return particles && particles->IsPlaying(); }

void NanoEffect::Update(float) {
    // A hidden effect is not checked, so its end waits until it is shown. A particle system that
    // has gone counts as died out.
    if (!IsVisible() || !isAlive || (particles && particles->IsAlive())) return;
    // Cleared before the callback, so an `Update` from inside it returns at once.
    isAlive = false;
    onEndEmitter();
}

void NanoEffect::Free() {
    // A freed effect is over: its screen drops it at its next update, and whoever asks is told so.
    isAlive = false;
    particles = nullptr;
    // Dropped without being called: freeing an effect announces no end.
    onEndEmitter = nullptr;
    if (canvas && detachesWhenFreed) canvas->transform().SetParent(nullptr);
    // `canvas` is emptied here, which turns later calls on the effect into no-ops for the scene.
    Destroy(std::exchange(canvas, nullptr));
}

}  // namespace Pavo

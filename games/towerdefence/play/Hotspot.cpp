/*
 * Finds a bush's parts by name, remembers what it hides, shakes it on a random countdown, and
 * deals sheep and energy out to random empty bushes. The manager gathers its bushes once, when
 * built, from the direct children of "Hotspots". Each of its Add calls picks an empty bush and
 * fills it, which starts that bush's countdown; taking the item empties the bush and so stops the
 * shaking.
 */
#include "games/towerdefence/play/Hotspot.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/util/Common.h"
#include "games/towerdefence/core/Constants.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

// Tries the names in order. A name whose object has no renderer falls through to the next one, and
// inactive objects count as well.
engine::Ref<engine::Renderer> RendererUnder(const engine::Transform& owner, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const engine::Ref<engine::Transform> found = owner.Find(name))
            if (const auto renderer =
                    found->object().GetComponentInChildren<engine::Renderer>(engine::Inactive::Include))
                return renderer;
    }
    return nullptr;
}

float ShakeDelay() { return Pavo::Common::Random(Hotspot::TIME_FOR_SHAKE_MIN, Hotspot::TIME_FOR_SHAKE_MAX); }

}  // namespace

void Hotspot::Describe(engine::Type<Hotspot>& type) { type.Base<CameraAccessible>(); }

void Hotspot::OnCreate() {
    if (const engine::Ref<engine::Transform> bushObject = transform().Find("Bush"))
        bushAnimator = bushObject->object().GetComponentInChildren<engine::Animator>(engine::Inactive::Include);
    bush = RendererUnder(transform(), {"Bush", "PROP_Bush", "PROP_Bush 1"});
    scanBush = RendererUnder(transform(), {"Bush_Scan", "PROP_Bush 1 (1)"});
    audioSource = object().GetOrAddComponent<Pavo::MultiAudioSource>();
    audioSource->data.maxDistance = Constants::SOUND_MAX_DISTANCE;
    audioSource->data.minDistance = Constants::SOUND_MIN_DISTANCE;
}

void Hotspot::OnStart() {
    CameraAccessible::OnStart();
    refPoint = transform().Find("Hotspot Ref");
    ShowScanned(false);
}

void Hotspot::SetSheep() {
    item = HotspotItem::SHEEP;
    energyAmount = 0;
    ResetShakeTimer();
}

void Hotspot::SetEnergy(int amount) {
    item = HotspotItem::ENERGY;
    energyAmount = amount;
    ResetShakeTimer();
}

Hotspot::HotspotItem Hotspot::TakeItem(int& amount) {
    // Passed back whatever the item was: 0 for a sheep, and possibly an old amount for an empty
    // bush, so it has a meaning only when ENERGY is returned.
    amount = energyAmount;
    return std::exchange(item, HotspotItem::NONE);
}

void Hotspot::ShowScanned(bool active) {
    if (bush) bush->SetEnabled(!active);
    if (scanBush) scanBush->SetEnabled(active);
}

void Hotspot::FreezeObject(bool active) {
    objectFrozen = active;
    if (bushAnimator) bushAnimator->speed = active ? 0.f : 1.f;
}

void Hotspot::ResetShakeTimer() { timeForShake = ShakeDelay(); }

void Hotspot::OnUpdate() {
    // An empty or frozen bush keeps its remaining time: frozen with 0.3 s left, it shakes 0.3 s
    // after it is released. A bush that was never filled has 0 and stays still.
    if (timeForShake <= 0 || Empty() || objectFrozen) return;
    timeForShake -= engine::Time::Delta();
    if (timeForShake > 0) return;
    if (audioSource) audioSource->PlaySound(Constants::SND_BUSH_MOVING);
    if (bushAnimator) bushAnimator->SetTrigger("Shake");
    ResetShakeTimer();
}

HotspotManager::HotspotManager() {
    const engine::Ref<engine::SceneObject> bushes = engine::SceneObject::Find("Hotspots");
    if (!bushes) return;
    for (const engine::Ref<engine::Transform>& child : bushes->transform().Children())
        if (const auto hotspot = child->object().GetComponent<Hotspot>()) hotspots.push_back(hotspot);
}

engine::Ref<Hotspot> HotspotManager::GetEmptyHotspot() const {
    std::vector<engine::Ref<Hotspot>> empty;
    for (const engine::Ref<Hotspot>& hotspot : hotspots)
        if (hotspot && hotspot->Empty()) empty.push_back(hotspot);
    // Has to come before the draw, whose upper bound would be -1 for an empty list.
    if (empty.empty()) return nullptr;
    return empty[static_cast<std::size_t>(Pavo::Common::RandomInt(0, static_cast<int>(empty.size()) - 1))];
}

void HotspotManager::AddSheep() {
    if (const engine::Ref<Hotspot> hotspot = GetEmptyHotspot())
        hotspot->SetSheep();
    else
        Pavo::SApplication::Info("No empty hotspot for sheep");
}

void HotspotManager::AddEnergy(int amount) {
    if (const engine::Ref<Hotspot> hotspot = GetEmptyHotspot())
        hotspot->SetEnergy(amount);
    else
        Pavo::SApplication::Info("No empty hotspot for energy: " + std::to_string(amount));
}

void HotspotManager::FreezeHotspots(bool active) {
    for (const engine::Ref<Hotspot>& hotspot : hotspots)
        if (hotspot) hotspot->FreezeObject(active);
}

}  // namespace Kz9Tower

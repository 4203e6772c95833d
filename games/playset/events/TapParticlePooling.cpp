/*
 * Plays short particle bursts from copies made up front, so that a tap seldom has to create a
 * particle system. When the pool is created, Fill clones the templates of a SharedParticleList
 * under the pool, grouped by key. A tap goes through FindFree, which picks an idle copy and resets
 * it; the Tap overloads then place it and play it. Nothing hands a copy back: it counts as free
 * once its particle system has stopped playing.
 */
#include "games/playset/events/TapParticlePooling.h"

#include "games/playset/objects/SimplePropData.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Playset {
namespace {

/// Copies of one tap particle: a child taps a few at a time, and each copy is a particle system made up front.
constexpr int kMostCopies = 64;

}  // namespace

void SharedParticle::Describe(engine::Type<SharedParticle>& type) {
    type.Field("ParticleKey", &SharedParticle::ParticleKey)
        .Field("ParticleSystemPrefab", &SharedParticle::ParticleSystemPrefab);
}

void SharedParticleList::Describe(engine::Type<SharedParticleList>& type) {
    type.Field("ListOfSharedParticle", &SharedParticleList::ListOfSharedParticle);
}

// Only reports; the list stays as it is. Two entries with the same key that both have templates
// are logged from both sides: equal keys at 1 and 4 give "4 and 1", then "1 and 4".
void SharedParticleList::OnLoad() {
    for (std::size_t i = 0; i < ListOfSharedParticle.size(); ++i) {
        const SharedParticle& entry = ListOfSharedParticle[i];
        if (entry.ParticleKey.empty()) {
            engine::Log::Error("Particle Key Name is Empty at index {}!", i);
        } else if (!entry.ParticleSystemPrefab) {
            engine::Log::Error("Particle System prefab is Empty at index {}!", i);
        } else {
            for (std::size_t j = 0; j < ListOfSharedParticle.size(); ++j) {
                if (j != i && ListOfSharedParticle[j].ParticleKey == entry.ParticleKey)
                    engine::Log::Error("Particle Key Name is Duplicated at index {} and {}!", j, i);
            }
        }
    }
}

bool TapParticlePooling::ParticleWrapper::CanUseThisParticle() const {
    return ParticleSystem && !ParticleSystem->IsPlaying();
}

void TapParticlePooling::ParticleWrapper::Activate() {
    if (!ParticleSystem) return;
    ThisSceneObject->SetActive(true);
    ParticleSystem->Play();
}

void TapParticlePooling::ParticleWrapper::Deactivate() const {
    if (!ParticleSystem) return;
    ParticleSystem->Stop();
    ThisSceneObject->SetActive(false);
}

void TapParticlePooling::ParticleWrapper::SetPosition(engine::Vec2 newPosition) {
    if (ThisTransform) ThisTransform->SetPosition(newPosition.WithZ(0));
}

void TapParticlePooling::Describe(engine::Type<TapParticlePooling>& type) {
    type.Field("m_tapParticlePrefab", &TapParticlePooling::m_tapParticlePrefab)
        .Field("m_particleCount", &TapParticlePooling::m_particleCount)
        .Method("SetNextParticleTransform",
                [](TapParticlePooling& self, engine::Transform& next) { self.SetNextParticleTransform(&next); })
        .Method("PlayParticleAtStoredPosition", &TapParticlePooling::PlayParticleAtStoredPosition)
        .Method("ForceDeactivateAllActives", &TapParticlePooling::ForceDeactivateAllActives);
}

void TapParticlePooling::OnCreate() {
    if (!ClaimIfFree(*this)) {
        engine::Log::Error("TapParticlePooling Already exists! Destroying this component...");
        engine::Destroy(*this);
        return;
    }
    Fill();
}

// An early return here leaves the pool empty, so later taps find no copy and play nothing. A count
// of 5 with three keys makes 15 copies; a count of 64 is accepted, while 65 is refused outright
// and not cut down.
void TapParticlePooling::Fill() {
    if (!m_tapParticlePrefab) {
        engine::Log::Error("Missing serialized m_tapParticlePrefab on TapParticlePooling! ({})", Path());
        return;
    }
    if (m_particleCount > kMostCopies) {
        engine::Log::Error("TapParticlePooling keeps at most {} copies of a particle, not {} ({})", kMostCopies,
                           m_particleCount, Path());
        return;
    }
    if (m_tapParticlePrefab->ListOfSharedParticle.empty()) {
        engine::Log::Error("Missing particle Systems in m_tapParticlePrefab! ({})", Path());
        return;
    }
    for (const SharedParticle& shared : m_tapParticlePrefab->ListOfSharedParticle) {
        // A key listed twice shares one entry: with a count of 5 and two templates it holds 10
        // copies, and the later template replaces the ones that are lost.
        Pooled& pooled = m_particleSystems[shared.ParticleKey];
        pooled.prefab = shared.ParticleSystemPrefab;
        if (!pooled.prefab) {
            engine::Log::Error("Failed Particle Set up in TapParticlePooling ({})", Path());
            continue;
        }
        for (int i = 0; i < m_particleCount; ++i) pooled.copies.push_back(MakeCopy(*pooled.prefab));
    }
}

TapParticlePooling::ParticleWrapper TapParticlePooling::MakeCopy(const engine::ParticleSystem& prefab) {
    engine::ParticleSystem& copy = engine::Clone(prefab, transform());
    ParticleWrapper wrapper{copy, copy.object(), copy.transform()};
    wrapper.Deactivate();
    return wrapper;
}

// Returns the first idle copy of the key, or of DEFAULT_KEY when the pool lacks the key, and null
// when there is none. The copy comes back stopped, hidden and under the pool, so the caller must
// place and activate it. Only Fill extends the vector, so the pointer stays valid, but a later tap
// may reuse the copy.
TapParticlePooling::ParticleWrapper* TapParticlePooling::FindFree(std::string_view key) {
    auto found = m_particleSystems.find(key);
    if (found == m_particleSystems.end()) found = m_particleSystems.find(DEFAULT_KEY);
    if (found == m_particleSystems.end()) return nullptr;
    Pooled& pooled = found->second;
    for (ParticleWrapper& copy : pooled.copies) {
        // A copy that rode on a drink or a patient dies with it: a fresh one takes its place in the pool.
        if (!copy.ParticleSystem && pooled.prefab) copy = MakeCopy(*pooled.prefab);
        if (!copy.ParticleSystem) continue;
        // A looping system does not finish by itself, so its copy would stay busy until
        // ForceDeactivateAllActives stops it.
        if (copy.ParticleSystem->loop)
            engine::Log::Error("Particle System on {} is set up as looping. Particle System wont pool properly.",
                               engine::Strings::Excerpt(copy.ThisSceneObject->name()));
        if (!copy.CanUseThisParticle()) continue;
        // The last burst may have ridden on another object; without this the copy would still
        // follow that object and die with it.
        copy.ThisTransform->SetParent(transform());
        copy.Deactivate();
        return &copy;
    }
    engine::Log::Warning(
        "Too many particles being used! May need to increment field (m_particleCount) to increase amount of used "
        "particles. ({})",
        Path());
    return nullptr;
}

const TapParticlePooling::ParticleWrapper* TapParticlePooling::Tap(engine::Vec2 position, std::string_view key) {
    ParticleWrapper* copy = FindFree(key);
    if (!copy) return nullptr;
    copy->SetPosition(position);
    copy->Activate();
    return copy;
}

void TapParticlePooling::Tap(engine::Vec2 position, const SimplePropData* propData) {
    Tap(position, propData ? std::string_view(propData->m_tapParticleID) : DEFAULT_KEY);
}

// The local position is zeroed after the change of parent, since only then is it measured from
// newParent; the burst ends up at the parent's origin.
const TapParticlePooling::ParticleWrapper* TapParticlePooling::Tap(engine::Transform& newParent, std::string_view key) {
    ParticleWrapper* copy = FindFree(key);
    if (!copy) return nullptr;
    copy->SetPosition({0, 0});
    copy->Activate();
    copy->ThisTransform->SetParent(newParent);
    copy->ThisTransform->SetLocalPosition(engine::Vec3::Zero);
    return copy;
}

void TapParticlePooling::SetNextParticleTransform(engine::Transform* nextTransform) {
    if (nextTransform) m_cachedTransform = *nextTransform;
}

// The transform is read now, not when it was stored, so the burst appears where the object has
// moved to. It is then forgotten, even if no copy was free: one SetNextParticleTransform serves
// one play.
void TapParticlePooling::PlayParticleAtStoredPosition(const std::string& particleName) {
    if (!m_cachedTransform) return;
    Tap(m_cachedTransform->position().xy(), particleName);
    m_cachedTransform = nullptr;
}

// Unlike in FindFree, an unknown key does not fall back to DEFAULT_KEY, so it cannot stop bursts
// that belong to another key.
void TapParticlePooling::ForceDeactivateAllActives(const std::string& particleToDeactivate) {
    const auto found = m_particleSystems.find(particleToDeactivate);
    if (found == m_particleSystems.end()) return;
    for (ParticleWrapper& copy : found->second.copies) {
        if (copy.ParticleSystem && copy.ParticleSystem->IsPlaying()) copy.Deactivate();
    }
}

}  // namespace Playset

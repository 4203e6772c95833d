/*
 * Runs a table that asks for one tool at a time and heals the patients on it once that tool has
 * been held over it. Laying a patient down draws a tool, puts its picture on the board and clears
 * m_playedHeal; the hover callbacks then let only that tool build up m_internalHoverTimer, until
 * Heal sets m_playedHeal again. That flag is the state the methods share: false means a request is
 * open, true means none is. Taking patients off starts a delayed reset through m_delayHelper,
 * which a new patient can interrupt. OnCreate must run before the first patient, as it creates
 * that helper.
 */
#include "games/playset/stations/MedicalTable.h"

#include <algorithm>

#include "frameworks/appshell/analytics/FerritAnalytics.h"
#include "frameworks/appshell/app/App.h"
#include "games/playset/events/TapParticlePooling.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/stations/PetToyObject.h"
#include "games/playset/stations/ToolObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace Playset {
namespace {

constexpr const char* kApp = "Ferrit";
constexpr const char* kDoctorInteraction = "quibb-DoctorStation";
constexpr int kBounceVibrato = 10;

// A cast of a null pointer gives null, so a movable without an owner is simply not a pet toy.
bool IsPetToy(const TransformMovable& movable) {
    return dynamic_cast<const PetToyObject*>(movable.GetOwner().Get()) != nullptr;
}

}  // namespace

// Only settings are listed; run-time state such as m_requiredTool and m_playedHeal stays out and
// is set by the code.
void MedicalTable::Describe(engine::Type<MedicalTable>& type) {
    type.Base<StandableArea>()
        .Field("m_toolBoard", &MedicalTable::m_toolBoard)
        .Field("m_defaultBoardSprite", &MedicalTable::m_defaultBoardSprite)
        .Field("m_hoverArea", &MedicalTable::m_hoverArea)
        .Field("m_requiredHoverTime", &MedicalTable::m_requiredHoverTime)
        .Field("m_hoverPriority", &MedicalTable::m_hoverPriority)
        .Field("m_hoverBufferDistance", &MedicalTable::m_hoverBufferDistance)
        .Field("m_hoverBufferTime", &MedicalTable::m_hoverBufferTime)
        .Field("m_particleHealOverTime", &MedicalTable::m_particleHealOverTime)
        .Field("m_healParticleToPlay", &MedicalTable::m_healParticleToPlay)
        .Field("m_audioSource", &MedicalTable::m_audioSource)
        .Field("m_healingBuildUp", &MedicalTable::m_healingBuildUp)
        .Field("m_healingCutOff", &MedicalTable::m_healingCutOff)
        .Field("m_bounceTweenScale", &MedicalTable::m_bounceTweenScale)
        .Field("m_bounceTweenTime", &MedicalTable::m_bounceTweenTime)
        .Field("m_changeToolParticle", &MedicalTable::m_changeToolParticle)
        .Field("m_toolsToUse", &MedicalTable::m_toolsToUse);
}

// A missing reference is logged but does not stop the table: the board, the audio source and the
// heal particles are tested again wherever they are used.
void MedicalTable::OnCreate() {
    StandableArea::OnCreate();
    m_standingObjects.clear();
    if (!m_toolsToUse.empty()) {
        m_randomTool.SetData(m_toolsToUse);
        m_randomTool.GetNext();  // The first draw is thrown away.
    }
    const std::string& name = object().name();
    if (m_toolBoard) {
        m_toolBoard->sprite = m_defaultBoardSprite;
    } else {
        engine::Log::Error("Missing SpriteRenderer m_toolBoard on {}", engine::Strings::Excerpt(name));
    }
    if (!m_hoverArea) engine::Log::Error("Missing Collider2D m_hoverArea on {}", engine::Strings::Excerpt(name));
    if (!m_healParticleToPlay)
        engine::Log::Error("Missing ParticleSystem m_healParticleToPlay on {}", engine::Strings::Excerpt(name));
    if (m_audioSource) {
        // Kept because OnHoverEnter swaps in the build-up clip. Heal plays this one as the sound
        // of success, and OnHoverExit puts it back.
        m_clipOnStart = m_audioSource->clip();
    } else {
        engine::Log::Error("Missing AudioSource m_audioSource on {}", engine::Strings::Excerpt(name));
    }
    m_delayHelper.emplace(*this, m_hoverBufferTime, m_hoverBufferDistance);
    // No request is open yet, so CanHealWith refuses every tool until a patient has been laid
    // down.
    m_playedHeal = true;
}

void MedicalTable::OnStart() {
    StandableArea::OnStart();
    // Without a hover area the table is not registered as a hover target, though it can still take
    // patients.
    if (m_hoverArea) SceneObjectQuerier::Instance()->RegisterHoverTarget(*this);
}

void MedicalTable::OnDestroy() {
    const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance();
    if (querier && m_hoverArea) querier->UnRegisterHoverTarget(*this);
}

// A pet toy is accepted whatever CanAcceptCharacters says; the flag only governs characters.
bool MedicalTable::CanAcceptObjectToStand(TransformMovable& movable) {
    if (IsPetToy(movable)) return true;
    const engine::Ref<FerritObject> owner = movable.GetOwner();
    return CanAcceptCharacters && owner && owner->IsCharacter;
}

bool MedicalTable::PickNewTool(engine::Ref<ToolObject>& tool) {
    // Cleared first, so a false return never leaves the caller with an earlier tool.
    tool = nullptr;
    if (m_toolsToUse.empty()) return false;
    tool = m_randomTool.GetNext();
    return true;
}

void MedicalTable::SelectStandableArea(TransformMovable& movable) {
    StandableArea::SelectStandableArea(movable);
    // Taken before the insertion, to tell a first patient from a later one. With one patient lying
    // here and a request open, a second gives before = 1 and the same tool stays asked for; after
    // a heal, m_playedHeal is true and the code goes on to a new tool.
    const std::size_t before = m_standingObjects.size();
    if (std::ranges::find(m_standingObjects, engine::Ref<TransformMovable>(movable)) == m_standingObjects.end())
        m_standingObjects.emplace_back(movable);
    if (before > 0 && !m_playedHeal) return;  // The request stands.
    engine::Ref<ToolObject> tool;
    if (!PickNewTool(tool)) return;
    // A patient who comes while the board waits to reset finds it as it was.
    if (m_delayHelper->CheckAndInterrupt()) return;
    UpdateBoard(tool.Get());
    m_playedHeal = false;
    m_requiredTool = tool;
}

void MedicalTable::DeselectStandableArea(TransformMovable& movable) {
    StandableArea::DeselectStandableArea(movable);
    if (const auto found = std::ranges::find(m_standingObjects, engine::Ref<TransformMovable>(movable));
        found != m_standingObjects.end())
        m_standingObjects.erase(found);
    // Patients who are still unhealed keep their request. The reset is for an empty table or one
    // whose heal is done.
    if (!m_standingObjects.empty() && !m_playedHeal) return;
    // m_requiredTool is cleared in the callback and not at once, so a patient who comes back
    // during the delay can still be healed with the tool the board shows.
    m_delayHelper->StartDelay(movable.transform(), [this] {
        UpdateBoard(nullptr);
        m_requiredTool = nullptr;
    });
}

// Null stands for the default page. A tool's UniquePageSprite wins over the sprite of its own
// renderer; a tool with neither leaves the board's picture unchanged.
void MedicalTable::UpdateBoard(const ToolObject* tool) {
    if (const engine::Ref<TapParticlePooling> pool = TapParticlePooling::Instance(); pool && m_toolBoard)
        pool->Tap(m_toolBoard->transform().position().xy(), m_changeToolParticle);
    if (!m_toolBoard) return;
    if (!tool) {
        m_toolBoard->sprite = m_defaultBoardSprite;
    } else if (tool->UniquePageSprite) {
        m_toolBoard->sprite = tool->UniquePageSprite;
    } else if (const engine::Ref<engine::SpriteRenderer> picture = tool->SpriteRenderer()) {
        m_toolBoard->sprite = picture->sprite;
    }
}

// The tool must be the very object that was drawn, not merely one of the same kind, because
// pointers are compared. A null entry in m_toolsToUse makes a request that nothing fulfils.
bool MedicalTable::CanHealWith(const FerritObject* object) const {
    return !m_playedHeal && !m_standingObjects.empty() && m_requiredTool && object &&
           dynamic_cast<const ToolObject*>(object) && object == m_requiredTool.Get();
}

bool MedicalTable::IsPointOverlappingCollider(engine::Vec2 pos) {
    return ObjectHelper::IsInBounds(m_hoverArea.Get(), pos);
}

void MedicalTable::OnHoverEnter(FerritObject* object) {
    if (!CanHealWith(object)) return;
    if (const engine::Ref<TapParticlePooling> pool = TapParticlePooling::Instance()) {
        for (const engine::Ref<TransformMovable>& patient : m_standingObjects) {
            if (patient) pool->Tap(patient->transform(), m_particleHealOverTime);
        }
    }
    if (!m_audioSource) return;
    m_audioSource->SetClip(m_healingBuildUp);
    m_audioSource->Play();
}

void MedicalTable::OnHoverStay(FerritObject* object) {
    if (!CanHealWith(object)) return;
    m_internalHoverTimer += engine::Time::Delta();
    if (m_internalHoverTimer >= m_requiredHoverTime) Heal();
}

void MedicalTable::Heal() {
    // Set before anything else: it closes the request, so later OnHoverStay calls fail CanHealWith
    // and the heal happens once, even if the tool stays over the table.
    m_playedHeal = true;
    if (m_healParticleToPlay) m_healParticleToPlay->Play();
    UpdateBoard(nullptr);
    if (m_audioSource) {
        m_audioSource->SetClip(m_clipOnStart);
        m_audioSource->Play();
    }
    if (Quillstep::App::Exists(kApp))
        Quillstep::FerritAnalytics::SendInteractionAnalytic(Quillstep::App::Of(kApp), kDoctorInteraction);
    // The loop walks a copy, so a patient who joins or leaves m_standingObjects because of an
    // effect cannot invalidate it.
    for (const engine::Ref<TransformMovable>& patient : std::vector(m_standingObjects)) {
        if (!patient) continue;
        // The punch is equal on the three axes: a m_bounceTweenScale of 0.1 gives (0.1, 0.1, 0.1).
        engine::Tween::PunchScale(patient->transform(), engine::Vec3{1, 1, 1} * m_bounceTweenScale, m_bounceTweenTime,
                                  {.perSecond = kBounceVibrato, .elasticity = 1});
        if (auto* pet = dynamic_cast<PetToyObject*>(patient->GetOwner().Get())) pet->HealFX();
    }
}

// Runs for any object that leaves, not just the right tool. Resetting the timer means the hold
// must be unbroken: 1 s, a gap and another 1 s do not add up to 2 s.
void MedicalTable::OnHoverExit(FerritObject* /*object*/) {
    m_internalHoverTimer = 0;
    if (const engine::Ref<TapParticlePooling> pool = TapParticlePooling::Instance())
        pool->ForceDeactivateAllActives(m_particleHealOverTime);
    // The cut-off sound is for a hold that was given up. After a heal the source carries
    // m_clipOnStart instead of the build-up, so the method returns here and the success sound
    // plays on.
    if (!m_audioSource || m_audioSource->clip() != m_healingBuildUp || !m_audioSource->IsPlaying()) return;
    m_audioSource->SetClip(m_clipOnStart);
    m_audioSource->PlayOneShot(m_healingCutOff);
}

}  // namespace Playset

/*
 * Switches a kart's visual effects on and off to match the state of its vehicle. The constructor
 * registers each effect by name, either as a resident object that stays on the kart and is
 * toggled, or as an on-demand record from which SetActive clones a copy that is destroyed after it
 * has played. Each Update retires the copies that have finished, lets ApplyRules set the effects
 * that follow vehicle state, and then starts the one-shots queued through Set. A slot table maps
 * names to either kind, so callers need not know which one they address.
 */
#include "games/kart/world/presentation/VfxController.h"

#include <fmt/format.h>
#include <array>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/world/effects/EffectManager.h"
#include "games/kart/world/effects/HitboxEffects.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/animation/Animator.h"
#include "platform/core/Strings.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using engine::Inactive;
using engine::ParticleSystem;
using engine::SceneObject;

// A kart of this car type has a single set of drift sparks, where the others have a left and a
// right one.
constexpr int kBike = 1;
// Indexed by the kart's level: level 2 gives "FxBoostLv2" and, for the left wheel of a car,
// "FxDrift2Lv2L".
constexpr std::array<std::string_view, 4> kLevelSuffix{"", "Lv1", "Lv2", "Lv3"};
constexpr std::string_view kCollarShield = "SuperCollarShield";

engine::Ref<ParticleSystem> SystemOf(const SceneObject& object) {
    // Inactive children are searched as well, because an effect's object may be switched off when
    // it is looked up.
    return object.GetComponentInChildren<ParticleSystem>(Inactive::Include);
}

void FireStart(const SceneObject& object) {
    if (const auto animator = object.GetComponentInChildren<engine::Animator>(Inactive::Include)) {
        animator->SetTrigger("Start");
    }
}

/// Every racer gets these, after the effects of its series.
struct Registration {
    const char* name;
    // True for an object that stays on the kart; false for one that is cloned at each use and
    // destroyed afterwards.
    bool resident;
    // Model means that the object is looked up by name in the kart's own model; the other two name
    // the kart part under which a copy is placed.
    enum { Model, CarCenter, RelativeY } anchor;
    int series;  ///< -1 for every racer.
};

constexpr int kAll = -1;
// The names have to match those used in ApplyRules and Set exactly, since SetActive silently
// ignores a name that isn't registered.
constexpr Registration kRegistered[] = {
    {"aniFxOilWheel", false, Registration::Model, kAll},
    {"aniFxGumballsHit", false, Registration::Model, kAll},
    {"FxRainbowWheel", false, Registration::Model, kAll},
    {"aniFxBofflinGas", true, Registration::Model, 0},
    {"aniFxLightMagic", true, Registration::Model, 4},
    {"aniFxLightMagicOut", true, Registration::Model, 4},
    {"aniFxOwl", false, Registration::Model, 4},
    {"aniFxSnack", false, Registration::Model, 3},
    {"aniFxGhostForm", false, Registration::CarCenter, 7},
    {"aniFxGhostFormOut", false, Registration::CarCenter, 7},
    {"FxSuperCollar", false, Registration::CarCenter, 6},
    {"FxGlintplum", false, Registration::Model, 9},
    {"FxRainbow", false, Registration::Model, 9},
    {"FxLightningBolt", false, Registration::Model, 10},
    {"FxRodarEzud", false, Registration::Model, 10},
    {"aniFxKBand", false, Registration::Model, 11},
    {"FxCorvessasCuff", false, Registration::Model, 11},
    {"FxCarSiren", true, Registration::Model, 12},
    {"FxDudezIzera", true, Registration::Model, 13},
    {"FxMagicalSecretsAura", false, Registration::Model, kAll},
    {"fxDiscoSpotLights", false, Registration::CarCenter, kAll},
    {"aniFxSuperCharged", true, Registration::Model, kAll},
    {"FxDustL", true, Registration::Model, kAll},
    {"FxDustR", true, Registration::Model, kAll},
    {"aniFxBoltwingIn", false, Registration::Model, kAll},
    {"aniFxDuskaraHit", true, Registration::Model, kAll},
    {"aniFxBathBomb", true, Registration::Model, kAll},
    {"aniFxChickenHit", true, Registration::Model, kAll},
    {"aniFxSuperChargedOut", false, Registration::Model, kAll},
    {"aniFxWaterStand", false, Registration::Model, kAll},
    {"aniFxAirTrick", false, Registration::Model, kAll},
    {"aniFxCoinHit", false, Registration::Model, kAll},
    {"FxBoostPad", false, Registration::Model, kAll},
    {"aniFxWheelSparks", true, Registration::Model, kAll},
    {"aniFxSpin", false, Registration::Model, kAll},
    {"aniFxShield", false, Registration::Model, kAll},
    {"FxGlidingIn", false, Registration::Model, kAll},
    {"FxGlidingOut", false, Registration::Model, kAll},
    {"FxGlidingLoop", false, Registration::Model, kAll},
    {"FxTurboRingSpeed", false, Registration::Model, kAll},
    {"aniFxFairy", false, Registration::CarCenter, kAll},
    {"aniFxFairyBoost", false, Registration::CarCenter, kAll},
    {"FxCorvessasCuffAfterHit", false, Registration::CarCenter, kAll},
    {"aniFxDuskara", false, Registration::RelativeY, kAll},
    {"FxSpeed", false, Registration::RelativeY, kAll},
    {"aniFxShrinkStand", false, Registration::RelativeY, kAll},
    {"aniFxHookBoost", false, Registration::RelativeY, kAll},
    {"aniFxKeytar", false, Registration::RelativeY, kAll},
    {"aniFxGraffiti2", false, Registration::RelativeY, kAll},
    {"aniFxZuriDid", false, Registration::CarCenter, kAll},
    {"aniFxWaterOut", false, Registration::RelativeY, kAll},
    {"FxRodarEzudBlockedView", false, Registration::RelativeY, kAll},
};

/// Effects of a series that follow one car effect each, in rule order.
struct SeriesRule {
    int series;
    const char* fx;
    const char* effect;
};
// A rule works only if its effect is registered for that series. SuperCollarShield has no entry in
// the table above; RegisterTable adds it together with FxSuperCollar.
constexpr SeriesRule kSeriesRules[] = {
    {9, "FxGlintplum", "Glintplum"},
    {9, "FxRainbow", "DudevevIdire"},
    {10, "FxLightningBolt", "LightningBolt"},
    {10, "FxRodarEzud", "RodarEzud"},
    {11, "FxCorvessasCuff", "CorvessasCuff"},
    {11, "FxCorvessasCuffAfterHit", "CorvessasCuffAfterHit"},
    {11, "aniFxKBand", "KBand"},
    {12, "FxCarSiren", "CarSiren"},
    {13, "FxDudezIzera", "DudezIzera"},
    {7, "aniFxGhostForm", "GhostForm"},
    {6, "SuperCollarShield", "SuperCollar"},
};

/// Effects that follow one car effect each, after the water check.
constexpr std::pair<const char*, const char*> kLateRules[] = {
    {"aniFxShield", "Mirror"},        {"aniFxFairy", "Rurevarez"},        {"aniFxFairyBoost", "RurevarezAfterHit"},
    {"aniFxDuskara", "Staff"},        {"aniFxDuskaraHit", "StaffVictim"}, {"aniFxBathBomb", "BathBombVictim"},
    {"aniFxZuriDid", "ZuriDidBoost"},
};

}  // namespace

// The collar's children in order: a piece of the shield, or the burst that the piece before it leaves.
VfxSuperCollar::VfxSuperCollar(SceneObject& shield) {
    // ShowObject uses one index for a piece, its flag and its burst, so the order of the children
    // decides which burst belongs to which piece. A child without a particle system is still
    // added, as null, to keep the indices aligned.
    for (const engine::Ref<engine::Transform>& child : shield.transform().Children()) {
        const std::string& name = child->object().name();
        // The names are matched by substring, so pieces may carry a number or another addition to
        // the name.
        if (name.find(kCollarShield) != std::string::npos) {
            objFxs.push_back(SystemOf(child->object()));
            fxShown.push_back(true);
        } else if (name.find("aniFxShieldOut") != std::string::npos) {
            outFxs.push_back(SystemOf(child->object()));
        }
    }
}

void VfxSuperCollar::ShowObject(int idx, bool show) {
    const auto i = static_cast<std::size_t>(idx);
    // A negative idx turns into a huge value in the cast above, so this one test rejects it too.
    if (i >= objFxs.size()) return;
    if (show) {
        if (objFxs[i]) objFxs[i]->Play();
    } else {
        if (objFxs[i]) {
            objFxs[i]->Stop();
            // Stop alone would let the particles already emitted live on; Clear removes them, so
            // the burst takes the place of the piece at once.
            objFxs[i]->Clear();
        }
        if (i < outFxs.size() && outFxs[i]) outFxs[i]->Play();
    }
    fxShown[i] = show;
}

void VfxSuperCollar::HideAll() {
    for (std::size_t i = 0; i < outFxs.size() && i < fxShown.size(); ++i) {
        // A piece whose flag is already off has had its burst from ShowObject, so it gets no
        // second one.
        if (!fxShown[i]) continue;
        if (outFxs[i]) outFxs[i]->Play();
        fxShown[i] = false;
    }
}

// Readies the collar for its next use: bursts left over are wiped and the pieces count as shown
// again. It doesn't play the pieces; SetActive has started the shield's system just before the
// call.
void VfxSuperCollar::Reset() {
    for (std::size_t i = 0; i < outFxs.size() && i < fxShown.size(); ++i) {
        if (outFxs[i]) {
            outFxs[i]->Stop();
            outFxs[i]->Clear();
        }
        fxShown[i] = true;
    }
}

int VfxSuperCollar::Shown() const { return static_cast<int>(std::ranges::count(fxShown, true)); }

VfxController::VfxController(Vehicle& vehicle, int level) : vehicle(vehicle) {
    RegisterLevelEffects(level);
    RegisterTable();
    for (const char* trail : {"TrailL", "TrailR"}) {
        const auto found = Pavo::Common::FindChild(vehicle.sceneObject->transform(), trail);
        const auto renderer = found ? found->object().GetComponent<engine::TrailRenderer>() : nullptr;
        if (!renderer) continue;
        // The trails stay off until SetSuperCharge turns them on.
        renderer->SetEnabled(false);
        superChargeTrails.push_back(renderer);
    }
    // Starting from the kart's real height keeps the first CheckWater from taking a kart placed
    // under water for one that has just dived in, with splash and sound.
    underwater = vehicle.relativeY &&
                 vehicle.relativeY->transform().position().y <= vehicle.GetTrack().WaterHeight() - kUnderWater;
}

VfxController::~VfxController() = default;

// The model carries each level's boost and second drift sparks; the kart keeps those of its own level.
void VfxController::RegisterLevelEffects(int level) {
    const bool bike = vehicle.Data().carType == kBike;
    // The level must lie between 0 and 3; with another value no set would count as the kart's own
    // and all of them would be deleted. At level 2 the kart keeps the Lv2 objects and loses those
    // of the other three levels.
    for (int i = 0; i < static_cast<int>(kLevelSuffix.size()); ++i) {
        const std::string suffix(kLevelSuffix[static_cast<std::size_t>(i)]);
        const bool own = i == level;
        const std::string boostName = "FxBoost" + suffix;
        if (own) {
            boost = boostName;
            Find(boostName, Kind::Resident);
        } else {
            DeleteFx(boostName);
        }
        if (bike) {
            const std::string drift = "FxDrift2" + suffix;
            if (!own) {
                DeleteFx(drift);
                continue;
            }
            // A bike has one set of second sparks and keeps its name in drift2L; drift2R is not
            // used for it, here or in ApplyRules.
            drift2L = drift;
            Find("FxDrift", Kind::Resident);
            Find(drift, Kind::Resident);
            continue;
        }
        const std::string left = "FxDrift2" + suffix + "L", right = "FxDrift2" + suffix + "R";
        if (!own) {
            DeleteFx(left);
            DeleteFx(right);
            continue;
        }
        drift2L = left;
        drift2R = right;
        for (const std::string& name : {std::string("FxDriftL"), std::string("FxDriftR"), left, right}) {
            Find(name, Kind::Resident);
        }
    }
}

void VfxController::RegisterTable() {
    for (const Registration& entry : kRegistered) {
        if (entry.series != kAll && entry.series != vehicle.series) continue;
        const Anchor anchor = entry.anchor == Registration::Model       ? Anchor::Model
                              : entry.anchor == Registration::CarCenter ? Anchor::CarCenter
                                                                        : Anchor::RelativeY;
        Register(entry.name, entry.resident ? Kind::Resident : Kind::OnDemand, anchor);
        // The collar shield is loaded with the kart, right after the collar's own look.
        if (std::string_view(entry.name) == "FxSuperCollar" && vehicle.carCenter) {
            // The shield has to be resident: an on-demand record would hold no object yet, and
            // VfxSuperCollar reads its pieces from the children of a real one.
            Instantiate(std::string(kCollarShield), Kind::Resident, vehicle.carCenter->transform());
            const auto shield = carFxs.find(kCollarShield);
            if (shield != carFxs.end() && shield->second.object) superCollarFx.emplace(*shield->second.object);
        }
    }
}

void VfxController::Register(const std::string& name, Kind kind, Anchor anchor) {
    const engine::Ref<SceneObject> part = anchor == Anchor::CarCenter ? vehicle.carCenter : vehicle.relativeY;
    if (anchor == Anchor::Model) return Find(name, kind);
    // A kart without the part leaves the name unregistered, and later SetActive calls for it do
    // nothing.
    if (part) Instantiate(name, kind, part->transform());
}

void VfxController::Find(const std::string& name, Kind kind) {
    const auto found = Pavo::Common::FindChild(vehicle.sceneObject->transform(), name);
    if (!found) {
        // A missing effect costs only a warning: the name gets no slot, and later requests for it
        // are ignored.
        Pavo::SApplication::Warn("Didn't find the VFX:" + engine::Strings::Excerpt(name));
        return;
    }
    SceneObject& object = found->object();
    const auto system = SystemOf(object);
    // SetActive reads a resident's state from IsPlaying, so a system that was already playing in
    // the model must be stopped to count as off.
    if (system) system->Stop();
    if (kind == Kind::Resident) {
        object.SetActive(false);
        Keep(name, ResidentFx{object, system});
        return;
    }
    const engine::Transform& place = object.transform();
    // The placement is copied before the object goes, since place refers into that object. Each
    // later copy is put under the same parent with the same local position, rotation and scale,
    // and so appears where the model had it.
    Keep(name, VfxData{.parent = place.parent(),
                       .position = place.localPosition(),
                       .rotation = place.localRotation(),
                       .scale = place.localScale()});
    engine::DestroyNow(object);
}

void VfxController::DeleteFx(const std::string& name) {
    const auto found = Pavo::Common::FindChild(vehicle.sceneObject->transform(), name);
    // Unlike Find, this demands that the object exists, because the next step dereferences it. The
    // model therefore has to carry the boost and second drift sparks of every level.
    Pavo::SApplication::Assert(static_cast<bool>(found), "Didn't find the VFX to delete:" + name);
    engine::DestroyNow(found->object());
}

void VfxController::Instantiate(const std::string& name, Kind kind, engine::Transform& anchor) {
    if (kind == Kind::OnDemand) {
        // Only the parent is recorded, so the copy takes the default placement of VfxData. The
        // asset isn't loaded before SetActive first needs it.
        Keep(name, VfxData{.parent = anchor});
        return;
    }
    const auto original = Pavo::AssetManager::Load<SceneObject>(Pavo::AssetType::GAME_COMMON, name);
    if (!original) {
        Pavo::SApplication::Warn("Didn't find the VFX:" + engine::Strings::Excerpt(name));
        return;
    }
    SceneObject& copy = engine::Clone(*original, anchor);
    const auto system = SystemOf(copy);
    if (system) system->Stop();
    Keep(name, ResidentFx{copy, system});
}

void VfxController::Keep(const std::string& name, ResidentFx fx) {
    // The slot stores a pointer to the map's element, so the map must not move its elements when
    // others are added. Registering a name twice overwrites the element in place and leaves the
    // pointer valid.
    slots[name].resident = &carFxs.insert_or_assign(name, fx).first->second;
}

void VfxController::Keep(const std::string& name, VfxData data) {
    // The same rule holds here, and activeDynFxs keeps pointers to these elements as well.
    slots[name].onDemand = &carFxData.insert_or_assign(name, std::move(data)).first->second;
}

const VfxController::Slot* VfxController::SlotOf(std::string_view fxName) const {
    const auto found = slots.find(fxName);
    return found == slots.end() ? nullptr : &found->second;
}

// Lets go of the current copy but leaves the record registered for the next use. The caller has to
// take the record out of activeDynFxs itself.
void VfxController::Retire(VfxData& data) {
    if (data.fx) data.fx->Stop();
    // The delay gives particles already emitted time to fade. The record is cleared right away, so
    // a new copy can start while the old one is still dying out.
    if (data.copy) engine::Destroy(*data.copy, kDestroyDelay);
    data.copy = nullptr;
    data.fx = nullptr;
    data.isActive = false;
}

void VfxController::SetActive(std::string_view fxName, bool active) {
    // The rules call this for their effects on every update, so it acts only when the wanted state
    // differs from the present one.
    const Slot* slot = SlotOf(fxName);
    if (!slot) return;
    // If a name has both kinds of record, the on-demand one wins.
    if (slot->onDemand) {
        VfxData& data = *slot->onDemand;
        if (data.isActive && !active) {
            Retire(data);
            std::erase(activeDynFxs, &data);
        } else if (!data.isActive && active) {
            data.isActive = true;
            // The record is listed before the asset is loaded. If the load fails, it stays here
            // without a copy, and the next Update finds nothing playing and retires it.
            activeDynFxs.push_back(&data);
            const auto original = Pavo::AssetManager::Load<SceneObject>(Pavo::AssetType::GAME_COMMON, fxName);
            if (!original || !data.parent) return;
            SceneObject& copy = engine::Clone(*original, *data.parent);
            copy.transform().SetLocalPosition(data.position);
            copy.transform().SetLocalRotation(data.rotation);
            copy.transform().SetLocalScale(data.scale);
            data.copy = copy;
            data.fx = SystemOf(copy);
            if (data.fx) data.fx->Play();
            FireStart(copy);
        }
        return;
    }
    if (!slot->resident || !slot->resident->fx || !slot->resident->object) return;
    ParticleSystem& system = *slot->resident->fx;
    SceneObject& object = *slot->resident->object;
    const bool collar = fxName == kCollarShield;
    // The system itself holds the state, not a flag. A resident that has played to its end counts
    // as off, so it is started again if its rule still asks for it.
    if (system.IsPlaying() && !active) {
        system.Stop();
        if (collar) {
            system.Clear();
            if (superCollarFx) superCollarFx->HideAll();
        }
        object.SetActive(false);
    } else if (!system.IsPlaying() && active) {
        // The object may have been deactivated by Find or by the last switch-off, so it is
        // activated before its system and animator are started.
        object.SetActive(true);
        system.Play();
        FireStart(object);
        if (collar && superCollarFx) superCollarFx->Reset();
    }
}

// Only queues the name, and copies it, so the caller's string need not outlive the call. The
// effect starts in the next Update, or in the current one when ApplyRules is the caller. An effect
// that is still active by then is not restarted.
void VfxController::Set(std::string_view fxName) { manuallySet.emplace_back(fxName); }

void VfxController::SetSuperCharge(bool active) {
    for (const auto& trail : superChargeTrails) {
        if (trail) trail->SetEnabled(active);
    }
    // Just the closing burst is asked for here; the lasting aniFxSuperCharged follows the
    // SuperCharge effect in ApplyRules.
    if (!active) Set("aniFxSuperChargedOut");
}

// Queues the one-shot for taking off or landing; FxGlidingLoop in between follows IsGliding in
// ApplyRules.
void VfxController::SetGliding(bool active) { Set(active ? "FxGlidingIn" : "FxGlidingOut"); }

// Takes ownership; Update destroys the effect once it reports IsDone.
void VfxController::AddMagnetCoinFx(std::unique_ptr<FxMagnetCoin> fx) { magnetCoinFxs.push_back(std::move(fx)); }

// Only the resident effects hold still; a copy made on demand plays out.
void VfxController::Paused(bool value) {
    // A repeated call with the same value does nothing, which keeps a system from being listed
    // twice in pausedFxs.
    if (std::exchange(paused, value) == value) return;
    if (value) {
        for (const auto& [name, resident] : carFxs) {
            // Only systems that are playing are remembered, so resuming doesn't start effects that
            // were off before the pause.
            if (!resident.fx || !resident.fx->IsPlaying()) continue;
            resident.fx->Pause();
            pausedFxs.push_back(resident.fx);
        }
        return;
    }
    for (const auto& system : std::exchange(pausedFxs, {})) {
        if (system) system->Play();
    }
}

void VfxController::HideSuperCollarElem(int objIdx) {
    // An index outside the collar's pieces is ignored by ShowObject.
    if (superCollarFx) superCollarFx->ShowObject(objIdx, false);
}

bool VfxController::IsRegistered(std::string_view fxName) const { return SlotOf(fxName) != nullptr; }

bool VfxController::IsActive(std::string_view fxName) const {
    const Slot* slot = SlotOf(fxName);
    if (!slot) return false;
    // For an on-demand effect the flag stays set until Retire, so a copy that has just finished
    // still counts as active up to the next Update.
    if (slot->onDemand) return slot->onDemand->isActive;
    return slot->resident && slot->resident->fx && slot->resident->fx->IsPlaying();
}

bool VfxController::HasEffect(std::string_view id) const { return vehicle.Effects().HasEffect(id); }

bool VfxController::HasAnyEffect(std::initializer_list<std::string_view> ids) const {
    return std::ranges::any_of(ids, [&](std::string_view id) { return HasEffect(id); });
}

void VfxController::Update(float deltaTime) {
    // Finished copies go before the rules run, so an effect whose cause lasts longer than one
    // playing gets a fresh copy in the same update. If aniFxShield ends while Mirror is still on,
    // ApplyRules clones it again at once.
    for (auto entry = activeDynFxs.rbegin(); entry != activeDynFxs.rend(); ++entry) {
        VfxData& data = **entry;
        if (data.fx && data.fx->IsPlaying()) continue;
        Retire(data);
        *entry = nullptr;
    }
    // Entries are set to null in the loop and erased here, because erasing inside it would
    // invalidate the iterators.
    std::erase(activeDynFxs, nullptr);
    ApplyRules();
    // Running this after ApplyRules lets a one-shot that CheckWater queues start in the same
    // update. The exchange empties the queue, so each request counts once.
    for (const std::string& name : std::exchange(manuallySet, {})) SetActive(name, true);
    // The pause holds back only the coins; retiring, rules and queued effects above have already
    // run.
    if (paused) return;
    for (auto coin = magnetCoinFxs.rbegin(); coin != magnetCoinFxs.rend(); ++coin) (*coin)->Update(deltaTime);
    std::erase_if(magnetCoinFxs, [](const std::unique_ptr<FxMagnetCoin>& coin) { return coin->IsDone(); });
}

void VfxController::ApplyRules() {
    const bool bike = vehicle.Data().carType == kBike;
    // Seven effects share the one boost look of the kart's level, so it stays on as long as any of
    // them lasts, except during a glide.
    SetActive(boost, HasAnyEffect({"TurboBoost", "DriftBoost", "AirTrickBoost", "BoostPadBoost", "RurevarezAfterHit",
                                   "CorvessasCuffAfterHit", "SuperCharge"}) &&
                         !vehicle.IsGliding());
    const bool sparks1 = vehicle.HasDrift1Fx(), sparks2 = vehicle.HasDrift2Fx();
    if (bike) {
        SetActive("FxDrift", sparks1);
        SetActive(drift2L, sparks2);
    } else {
        SetActive("FxDriftL", sparks1);
        SetActive("FxDriftR", sparks1);
        SetActive(drift2L, sparks2);
        SetActive(drift2R, sparks2);
    }
    SetActive("aniFxOilWheel", HasEffect("MotorOilVictim"));
    SetActive("FxRainbowWheel", HasEffect("DudevevIdireVictim"));
    const int series = vehicle.series;
    if (series == 0) SetActive("aniFxBofflinGas", HasEffect("BofflinGas"));
    if (series == 4) {
        const bool magic = HasEffect("LightMagic");
        // The closing effect must be tested before the next statement switches aniFxLightMagic
        // off; after that IsActive would be false and the end would go unnoticed. Nothing here
        // switches the closing effect off again, so it plays to its end.
        if (!magic && IsActive("aniFxLightMagic")) SetActive("aniFxLightMagicOut", true);
        SetActive("aniFxLightMagic", magic);
        SetActive("aniFxOwl", HasEffect("OwlStaff"));
    }
    if (series == 3) SetActive("aniFxSnack", HasEffect("Snack"));
    for (const SeriesRule& rule : kSeriesRules) {
        if (rule.series == series) SetActive(rule.fx, HasEffect(rule.effect));
    }
    // This rule only switches the aura on. When the flag drops, the copy that is playing runs out
    // and Update retires it.
    if (vehicle.GetIsMagicalAuraActivate()) SetActive("FxMagicalSecretsAura", true);
    SetActive("fxDiscoSpotLights", vehicle.GetIsDiscoSpotLightActivate());
    SetActive("aniFxSuperCharged", HasEffect("SuperCharge"));
    SetActive("FxDustL", vehicle.SteppingOnMud());
    SetActive("FxDustR", vehicle.SteppingOnMud());
    SetActive("FxGlidingLoop", vehicle.IsGliding());
    // This must come before aniFxWaterStand is set, because it brings the underwater flag up to
    // date.
    CheckWater();
    SetActive("aniFxWaterStand", underwater);
    for (const auto& [fx, effect] : kLateRules) SetActive(fx, HasEffect(effect));
    const auto race = RailsGame::instance();
    // The speed effect is for the kart that the race camera follows; without a race or a camera it
    // stays off.
    const bool followed = race && race->Camera() && race->Camera()->tgVehicle.Get() == &vehicle;
    SetActive("FxSpeed", followed && HasAnyEffect({"RurevarezAfterHit", "HookshotAfterHit", "CorvessasCuffAfterHit"}));
    SetActive("aniFxShrinkStand", HasEffect("ShrinkRayVictim"));
    SetActive("aniFxGraffiti2", HasEffect("GraffitiVictim"));
    SetActive("FxRodarEzudBlockedView", HasEffect("RodarEzudVictim"));
}

void VfxController::CheckWater() {
    if (!vehicle.relativeY) return;
    Track& track = vehicle.GetTrack();
    const bool under = vehicle.relativeY->transform().position().y <= track.WaterHeight() - kUnderWater;
    // Splash, emerging effect and their sounds belong to the moment of crossing, so nothing
    // happens while the kart stays on one side.
    if (under == underwater) return;
    if (under) {
        engine::Vec3 at = vehicle.relativeX ? vehicle.relativeX->transform().position() : engine::Vec3::Zero;
        // The splash keeps the kart's horizontal position but is raised to the surface, since the
        // kart is already below it by the time the dive is noticed.
        at.y = track.WaterHeight();
        track.CreateEffect("aniFxWaterIn", at);
        if (vehicle.isPlayer) vehicle.PlaySfx(Global::SND_KART_WATER_SPLASH);
    } else {
        Set("aniFxWaterOut");
        if (vehicle.isPlayer) vehicle.PlaySfx(Global::SND_KART_WATER_EMERGE);
    }
    underwater = under;
}

}  // namespace Zipwick

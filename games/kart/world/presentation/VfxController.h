#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/math/Quat.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace Zipwick {

class FxMagnetCoin;
class Vehicle;

/// The pieces of the collar shield: each hit takes one away with its burst, and turning the shield off bursts
/// those that are left. Element i pairs with burst i.
class VfxSuperCollar {
public:
    explicit VfxSuperCollar(engine::SceneObject& shield);

    void ShowObject(int idx, bool show);
    void HideAll();
    void Reset();
    int Shown() const;

private:
    std::vector<bool> fxShown;
    std::vector<engine::Ref<engine::ParticleSystem>> objFxs, outFxs;
};

/// Which particle effects show on a kart: boost flames, drift sparks, the look of each car effect on its user and
/// its victims, splashes, gliding, the super charge's trails and the coins that a magnet pulls in. Effects go by
/// name: a child of the racer model that stays in the kart ("resident"), or an effect of the common assets that is
/// made when its rule first holds and destroyed 1.5 s after it ends ("on demand"). A name that was not registered
/// is ignored.
///
///     VfxController effects(kart, upgrades.Level());  // by the kart's constructor
///     effects.Set("FxBoostPad");                       // once, at the next update
///     effects.Update(deltaTime);                       // each frame while the kart moves
///
/// The kart owns it. The racer model carries all four levels of "FxBoost" and of the second drift sparks.
class VfxController {
public:
    static constexpr float kDestroyDelay = 1.5f;
    static constexpr float kUnderWater = 0.5f;  ///< How far below the water line the kart counts as under it.

    VfxController(Vehicle& vehicle, int level);
    ~VfxController();

    void Update(float deltaTime);
    /// Turns the effect on once, after the next update's rules.
    void Set(std::string_view fxName);
    /// A playing effect is never restarted; one that ended by itself plays again.
    void SetActive(std::string_view fxName, bool active);
    void SetSuperCharge(bool active);
    void SetGliding(bool active);
    void AddMagnetCoinFx(std::unique_ptr<FxMagnetCoin> fx);
    void Paused(bool value);
    void HideSuperCollarElem(int objIdx);
    bool Underwater() const { return underwater; }

    /// Whether the effect is on now: playing, or made and not yet over.
    bool IsActive(std::string_view fxName) const;
    bool IsRegistered(std::string_view fxName) const;
    const std::string& BoostName() const { return boost; }
    const std::vector<engine::Ref<engine::TrailRenderer>>& SuperChargeTrails() const { return superChargeTrails; }
    const VfxSuperCollar* SuperCollar() const { return superCollarFx ? &*superCollarFx : nullptr; }

private:
    /// A look of the racer model. Its particle system may sit on a child of the named object, so the object
    /// itself is what shows and hides.
    struct ResidentFx {
        engine::Ref<engine::SceneObject> object;
        engine::Ref<engine::ParticleSystem> fx;
    };
    struct VfxData {
        engine::Ref<engine::Transform> parent;
        engine::Vec3 position;
        engine::Quat rotation = engine::Quat::Identity;
        engine::Vec3 scale = engine::Vec3::One;
        bool isActive = false;
        engine::Ref<engine::SceneObject> copy;  ///< The whole copy, which goes when the effect ends.
        engine::Ref<engine::ParticleSystem> fx;
    };
    /// Where a look of either kind is, by one lookup of its name: the rules ask for some forty names a frame.
    struct Slot {
        VfxData* onDemand = nullptr;     ///< Into `carFxData`, whose entries never move.
        ResidentFx* resident = nullptr;  ///< Into `carFxs`, likewise.
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    enum class Kind { Resident, OnDemand };
    enum class Anchor { Model, CarCenter, RelativeY };

    void RegisterLevelEffects(int level);
    void RegisterTable();
    void Find(const std::string& name, Kind kind);
    void DeleteFx(const std::string& name);
    void Instantiate(const std::string& name, Kind kind, engine::Transform& anchor);
    void Register(const std::string& name, Kind kind, Anchor anchor);
    void Retire(VfxData& data);
    void Keep(const std::string& name, ResidentFx fx);
    void Keep(const std::string& name, VfxData data);
    const Slot* SlotOf(std::string_view fxName) const;
    void ApplyRules();
    void CheckWater();
    bool HasEffect(std::string_view id) const;
    bool HasAnyEffect(std::initializer_list<std::string_view> ids) const;

    Vehicle& vehicle;  ///< Owns the controller.
    std::map<std::string, ResidentFx, std::less<>> carFxs;
    std::map<std::string, VfxData, std::less<>> carFxData;
    std::unordered_map<std::string, Slot, NameHash, std::equal_to<>> slots;
    std::vector<VfxData*> activeDynFxs;  ///< Into `carFxData`, whose entries never move.
    std::vector<engine::Ref<engine::TrailRenderer>> superChargeTrails;
    std::vector<std::string> manuallySet;
    std::vector<std::unique_ptr<FxMagnetCoin>> magnetCoinFxs;
    std::vector<engine::Ref<engine::ParticleSystem>> pausedFxs;
    bool underwater = false;
    bool paused = false;
    std::optional<VfxSuperCollar> superCollarFx;
    std::string drift2L, drift2R, boost;
};

}  // namespace Zipwick

#pragma once

#include <memory>
#include <string>

#include "games/hiddenobject/level/Slot.h"
#include "platform/core/Object.h"
#include "platform/core/Owned.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Rect.h"
#include "platform/core/math/Vec.h"

namespace engine {
class PointerEvent;
}

namespace Pavo {
class DisplayObject;
class SAnimation;
class SCharacter;
}  // namespace Pavo

namespace TrvHidden {

class HiddenWorld;

/// Every tappable thing of a country scene: decor, a placed object or character, or a hidden symbol. It answers
/// taps with the game's rules: an item of the strip is found, a character of the strip starts a mini-game, a hidden
/// symbol is found once in the whole game, anything else reacts and sounds.
class HiddenActor : public engine::Object {
public:
    static constexpr const char* ST_STAND = "stand";
    static constexpr const char* ST_RETURN = "return";
    static constexpr const char* ST_ACTION = "action";
    static constexpr const char* ST_GLOW = "glow";
    static constexpr const char* ST_ACTION_STAND = "act_stand";
    static constexpr float TIME_RETURN = 3000;

    /// A slot's actor; the slot points back to it.
    HiddenActor(HiddenWorld& world, const std::shared_ptr<Slot>& slot);
    /// A decor actor on a layer of the world's clip.
    HiddenActor(HiddenWorld& world, Pavo::DisplayObject& layer, std::string key, LayerPicture picture);
    /// The second step of making one: the clips and the box.
    void Build();

    virtual void OnInit();
    virtual void ApplyColor();
    virtual void CreateRectToShow();
    virtual void InitCharacter();
    virtual void GoToState(const std::string& state);
    virtual void OnEndAnimation(std::string state);
    virtual void OnSuccessMiniGame();
    virtual void Update(float dt);
    virtual void Free();

    /// The tap rules, for a tap at that screen point.
    void OnProcessPointerClick(engine::Vec3 point);
    void SetIdle(bool idle);
    /// Puts the actor's shadow on the world's shadow layer; some things have none.
    void SetShadowCanvas(Pavo::DisplayObject& layer);
    bool IsIdle() const { return m_isIdle; }
    bool IsRangeControlled() const { return m_isRangeControlled; }
    /// Whether the box overlaps the rectangle; either may have a negative width or height.
    bool IsInRectangle(engine::Rect rectangle) const;
    std::string GetEffectName() const;

    const std::string& name() const { return m_name; }
    const std::string& nameCharacter() const { return m_nameCharacter; }
    const std::string& state() const { return m_state; }
    bool isFound() const { return m_isFound; }
    bool isCharacter() const { return m_isCharacter; }
    int hiddenTobbinIndex() const { return m_hiddenTobbinIndex; }
    engine::Rect box() const { return m_aabb; }
    engine::Ref<Pavo::DisplayObject> layer() const { return m_canvas; }
    engine::Ref<Pavo::SAnimation> clip() const;
    engine::Ref<Pavo::SAnimation> shadow() const;
    std::shared_ptr<Slot> slot() const { return m_slot; }
    void SetAutomaticReturn(bool automatic) { m_automaticReturn = automatic; }

    bool canInteract = true;

protected:
    void OnPointerClick(const engine::PointerEvent& event);
    void FindObject();
    void LaunchMiniGame(engine::Vec3 point);
    void PlaySounds(bool isHidden);
    void OnFindHiddenSymbol(engine::Vec3 point);
    void CreateFindEffect(engine::Vec3 point);
    bool IsMiniGame() const;
    int Country() const;

    engine::Ref<Pavo::DisplayObject> m_canvas;
    engine::Owned<Pavo::SCharacter> m_character;
    engine::Owned<Pavo::SAnimation> m_shadow;
    engine::Ref<HiddenWorld> m_world;
    std::shared_ptr<Slot> m_slot;
    std::string m_name;
    std::string m_nameCharacter;
    std::string m_state;
    engine::Color m_color;
    bool m_isFound = false;
    bool m_isIdle = false;
    bool m_isRangeControlled = true;
    bool m_isCharacter = false;
    bool m_isClicked = false;
    bool m_automaticReturn = true;
    bool m_inPreparation = false;
    int m_hiddenTobbinIndex = 0;
    int m_indexColor = -1;
    int m_country = 1;
    LayerPicture m_picture;
    engine::Rect m_aabb;
    engine::Vec3 m_tempPositionClick;
    float m_timeToReturn = 0;
};

/// An object of the preparation mini-game: a tap chooses it for the strip.
class HiddenActorPreparation final : public HiddenActor {
public:
    HiddenActorPreparation(HiddenWorld& world, const std::shared_ptr<Slot>& slot) : HiddenActor(world, slot) {
        m_inPreparation = true;
    }
};

/// A character of the checklist: its name is the character's and its action's, "tobbin_dance".
class HiddenActorCustom final : public HiddenActor {
public:
    HiddenActorCustom(HiddenWorld& world, const std::shared_ptr<Slot>& slot);

    void OnInit() override;
    void ApplyColor() override;
    void OnSuccessMiniGame() override;
};

}  // namespace TrvHidden

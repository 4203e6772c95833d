#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class TweenAnimation;
}  // namespace engine

namespace Playset {

class CycleSprites;
class FerritObject;
class ObjectAttachPoint;

enum class PieceStates { HIDING = 0, TRANSITIONING = 1, EXPOSED = 2 };

/// One platform of the stage: raised by its tween played forward, lowered by it played backwards. It keeps its
/// default props on its points.
class CenterPiece final : public engine::Component {
public:
    /// A point of the platform, and the prop that stands on it when nothing else does.
    struct DefaultCenterPieceItems {
        static void Describe(engine::Type<DefaultCenterPieceItems>& type);

        engine::Ref<ObjectAttachPoint> AttachPoint;
        engine::Ref<engine::SceneObject> DefaultProp;  ///< A template.
        bool IsCharacterAttachPoint = false;           ///< Found before the first frame.
    };

    static void Describe(engine::Type<CenterPiece>& type);

    /// Puts a fresh default prop on every empty point that is not a seat.
    void ResetValues();
    /// Lets go of the characters that sit on it.
    void PopCharacterOff();
    /// Raises (forward) or lowers the platform, then marks it exposed or hiding.
    engine::Routine RunTween(bool forward);

    engine::Ref<engine::TweenAnimation> TransitionTween;
    PieceStates ThisCenterPieceState = PieceStates::HIDING;
    engine::Ref<FerritObject> DoorUsedToOpen;  ///< None for the piece shown at first.
    std::vector<DefaultCenterPieceItems> m_listOfAttachPoints;

private:
    void OnStart() override;
    void Spawn(const DefaultCenterPieceItems& item);
};

/// The stage with doors around it: a tap on a door sinks the piece on stage and raises that door's piece; a tap on
/// the open door brings the first piece back. Doors ignore taps while a piece moves.
class DoorCenterPiece final : public engine::Component {
public:
    /// A door prop and the cycler of its pictures.
    struct Door {
        engine::Ref<FerritObject> ThisFerritObject;
        engine::Ref<CycleSprites> CycleSpritesComponent;

        void Transitioning() const;
        void EndTransition() const;
        void CloseDoor() const;
    };

    static void Describe(engine::Type<DoorCenterPiece>& type);

    /// Bound to each door's tap, with that door's piece. A piece that is not the station's is ignored.
    void TransitionState(engine::Ref<CenterPiece> targetCenterPiece);
    bool IsTransitioning() const;
    engine::Ref<CenterPiece> ExposedPiece() const { return m_exposedPiece; }

    engine::Ref<engine::AudioClip> m_platformLoweringClip;
    std::vector<engine::Ref<CenterPiece>> m_centerPieces;
    std::vector<engine::Ref<engine::SceneObject>> m_toggleOnOffDuringTransition;

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine Transition(engine::Ref<CenterPiece> pieceToExpose, engine::Ref<CenterPiece> pieceToHide);
    void FlipToggles();

    std::vector<Door> m_doorContents;
    engine::Ref<CenterPiece> m_exposedPiece;
    engine::Ref<CenterPiece> m_defaultPiece;
    engine::Ref<engine::AudioSource> m_thisAudioSource;
};

}  // namespace Playset

#pragma once

#include <optional>
#include <vector>

#include "games/lanedefence/heroes/CharacterLoadout.h"
#include "platform/core/Event.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerEvent.h"

namespace engine {
class Camera;
class Collider2D;
class Image;
class ParticleSystem;
}  // namespace engine

namespace Wobbletons {

class CharacterData;
class CharacterLoadoutData;
class UICharacterCard;
class UICharacterSelectProgress;

/// The selection screen: a tap on a hero's card puts it in the first free place of the team, a tap on a chosen card
/// takes it out again. The team is stored after every change and restored when the screen opens; its buttons show
/// only while the team is whole. A lock lets only one hero be chosen or taken out.
class CharacterSelection final : public engine::Component,
                                 public ICharacterListContainer,
                                 public ICharacterListUpdateHandler {
public:
    static void Describe(engine::Type<CharacterSelection>& type);

    bool SelectCharacter(engine::Ref<CharacterData> character);
    bool DeselectCharacter(engine::Ref<CharacterData> character);
    /// What a card calls when it is tapped while not chosen, and while chosen.
    void OnCharacterSelectedCallback(engine::Ref<CharacterData> character);
    void OnCharacterDeselectedCallback(engine::Ref<CharacterData> character);
    /// A hero carried onto a place of the team goes into that place: the hero that held it steps out, and a hero
    /// already in the team moves there. False when the place is not one of the team's, or a lesson's lock refuses.
    bool PlaceCharacter(engine::Ref<CharacterData> character, const UICharacterSelectProgress& place);
    /// The first place with no hero, or -1.
    int GetEmptySlot() const;
    /// The team anew: each place's hero, or none.
    CharacterTeam GetSelectedCharacters();
    /// Shows the buttons while the team is whole, and hides them otherwise.
    bool IsTeamComplete();
    void SetDefaultSelected(const CharacterTeam& selectedCharacters);
    void LockCharacterSelection(engine::Ref<CharacterData> character) { _characterLock = character; }
    void UnlockCharacter() { _characterLock = {}; }
    int selectedCount() const { return _selectedCount; }

    CharacterTeam GetCharacterList() const override { return _selectedCharacterList; }
    void AddCharacterListUpdateListener(CharacterListHandler listener) override;
    void RemoveCharacterListUpdateListener(CharacterListHandler listener) override;

    CharacterTeam _characterList;  ///< The heroes of the cards, in card order.
    std::vector<engine::Ref<engine::SceneObject>> _characterCardList;
    std::vector<engine::Ref<UICharacterSelectProgress>> _selectedCharacterCardList;  ///< The team's places.
    engine::Ref<engine::SceneObject> _buttonPlay;
    engine::Ref<engine::SceneObject> _buttonBack;
    engine::Event<const CharacterTeam&> EventCharacterListUpdated;  ///< The new team after each tap.
    OrvantEventCharacterData EventCharacterSelected;                ///< A hero chosen while the screen shows.
    engine::Event<> EventTeamComplete;
    engine::Event<UICharacterCard&> EventCharacterCardDragged;  ///< A card that a finger has begun to carry.

private:
    void OnStart() override;
    void MarkCards(const CharacterData& character, bool selected);
    void StoreAndTell();
    bool IsVisible() const;

    int _selectedCount = 0;
    engine::Ref<CharacterLoadoutData> _loadoutData;
    engine::Ref<CharacterData> _characterLock;
    CharacterTeam _selectedCharacterList;
    int _currentIndex = -1;
};

/// A hero's card on the selection screen. A tap chooses its hero, or, once chosen, takes it out; a finger that moves
/// off it carries it, as the drag ghost. A drop area is a place that the ghost may be let go over.
class UICharacterCard final : public engine::Component, public engine::PointerClickHandler, public engine::DragHandler {
public:
    using CharacterCallback = engine::Callback<engine::Ref<CharacterData>>;

    static void Describe(engine::Type<UICharacterCard>& type);

    void Initialize(CharacterCallback onCharacterSelectedCallback, CharacterCallback onCharacterDeselectedCallback);
    void SetCharacter(engine::Ref<CharacterData> character);
    void OnCharacterChange(engine::Ref<CharacterData> character);
    /// Lights the card up, playing its sparkle only where the card can be seen.
    void SelectedEffect(bool value);
    void SetSelected(bool value);
    bool isSelected() const { return _isSelected; }
    const engine::Ref<CharacterData>& character() const { return _character; }
    /// Where, in screen pixels, the finger that carries the card off pressed it.
    engine::Vec2 pressPosition() const { return _pressPosition; }
    void Hide();
    void Show();

    bool _isDropArea = false;
    engine::Ref<CharacterData> _character;
    engine::Ref<engine::Image> _characterPortrait;
    engine::Ref<engine::SceneObject> _vfxHighlight;  ///< Shown while chosen.
    engine::Ref<engine::SceneObject> _vfxSelect;     ///< Its particles play as the hero is chosen.

private:
    void OnCreate() override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent&) override {}

    bool _isSelected = false;
    engine::Vec2 _pressPosition;
    CharacterCallback _onCharacterDeselectedCallback;
    CharacterCallback _onCharacterSelectedCallback;
};

/// One place of the team, shown as a bar in its hero's colour.
class UICharacterSelectProgress final : public engine::Component {
public:
    static void Describe(engine::Type<UICharacterSelectProgress>& type);

    void Initialize();
    void SelectCharacter(engine::Ref<CharacterData> character);

    engine::Ref<CharacterData> selectedCharacter;  ///< None while the place is free.
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::SceneObject> _vfxOnSelect;
};

/// The drag ghost: a card of its own that follows the finger with the hero of the card being carried, and at the lift
/// puts that hero on the drop area under it. It lies out of sight between drags.
class UICurrentSelectedCharacter final : public engine::Component {
public:
    static void Describe(engine::Type<UICurrentSelectedCharacter>& type);

    void OnCharacterCardDragged(UICharacterCard& card);
    /// The drop.
    void SelectCharacter();
    bool isDragging() const { return _isDragging; }
    bool isDropReady() const { return _isDropReady; }

    bool _isMouseMode = false;
    engine::Ref<engine::Camera> _camera;  ///< Unset under an overlay canvas, whose units are the screen's pixels.
    engine::Ref<engine::ParticleSystem> _vfxActive;
    engine::Ref<engine::SceneObject> _vfxOnSelect;
    engine::Event<> EventSelect;

    static constexpr engine::Vec3 kRestingPlace{100, 100, 0};

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void Follow(engine::Vec2 screen);
    void LookForTheDropAreaUnderneath();
    void SetGhostPortrait(engine::Color color);

    bool _isTouchActive = false;
    bool _isDropReady = false;
    bool _isDragging = false;
    engine::Ref<CharacterSelection> _characterSelection;
    engine::Ref<UICharacterCard> _lastCardOnTop;
    engine::Ref<UICharacterCard> _selectedCard;
    bool _isInitialTouch = true;
    engine::Vec3 _touchDistance;
    /// Where the carried card was pressed: a drag is known only once the finger has moved off that point.
    std::optional<engine::Vec2> _pickedUpAt;
};

}  // namespace Wobbletons

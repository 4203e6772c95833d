/*
 * Lets the player put a team of heroes together by tapping cards or by carrying a card onto a
 * place, and keeps that team stored. CharacterSelection owns the rules: cards report taps to it
 * through callbacks, and it updates the hero's team index, the count, the marks on the cards and
 * the slot, then saves and announces the team. The slots' selectedCharacter is what the saved team
 * and the search for a free place are read from, so it must agree with each hero's teamIndex.
 * Dragging starts with an event from the card; a ghost card then follows the pointer, finds the
 * drop area beneath it and hands the hero back to the selection.
 */
#include "games/lanedefence/selection/CharacterSelection.h"

#include <algorithm>

#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/map/LevelMarker.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Wobbletons {
namespace {

// What stands in a scene that can be seen: a fully opaque group, or the map itself.
bool CanBeSeen(const engine::Component& widget) {
    // Needs an opacity of exactly 1, so a group halfway through a fade, at 0.5 say, counts as
    // unseen and its effects don't play.
    return engine::CanvasGroup::EffectOn(widget.object()).alpha == 1 || widget.GetComponent<LevelSelectController>();
}

void PlayParticles(const engine::Ref<engine::SceneObject>& holder, bool play) {
    if (!holder) return;
    // Inactive children are searched too, so an effect can be found while its object is switched
    // off.
    const engine::Ref<engine::ParticleSystem> particles =
        holder->GetComponentInChildren<engine::ParticleSystem>(engine::Inactive::Include);
    if (!particles) return;
    if (play)
        particles->Play();
    else
        particles->Stop();
}

}  // namespace

void CharacterSelection::Describe(engine::Type<CharacterSelection>& type) {
    type.Field("_characterList", &CharacterSelection::_characterList)
        .Field("_characterCardList", &CharacterSelection::_characterCardList)
        .Field("_selectedCharacterCardList", &CharacterSelection::_selectedCharacterCardList)
        .Field("_buttonPlay", &CharacterSelection::_buttonPlay)
        .Field("_buttonBack", &CharacterSelection::_buttonBack)
        .Field("EventCharacterSelected", &CharacterSelection::EventCharacterSelected)
        .Field("EventTeamComplete", &CharacterSelection::EventTeamComplete)
        .Field("EventCharacterCardDragged", &CharacterSelection::EventCharacterCardDragged)
        .Method("LockCharacterSelection", &CharacterSelection::LockCharacterSelection)
        .Method("UnlockCharacter", &CharacterSelection::UnlockCharacter);
}

void CharacterSelection::OnStart() {
    _selectedCount = 0;
    _characterLock = {};
    // The slots are emptied before anything is selected, because the free place is found by
    // looking for a slot without a hero.
    for (const engine::Ref<UICharacterSelectProgress>& slot : _selectedCharacterCardList)
        if (slot) slot->Initialize();
    for (std::size_t index = 0; index < _characterCardList.size(); ++index) {
        const engine::Ref<UICharacterCard> card = _characterCardList[index]
                                                      ? _characterCardList[index]->GetComponent<UICharacterCard>()
                                                      : engine::Ref<UICharacterCard>();
        if (!card) continue;
        // The hero is set before the callbacks are handed over: SetCharacter on a card that
        // already has its callback would select the hero. Cards beyond the end of the hero list
        // are given no hero.
        card->SetCharacter(index < _characterList.size() ? _characterList[index] : engine::Ref<CharacterData>());
        card->Initialize({this, &CharacterSelection::OnCharacterSelectedCallback},
                         {this, &CharacterSelection::OnCharacterDeselectedCallback});
    }
    _loadoutData = GetComponent<CharacterLoadoutData>();
    // The loadout is given the hero list before it is asked whether it has a stored team and to
    // load it.
    if (_loadoutData) _loadoutData->Initialize(_characterList);
    const bool stored = _loadoutData && !_loadoutData->isFirstTime();
    _selectedCharacterList = stored ? _loadoutData->LoadTeam() : CharacterTeam{};
    for (const engine::Ref<CharacterData>& hero : _characterList) {
        if (!hero) continue;
        hero->isAlive = true;
        // Clears places left on the hero data. This has to come before the stored team is put in,
        // or it would wipe the indexes that SelectCharacter has just assigned.
        hero->teamIndex = -1;
    }
    if (stored) SetDefaultSelected(_selectedCharacterList);
    // Called for its effect on the play and back buttons, which must be set even when no team was
    // stored.
    IsTeamComplete();
}

void CharacterSelection::SetDefaultSelected(const CharacterTeam& selectedCharacters) {
    const std::size_t count = std::min(selectedCharacters.size(), _selectedCharacterCardList.size());
    for (std::size_t index = 0; index < count; ++index) {
        // The hero is selected before its slot is filled, since SelectCharacter takes the first
        // free slot as the hero's index. In a team without gaps the first hero gets 0, slot 0
        // fills, and the next hero gets 1. Nothing is saved or announced as a list update here, as
        // the team comes from the store.
        SelectCharacter(selectedCharacters[index]);
        if (_selectedCharacterCardList[index])
            _selectedCharacterCardList[index]->SelectCharacter(selectedCharacters[index]);
    }
}

bool CharacterSelection::SelectCharacter(engine::Ref<CharacterData> character) {
    // While a lock is set, only the locked hero may be chosen; the same test guards taking a hero
    // out.
    if (!character || (_characterLock && character != _characterLock)) return false;
    MarkCards(*character, true);
    // This only reserves the index, which is -1 when no slot is free. Putting the hero into the
    // slot and saving the team are left to the callers.
    character->teamIndex = GetEmptySlot();
    ++_selectedCount;
    // Not raised while the selection is fully transparent, as when a stored team is restored
    // behind another screen.
    if (IsVisible()) EventCharacterSelected.Raise(*character);
    if (IsTeamComplete()) EventTeamComplete.Raise();
    return true;
}

bool CharacterSelection::DeselectCharacter(engine::Ref<CharacterData> character) {
    if (!character || (_characterLock && character != _characterLock)) return false;
    MarkCards(*character, false);
    // The old index is lost here, so a caller that has to empty the slot must read it beforehand.
    character->teamIndex = -1;
    --_selectedCount;
    IsTeamComplete();
    return true;
}

void CharacterSelection::OnCharacterSelectedCallback(engine::Ref<CharacterData> character) {
    // The free slot is checked first, so that with a full team a tap changes nothing: no card is
    // marked and the count stays.
    if (GetEmptySlot() == -1 || !SelectCharacter(character)) return;
    if (character->teamIndex == -1) return;
    if (const engine::Ref<UICharacterSelectProgress>& slot = _selectedCharacterCardList.at(character->teamIndex))
        slot->SelectCharacter(character);
    StoreAndTell();
}

void CharacterSelection::OnCharacterDeselectedCallback(engine::Ref<CharacterData> character) {
    if (!character) return;
    // Kept before DeselectCharacter resets it to -1, because the slot to empty is found by it. An
    // index of -1 means the hero isn't in the team, and stopping there keeps the count from
    // dropping for a hero who was never counted.
    _currentIndex = character->teamIndex;
    if (_currentIndex == -1 || !DeselectCharacter(character)) return;
    if (_currentIndex >= 0 && _currentIndex < static_cast<int>(_selectedCharacterCardList.size()) &&
        _selectedCharacterCardList[_currentIndex])
        _selectedCharacterCardList[_currentIndex]->SelectCharacter({});
    StoreAndTell();
}

bool CharacterSelection::PlaceCharacter(engine::Ref<CharacterData> character, const UICharacterSelectProgress& place) {
    const auto found =
        std::ranges::find_if(_selectedCharacterCardList, [&place](const auto& slot) { return slot.Get() == &place; });
    // A place that isn't one of this selection's slots is refused, as its position could not serve
    // as a team index.
    if (!character || found == _selectedCharacterCardList.end()) return false;
    if (place.selectedCharacter == character) return true;
    // Tested before anyone is moved, so a hero barred by the lock leaves the team as it was.
    if (_characterLock && character != _characterLock) return false;
    // A hero already in the team leaves the old slot first. With A, B and C in three slots,
    // placing C on A empties slots 2 and 0, and the result is C, B and an empty slot: A leaves the
    // team and doesn't change places with C. Each removal also saves and announces the team, so
    // listeners may hear of the steps in between.
    if (character->teamIndex != -1) OnCharacterDeselectedCallback(character);
    if (const engine::Ref<CharacterData> leaving = place.selectedCharacter) OnCharacterDeselectedCallback(leaving);
    // The place can still be occupied if the lock kept its hero from leaving; then the newcomer is
    // not selected.
    if (place.selectedCharacter || !SelectCharacter(character)) return false;
    // Replaces the index SelectCharacter chose. With slots 0 and 2 free and the hero dropped on
    // slot 2, it would have said 0.
    character->teamIndex = static_cast<int>(found - _selectedCharacterCardList.begin());
    (*found)->SelectCharacter(character);
    StoreAndTell();
    return true;
}

void CharacterSelection::StoreAndTell() {
    const CharacterTeam team = GetSelectedCharacters();
    // Saved before the event is raised, so a listener that reads the stored team finds the new
    // one.
    if (_loadoutData) _loadoutData->SaveTeam(team);
    EventCharacterListUpdated.Raise(team);
}

int CharacterSelection::GetEmptySlot() const {
    // Searches from the first slot on, so a gap in the middle is filled before later ones. Missing
    // slot objects are passed over and never offered as free.
    for (std::size_t slot = 0; slot < _selectedCharacterCardList.size(); ++slot)
        if (_selectedCharacterCardList[slot] && !_selectedCharacterCardList[slot]->selectedCharacter)
            return static_cast<int>(slot);
    return -1;
}

CharacterTeam CharacterSelection::GetSelectedCharacters() {
    // Rebuilt from the slots, with an empty entry for each slot without a hero, so positions
    // survive saving: A, nothing, C stays three entries long.
    _selectedCharacterList.clear();
    for (const engine::Ref<UICharacterSelectProgress>& slot : _selectedCharacterCardList)
        _selectedCharacterList.push_back(slot ? slot->selectedCharacter : engine::Ref<CharacterData>());
    return _selectedCharacterList;
}

bool CharacterSelection::IsTeamComplete() {
    // Not a plain query: each call also switches both buttons, which is why it is called after a
    // hero is taken out even though the answer is ignored.
    const bool complete = _selectedCount >= kTeamSize;
    if (_buttonPlay) _buttonPlay->SetActive(complete);
    if (_buttonBack) _buttonBack->SetActive(complete);
    return complete;
}

void CharacterSelection::AddCharacterListUpdateListener(CharacterListHandler listener) {
    EventCharacterListUpdated.Add(std::move(listener));
}

void CharacterSelection::RemoveCharacterListUpdateListener(CharacterListHandler listener) {
    EventCharacterListUpdated.Remove(listener);
}

void CharacterSelection::MarkCards(const CharacterData& character, bool selected) {
    for (const engine::Ref<engine::SceneObject>& object : _characterCardList) {
        const engine::Ref<UICharacterCard> card = object ? object->GetComponent<UICharacterCard>() : nullptr;
        // Heroes are compared by object, and the loop doesn't stop at the first match, so every
        // card showing the hero changes together.
        if (card && card->character().Get() == &character) card->SetSelected(selected);
    }
}

// Looser than CanBeSeen: a partly faded selection still counts as visible.
bool CharacterSelection::IsVisible() const { return engine::CanvasGroup::EffectOn(object()).alpha > 0; }

void UICharacterCard::Describe(engine::Type<UICharacterCard>& type) {
    type.Field("_isDropArea", &UICharacterCard::_isDropArea)
        .Field("_character", &UICharacterCard::_character)
        .Field("_characterPortrait", &UICharacterCard::_characterPortrait)
        .Field("_vfxHighlight", &UICharacterCard::_vfxHighlight)
        .Field("_vfxSelect", &UICharacterCard::_vfxSelect)
        .Method("Hide", &UICharacterCard::Hide)
        .Method("Show", &UICharacterCard::Show);
}

void UICharacterCard::OnCreate() {
    if (!_vfxHighlight) return;
    if (const engine::Ref<engine::ParticleSystem> particles = _vfxHighlight->GetComponent<engine::ParticleSystem>())
        particles->Stop();
}

void UICharacterCard::Initialize(CharacterCallback onCharacterSelectedCallback,
                                 CharacterCallback onCharacterDeselectedCallback) {
    // Forgets an earlier selection and turns the highlight off before the new callbacks are taken,
    // so a card starts unmarked whatever it showed before.
    _isSelected = false;
    if (_vfxHighlight) _vfxHighlight->SetActive(false);
    _onCharacterSelectedCallback = std::move(onCharacterSelectedCallback);
    _onCharacterDeselectedCallback = std::move(onCharacterDeselectedCallback);
}

void UICharacterCard::SetCharacter(engine::Ref<CharacterData> character) {
    _character = character;
    // More than a setter: on a card that has its callback, a new hero is also offered to the
    // selection. A card without one just keeps the hero.
    if (_onCharacterSelectedCallback) _onCharacterSelectedCallback(character);
}

void UICharacterCard::OnCharacterChange(engine::Ref<CharacterData> character) {
    if (_onCharacterSelectedCallback) _onCharacterSelectedCallback(character);
}

void UICharacterCard::SetSelected(bool value) {
    _isSelected = value;
    SelectedEffect(value);
}

void UICharacterCard::SelectedEffect(bool value) {
    if (!value) {
        // The select effect and the highlight have separate holders, so both have to be turned
        // off.
        PlayParticles(_vfxSelect, false);
        if (_vfxHighlight) _vfxHighlight->SetActive(false);
        return;
    }
    if (_vfxHighlight) _vfxHighlight->SetActive(true);
    // The highlight above is switched on even when unseen, so the card looks right once its screen
    // appears; the particle burst is played only if someone can see it.
    if (CanBeSeen(*this)) PlayParticles(_vfxSelect, true);
}

void UICharacterCard::Hide() {
    if (_characterPortrait) _characterPortrait->color = engine::Color{0, 0, 0, 0};
}

void UICharacterCard::Show() {
    if (_characterPortrait) _characterPortrait->color = engine::Color::White;
}

// The selection's own select call lights the card up; here only the flag follows.
void UICharacterCard::OnPointerClick(const engine::PointerEvent&) {
    if (_onCharacterSelectedCallback && !_isSelected) {
        _onCharacterSelectedCallback(_character);
        // The index tells whether the choice was accepted. With a full team it stays -1, the flag
        // stays down and the next tap tries again.
        if (_character && _character->teamIndex != -1) _isSelected = true;
        return;
    }
    if (_isSelected && _onCharacterDeselectedCallback) {
        _isSelected = false;
        _onCharacterDeselectedCallback(_character);
    }
}

// Only a card of a hero may be carried; the places it may be dropped on stay where they are.
void UICharacterCard::OnBeginDrag(const engine::PointerEvent& event) {
    if (_isDropArea || !_character) return;
    // Kept because a drag is recognised only after the pointer has moved; the carry measures its
    // grip from where the press began.
    _pressPosition = event.pressPosition;
    if (const engine::Ref<CharacterSelection> selection = engine::FindComponent<CharacterSelection>())
        selection->EventCharacterCardDragged.Raise(*this);
}

void UICurrentSelectedCharacter::Describe(engine::Type<UICurrentSelectedCharacter>& type) {
    type.Field("_isMouseMode", &UICurrentSelectedCharacter::_isMouseMode)
        .Field("_camera", &UICurrentSelectedCharacter::_camera)
        .Field("_vfxActive", &UICurrentSelectedCharacter::_vfxActive)
        .Field("_vfxOnSelect", &UICurrentSelectedCharacter::_vfxOnSelect)
        .Field("EventSelect", &UICurrentSelectedCharacter::EventSelect)
        .Method("SelectCharacter", &UICurrentSelectedCharacter::SelectCharacter);
}

// The platform is a phone: the finger leads, and the mouse only stands in for it.
void UICurrentSelectedCharacter::OnCreate() {
    _characterSelection = engine::FindComponent<CharacterSelection>();
    // Carries are announced on the selection, so a ghost that finds none when it is made is never
    // told of one.
    if (_characterSelection)
        _characterSelection->EventCharacterCardDragged.Add(this, &UICurrentSelectedCharacter::OnCharacterCardDragged);
}

void UICurrentSelectedCharacter::OnDestroy() {
    if (_characterSelection)
        _characterSelection->EventCharacterCardDragged.Remove(this,
                                                              &UICurrentSelectedCharacter::OnCharacterCardDragged);
}

void UICurrentSelectedCharacter::SetGhostPortrait(engine::Color color) {
    const engine::Ref<UICharacterCard> ghost = GetComponent<UICharacterCard>();
    if (ghost && ghost->_characterPortrait) ghost->_characterPortrait->color = color;
}

void UICurrentSelectedCharacter::OnCharacterCardDragged(UICharacterCard& card) {
    _isDragging = true;
    _selectedCard = card;
    if (_vfxActive) _vfxActive->Play();
    // Makes the next Follow measure the grip anew for this carry.
    _isInitialTouch = true;
    _pickedUpAt = card.pressPosition();
    if (const engine::Ref<UICharacterCard> ghost = GetComponent<UICharacterCard>()) {
        // The ghost takes over the hero, and the drop later reads it from the ghost instead of
        // from the card.
        ghost->SetCharacter(card.character());
        // The ghost wears the carried card's picture.
        if (ghost->_characterPortrait && card._characterPortrait)
            ghost->_characterPortrait->sprite = card._characterPortrait->sprite;
    }
    // Undoes the transparent colour in which the last drop left the ghost.
    SetGhostPortrait(engine::Color::White);
}

void UICurrentSelectedCharacter::OnUpdate() {
    if (!_isDragging) return;
    if (_isMouseMode) {
        // The ghost is moved before the release is tested, so the drop is judged where the button
        // was let go.
        Follow(engine::Input::MousePosition());
        if (engine::Input::MouseUp(0)) {
            SelectCharacter();
            _isInitialTouch = true;
        }
        return;
    }
    if (engine::Input::TouchCount() > 0) {
        _isTouchActive = true;
        Follow(engine::Input::GetTouch(0).position);
        return;
    }
    // A touch has no release call here: the drop happens in the first frame without a finger after
    // one with a finger. Until a touch has been seen, nothing is dropped.
    if (_isTouchActive) SelectCharacter();
    _isInitialTouch = true;
    _isTouchActive = false;
}

// The card stays under the finger where it was picked up: where it was pressed, however far the finger has gone
// by the first frame of the carry.
void UICurrentSelectedCharacter::Follow(engine::Vec2 screen) {
    constexpr float kDepth = 10;
    const auto world = [&](engine::Vec2 point) {
        return _camera ? _camera->ScreenToWorldPoint({point.x, point.y, kDepth}) : engine::Vec3{point.x, point.y, 0};
    };
    // Runs once per carry, since the exchange clears the flag. For a card at x 5 pressed at x 4
    // the distance is 1, so a finger at x 9 puts the ghost at x 10. Measured from the current
    // finger instead of the press, the ghost would lag by whatever the finger had already moved.
    // If no press position is left, the current one is used.
    if (std::exchange(_isInitialTouch, false) && _selectedCard)
        _touchDistance = _selectedCard->transform().position() - world(std::exchange(_pickedUpAt, {}).value_or(screen));
    transform().SetPosition(world(screen) + _touchDistance);
}

void UICurrentSelectedCharacter::OnTriggerEnter2D(engine::Collider2D& other) { OnTriggerStay2D(other); }

void UICurrentSelectedCharacter::OnTriggerStay2D(engine::Collider2D& other) {
    const engine::Ref<UICharacterCard> card = other.object().GetComponent<UICharacterCard>();
    // Other cards overlapped on the way are ignored, so they don't displace the last drop area.
    if (!card || !card->_isDropArea) return;
    _isDropReady = true;
    _lastCardOnTop = card;
}

// Only the readiness goes; _lastCardOnTop keeps its value, so the two must be read together. If
// another area is still overlapped, its next stay call sets the flag again.
void UICurrentSelectedCharacter::OnTriggerExit2D(engine::Collider2D&) { _isDropReady = false; }

// The trigger hears of what it overlaps only with the physics steps, which a quick carry's last moves may outrun,
// so the drop asks what lies under the ghost where it is let go, the nearest drop area if it spans two.
void UICurrentSelectedCharacter::LookForTheDropAreaUnderneath() {
    const engine::Ref<engine::Collider2D> own = GetComponent<engine::Collider2D>();
    // Without a collider of its own the ghost can't be measured, and what the trigger calls last
    // reported stands.
    if (!own) return;
    const engine::Bounds box = own->bounds();
    const engine::Vec2 middle = box.center.xy();
    float nearest = engine::Math::kInfinity;
    // From here the overlap test alone decides, and a leftover from the trigger calls can't count
    // as a hit.
    _isDropReady = false;
    for (const engine::Ref<engine::Collider2D>& other : engine::Physics2D::OverlapBox(middle, box.size.xy())) {
        if (!other || other == own) continue;
        const engine::Ref<UICharacterCard> card = other->object().GetComponent<UICharacterCard>();
        const float distance = engine::Distance(other->bounds().center.xy(), middle);
        // Distance is measured between the centres. Of two areas 3 and 1 away, the second wins
        // whichever is found first; at equal distances the one found first stays.
        if (!card || !card->_isDropArea || distance >= nearest) continue;
        nearest = distance;
        _isDropReady = true;
        _lastCardOnTop = card;
    }
}

void UICurrentSelectedCharacter::SelectCharacter() {
    // Ends the carry first, so OnUpdate stops moving the ghost from the next frame on.
    _isDragging = false;
    LookForTheDropAreaUnderneath();
    const engine::Ref<UICharacterCard> ghost = GetComponent<UICharacterCard>();
    const engine::Ref<CharacterData> carried = ghost ? ghost->character() : engine::Ref<CharacterData>();
    // Null when nothing lies beneath, and also when the drop area isn't a place of the team; the
    // latter goes on to the second branch.
    const engine::Ref<UICharacterSelectProgress> place =
        _lastCardOnTop && _isDropReady ? _lastCardOnTop->GetComponent<UICharacterSelectProgress>() : nullptr;
    // Only a card from the list goes straight into a place. A carried drop area takes the other
    // branch, where it swaps.
    if (place && _selectedCard && !_selectedCard->_isDropArea && _characterSelection) {
        // Let go over a place of the team, the hero goes into that very place.
        _lastCardOnTop->SetCharacter(carried);
        // PlaceCharacter removes the hero who stood there and saves the team. Its answer isn't
        // used, so the effect below plays even if the placement was refused.
        _characterSelection->PlaceCharacter(carried, *place);
        if (_vfxOnSelect) engine::Clone(*_vfxOnSelect, _lastCardOnTop->transform());
    } else if (_lastCardOnTop && _isDropReady) {
        // A carried drop area swaps heroes with the one under it.
        if (_selectedCard && _selectedCard->_isDropArea) _selectedCard->SetCharacter(_lastCardOnTop->character());
        // A hero is taken out and put in as a tap does, so that its place and the stored team follow.
        if (_lastCardOnTop->character() && _selectedCard && !_selectedCard->_isDropArea && _characterSelection)
            _characterSelection->OnCharacterDeselectedCallback(_lastCardOnTop->character());
        // Has to follow the steps above, which still need the area's old hero: one hands it to the
        // carried area, the other takes it out of the team.
        _lastCardOnTop->SetCharacter(carried);
        if (_characterSelection) _characterSelection->OnCharacterSelectedCallback(carried);
        if (_vfxOnSelect) engine::Clone(*_vfxOnSelect, _lastCardOnTop->transform());
    }
    // Reached after each drop, including one over nothing: the ghost returns to its resting place,
    // turns transparent, and EventSelect is raised all the same.
    transform().SetPosition(kRestingPlace);
    SetGhostPortrait(engine::Color{0, 0, 0, 0});
    EventSelect.Raise();
}

void UICharacterSelectProgress::Describe(engine::Type<UICharacterSelectProgress>& type) {
    type.Field("_progressBar", &UICharacterSelectProgress::_progressBar)
        .Field("_vfxOnSelect", &UICharacterSelectProgress::_vfxOnSelect);
}

// Choosing nobody empties the slot and switches its bar off.
void UICharacterSelectProgress::Initialize() { SelectCharacter({}); }

void UICharacterSelectProgress::SelectCharacter(engine::Ref<CharacterData> character) {
    // The bar must be set for a slot to work: without it the call ends before selectedCharacter is
    // changed.
    if (!_progressBar) return;
    if (!character) {
        // An empty reference is the way to clear a slot; from here on GetEmptySlot finds it free.
        selectedCharacter = {};
        _progressBar->SetEnabled(false);
        return;
    }
    _progressBar->SetEnabled(true);
    _progressBar->color = character->_characterColor;
    selectedCharacter = character;
    // Played only where it can be seen, so restoring a stored team behind a hidden screen sets the
    // colours without the burst.
    if (_vfxOnSelect && CanBeSeen(*this)) PlayParticles(_vfxOnSelect, true);
}

}  // namespace Wobbletons

/*
 * Draws the stage's track into the slot images and carries out edits on it. SetSceneTrack has to
 * run first: it points both currenttrack and AllCharactersTrack at the stage's track, and editing,
 * checking and playing go through those references. A slot's edit arrives through
 * TrackSquenceUpdater and is drawn at once. Bulk edits end in ReloadTrack, because the slots keep
 * their own copy of their dance.
 */
#include "games/dance/track/DanceTrackView.h"

#include <algorithm>

#include "games/dance/audio/AudioController.h"
#include "games/dance/characters/CharacterController.h"
#include "games/dance/events/EventManager.h"
#include "games/dance/stages/StageController.h"
#include "games/dance/track/DanceController.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"

namespace Tressol::Nivra::DanceTracks {
namespace {
// Stages count from 0, so this covers 0 to 5.
constexpr int ONBOARDINGSTAGENUM = 6;
}

// Writing the HighlightBlocks property goes through SetHighlightBlocks and redraws; writing the
// highlightBlocks field only stores the flag.
void DanceTrackView::Describe(engine::Type<DanceTrackView>& type) {
    type.Field("currenttrack", &DanceTrackView::currenttrack)
        .Field("AllCharactersTrack", &DanceTrackView::AllCharactersTrack)
        .Field("highlightBlocks", &DanceTrackView::highlightBlocks)
        .DerivedProperty("HighlightBlocks", &DanceTrackView::HighlightBlocks, &DanceTrackView::SetHighlightBlocks)
        .Field("highlightedDanceBlockSprite", &DanceTrackView::highlightedDanceBlockSprite)
        .Field("stageIndex", &DanceTrackView::stageIndex)
        .Alias("StageIndex", "stageIndex")
        .Field("PlayPrompts", &DanceTrackView::PlayPrompts)
        .Field("AutoFillPrompts", &DanceTrackView::AutoFillPrompts)
        .Field("TrackFilledPrompts", &DanceTrackView::TrackFilledPrompts)
        .Field("danceController", &DanceTrackView::danceController)
        .Field("characterController", &DanceTrackView::characterController)
        .Field("audioPrompts", &DanceTrackView::audioPrompts)
        .Field("gameData", &DanceTrackView::gameData)
        .Field("stageController", &DanceTrackView::stageController)
        .Method("ViewCurrentTrack", &DanceTrackView::ViewCurrentTrack)
        .Method("SetSceneTrack", &DanceTrackView::SetSceneTrack)
        .Method("SetCurrentTrack", &DanceTrackView::SetCurrentTrack)
        .Method("AutoPopulate", &DanceTrackView::AutoPopulate)
        .Method("AutoCleanOnBoarding", &DanceTrackView::AutoCleanOnBoarding)
        .Method("PlayTrackNow", &DanceTrackView::PlayTrackNow);
}

void DanceTrackView::ViewCurrentTrack(const DanceTrack& track) {
    for (std::size_t slot = 0; slot < track.dances.size(); ++slot) {
        const int dance = track.dances[slot];
        // With the flag on, dances 0 and 3 give the highlighted sprite and the picture of 3; with
        // it off, 0 gets its own picture.
        const bool invites = highlightBlocks && dance == kEmptySlot;
        gameData->trackimages.at(slot)->sprite = invites ? highlightedDanceBlockSprite : gameData->PictureOf(dance);
    }
}

void DanceTrackView::SetSceneTrack() {
    currenttrack = AllCharactersTrack = gameData->TrackOf(stageIndex);
    ViewCurrentTrack(*currenttrack);
}

void DanceTrackView::SetCurrentTrack(int character) {
    if (character != static_cast<int>(Characters::CurrentCharacters::All)) return;
    currenttrack = AllCharactersTrack;
    ViewCurrentTrack(*currenttrack);
}

void DanceTrackView::ReloadTrack() {
    stageController->SetDanceAnimations();
    SetSceneTrack();
}

void DanceTrackView::SetHighlightBlocks(bool on) {
    highlightBlocks = on;
    // Before the first SetSceneTrack there is nothing to draw; the flag is kept for that first
    // drawing.
    if (currenttrack) ViewCurrentTrack(*currenttrack);
}

void DanceTrackView::TrackSquenceUpdater(int slot, int dance) {
    currenttrack->dances.at(slot) = dance;
    ViewCurrentTrack(*currenttrack);
}

// A 0 anywhere means unfilled: 2, 0, 5 gives false. A track with no slots at all counts as filled.
bool DanceTrackView::CheckTrackFilled() const { return std::ranges::count(currenttrack->dances, kEmptySlot) == 0; }

void DanceTrackView::AutoPopulate() {
    const std::vector<int>& choices = gameData->danceNumbersPerLocation.at(stageIndex).dances;
    // Overwrites in place, so the track keeps its length; each slot is picked separately, and
    // dances may repeat.
    for (int& dance : currenttrack->dances) dance = engine::Random::Pick(choices);
    ReloadTrack();
    EventManager::TriggerEvent(Events::kAutoPopulate);
}

void DanceTrackView::AutoCleanOnBoarding() {
    // Fills with 0 instead of clearing, since the slots index the track by number and at() would
    // throw on a shortened one.
    for (int stage = 0; stage < ONBOARDINGSTAGENUM; ++stage)
        std::ranges::fill(gameData->TrackOf(stage).dances, kEmptySlot);
    ReloadTrack();
}

void DanceTrackView::PlayTrackNow() {
    Audio::AudioController::Instance()->SwitchStageAudio(gameData->music.at(stageIndex));
    characterController->SetPlayTrack(*AllCharactersTrack);
    audioPrompts->PlayAudioPrompt(*PlayPrompts);
    // The event comes last, when music, characters and prompt have already been told to start.
    EventManager::TriggerEvent(Events::kPlayTrack);
}

}  // namespace Tressol::Nivra::DanceTracks

/*
 * Runs the selfie overlay from one update loop, with tweens and a routine for whatever takes time.
 * While the photo window is closed, a frame places the heroes from carouselIndex, reads the touch,
 * and counts down to the next sense glow and the next spoken reminder. The opening roll, swipes
 * and buttons all end in SelectCharacter, which sets curActiveCharacter and tweens carouselIndex.
 * The hasTapped flags tell Remind what to leave out. OnStart has to fetch the audio player first,
 * because its later steps play sound through it.
 */
#include "games/herosar/selfie/CharacterSelectOverlayControl.h"

#include <algorithm>
#include <cmath>

#include "games/herosar/audio/AudioListFaceTracking.h"
#include "games/herosar/session/Lists.h"
#include "games/herosar/session/SessionDataStorage.h"
#include "games/herosar/session/SharedUtilities.h"
#include "games/herosar/session/StringConst.h"
#include "games/herosar/widgets/ButtonDefaultAnim.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Math.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr float kCarouselSpacing = 1024;
constexpr float kCarouselReach = 1.5f;  ///< In spacings: a figure further out goes round to the other side.
constexpr float kIntroDelay = 1;
constexpr float kSlideSeconds = 0.5f;
// The opening roll starts at this carousel index and runs down to the drawn hero's.
constexpr float kRollFrom = 18;
constexpr float kRollSeconds = 6;
constexpr float kTapReach = 0.1f;  ///< Of the viewport.
// Counted from the start of a glow, so the glow's own seconds are part of it.
constexpr float kTimeBetweenSense = 18;
constexpr float kSenseSeconds = 3;
constexpr float kSenseFadeSeconds = 0.33f;
constexpr float kTimeBetweenReminders = 10;
constexpr int kReminderPulses = 3;
}  // namespace

void CharacterDefinition::Describe(Type<CharacterDefinition>& type) {
    type.Field("skeel", &CharacterDefinition::skeel)
        .Field("uiButton", &CharacterDefinition::uiButton)
        .Field("character", &CharacterDefinition::character);
}

void CharacterSelectOverlayControl::Describe(Type<CharacterSelectOverlayControl>& type) {
    using Self = CharacterSelectOverlayControl;
    // SelectCharacter is bound through a lambda that passes just the index, so wasAutomated keeps
    // its default and the choice counts as the player's own.
    type.Field("audioPlayerPrefab", &Self::audioPlayerPrefab)
        .Field("storagePrefab", &Self::storagePrefab)
        .Field("audioList", &Self::audioList)
        .Field("overlayContainer", &Self::overlayContainer)
        .Field("stickerPrefab", &Self::stickerPrefab)
        .Field("stickerImages", &Self::stickerImages)
        .Field("characters", &Self::characters)
        .Field("charactersCarousel", &Self::charactersCarousel)
        .Field("maskUIHighlight", &Self::maskUIHighlight)
        .Field("characterButtons", &Self::characterButtons)
        .Field("robotButton", &Self::robotButton)
        .Field("villainButton", &Self::villainButton)
        .Field("cameraButton", &Self::cameraButton)
        .Field("acceptWindow", &Self::acceptWindow)
        .Field("robot", &Self::robot)
        .Field("robotLeftHandSpots", &Self::robotLeftHandSpots)
        .Field("robotRightHandSpots", &Self::robotRightHandSpots)
        .Field("robotLeftExitSpot", &Self::robotLeftExitSpot)
        .Field("robotRightExitSpot", &Self::robotRightExitSpot)
        .Field("robotIn", &Self::robotIn)
        .Field("robotSpot", &Self::robotSpot)
        .Field("robotOut", &Self::robotOut)
        .Field("villains", &Self::villains)
        .Field("villainSpots", &Self::villainSpots)
        .Field("villainMoveTime", &Self::villainMoveTime)
        .Field("villainPopTime", &Self::villainPopTime)
        .Method("ToggleVillain", &Self::ToggleVillain)
        .Method("ToggleRobot", &Self::ToggleRobot)
        .Method("HitVillain", &Self::HitVillain)
        .Method("HitRobot", &Self::HitRobot)
        .Method("SetPhotoTapped", &Self::SetPhotoTapped)
        .Method("DoSense", &Self::DoSense)
        .Method("SelectCharacter", [](Self& self, int which) { self.SelectCharacter(which); });
}

void CharacterSelectOverlayControl::OnStart() {
    audioPlayer = AudioPlayer::GetSceneAudioPlayer(audioPlayerPrefab);
    sidekick.Start();
    parade.Start();
    audioPlayer->PlayMusic(audioList->backgroundMusic);
    timeToReminder = kTimeBetweenReminders;
    SharedUtilities::DoAnalytics(StringConst::Analytics::CatMode, StringConst::Analytics::ModeFace);
    audioPlayer->DelayPlayVO(audioList->introVO, kIntroDelay);
    for (const Ref<Image>& glow : SenseGlows()) {
        glow->object().SetActive(false);
        glow->color = Color::White.WithAlpha(0);
    }
    // If the drawn hero is not in the list, there is no roll, and no hero is active until one is
    // chosen.
    const auto drawn = std::ranges::find(characters, GetRandomSkeel(), &CharacterDefinition::skeel);
    if (drawn != characters.end()) RollCarouselTo(static_cast<int>(drawn - characters.begin()));
}

void CharacterSelectOverlayControl::OnUpdate() {
    if (IsPhotoWindowOpen()) {
        // A press that opened the window, or one made on the window's buttons, is no tap of the overlay's.
        tapStartPos.reset();
        // This runs on each frame with the window open, so opening it by any route ends the photo
        // reminder. The return also holds back the layout, the touch and both countdowns.
        return SetPhotoTapped();
    }
    LayOutCarousel();
    FollowTouch();
    if (parade.IsOn()) {
        parade.Roam();
        timeToNextSense -= Time::Delta();
        // While a voice line plays, the countdown runs on below zero, so the glow comes on the
        // first frame after the line.
        if (timeToNextSense <= 0 && !audioPlayer->IsVOPlaying()) DoSense();
    }
    UpdateReminders();
}

// Draws the hero for the opening roll and stores the draw in the session, so that the next draw
// can avoid it.
SkeelPick CharacterSelectOverlayControl::GetRandomSkeel() {
    Ref<SessionDataStorage> session = SessionDataStorage::GetSessionStorage();
    SkeelPick drawn = SkeelPick::NONE;
    if (session) {
        std::vector candidates{SkeelPick::KESTRO, SkeelPick::WYNDE, SkeelPick::RUVIK};
        // Each erase takes out at most one of the three, so at least one is left to pick. With
        // RUVIK drawn last and KESTRO current, WYNDE is certain.
        std::erase(candidates, session->lastRandSkeel);
        std::erase(candidates, session->GetCurSkeel());
        drawn = Random::Pick(candidates);
    } else {
        // Without a session there is no last hero to avoid, so the draw is from the whole
        // carousel; the storage is asked for again with its prefab, to hold the result.
        session = SessionDataStorage::GetSessionStorage(storagePrefab);
        if (!characters.empty()) drawn = Random::Pick(characters).skeel;
    }
    if (session) session->lastRandSkeel = drawn;
    return drawn;
}

SkeelPick CharacterSelectOverlayControl::GetCharacterSkeel() const {
    return IsIndex(characters, curActiveCharacter) ? characters[curActiveCharacter].skeel : SkeelPick::NONE;
}

// Slides the carousel in from the left while it is already laid out for the roll, then rolls it.
// The slide runs from 1 s to 1.5 s, the roll from there to 7.5 s, and its end selects the hero.
void CharacterSelectOverlayControl::RollCarouselTo(int index) {
    Transform& carousel = charactersCarousel->transform();
    const Vec3 home = carousel.localPosition();
    carousel.SetLocalPosition(home + Vec3::Left * (2 * kCarouselSpacing));
    Tween::LocalMoveX(carousel, home.x, kSlideSeconds)
        .SetEase(Ease::InCubic)
        .SetDelay(kIntroDelay)
        .OnStart({this, [this] { audioPlayer->PlaySFX(audioList->faceScanSFX, true); }});

    carouselIndex = kRollFrom;
    // Set before the roll ends, because SelectCharacter measures its distance from this value.
    carouselTargetIndex = index;
    // Kept in carouselTween so that a choice made during the roll can kill it.
    carouselTween = Tween::To(*this, carouselIndex, static_cast<float>(index), kRollSeconds)
                        .SetEase(Ease::OutCubic)
                        .SetDelay(kIntroDelay + kSlideSeconds)
                        .OnComplete({this, [this, index] { SelectCharacter(index, true); }});
}

void CharacterSelectOverlayControl::LayOutCarousel() {
    const auto count = static_cast<float>(characters.size());
    for (const int i : Indices(characters.size())) {
        float place = static_cast<float>(i) - std::fmod(carouselIndex, count);
        // With three heroes and an index of 17.25, the remainder is 2.25. Hero 0 would stand at
        // -2.25, past the reach, and goes round to 0.75, which is 768 units to the right; hero 1
        // stays at -1.25.
        if (std::abs(place) > kCarouselReach) place -= Math::Sign(place) * count;
        characters[i].character->transform().SetLocalPosition({place * kCarouselSpacing, 0, 0});
    }
}

// Makes a hero the active one: stops the scan sound, moves the highlight, speaks the name and
// turns the carousel. An empty list changes nothing.
void CharacterSelectOverlayControl::SelectCharacter(int which, bool wasAutomated) {
    const int count = static_cast<int>(characters.size());
    if (count == 0) return;
    hasTappedCharacter |= !wasAutomated;
    // The remainder of a negative number is negative in C++, hence the added count: with three
    // heroes, -1 gives 2.
    curActiveCharacter = (which % count + count) % count;
    const CharacterDefinition& hero = characters[curActiveCharacter];

    audioPlayer->StopSFX(audioList->faceScanSFX);
    maskUIHighlight->SetAnchoredPosition(hero.uiButton->anchoredPosition());
    maskUIHighlight->object().SetActive(true);
    if (const SkeelVO* lines = audioList->GetSkeelVO(hero.skeel)) audioPlayer->PlayVO(lines->name);

    // With three heroes, going from 2 to 0 is a distance of -2, more than half of the count, so
    // the goal becomes 3 and the carousel moves one place on instead of two back.
    int goal = curActiveCharacter;  // By the shorter way round.
    if (const int distance = goal - carouselTargetIndex; std::abs(distance) > count / 2)
        goal += distance > 0 ? -count : count;
    // May be negative: going from 0 to 2 has the goal -1, which stays -1 here. The layout and the
    // next distance both cope with that.
    carouselTargetIndex = goal % count;
    carouselTween.Kill();
    // At the end the index is folded back, such as from 3 to 0; the layout works with remainders,
    // so nothing moves on screen.
    carouselTween = Tween::To(*this, carouselIndex, static_cast<float>(goal), kSlideSeconds)
                        .SetEase(Ease::OutCubic)
                        .OnComplete({this, [this] { carouselIndex = static_cast<float>(carouselTargetIndex); }});
}

// Tells a swipe from a tap. The press is remembered until it travels too far or is released; a
// release within reach is a tap and places a sticker.
void CharacterSelectOverlayControl::FollowTouch() {
    const Vec2 point = Input::MousePosition();
    const Vec2 inViewport{point.x / Screen::Size().x, point.y / Screen::Size().y};
    if (Input::MouseDown()) tapStartPos = inViewport;
    if (!tapStartPos) return;

    const Vec2 travel = inViewport - *tapStartPos;
    if (Input::MouseHeld() && travel.Length() > kTapReach) {
        tapStartPos.reset();
        // A long enough move ends the gesture even if it selects nobody: 0.08 across and 0.08 up
        // is 0.113 long, but too short sideways. A move to the right selects the previous hero.
        // Swipes are passed as automated, so the hero reminder stays due.
        if (std::abs(travel.x) > kTapReach) SelectCharacter(curActiveCharacter + (travel.x > 0 ? -1 : 1), true);
    } else if (Input::MouseUp()) {
        tapStartPos.reset();
        StickAt(point);
    }
}

// Turns pixels into the container's units, measured from its pivot. On a 500 by 1000 screen, a
// container of 1000 by 1500 gives 2 units per pixel and a lower edge at 500. With a centred pivot,
// a tap at (250, 600) lands at (0, -50).
void CharacterSelectOverlayControl::StickAt(Vec2 screenPoint) {
    const Vec2 size = overlayContainer->size();
    const float unitsPerPixel = size.x / Screen::Size().x;
    const Vec2 bottomLeft{0, unitsPerPixel * Screen::Size().y - size.y};
    const Vec2 local = screenPoint * unitsPerPixel - bottomLeft - size * overlayContainer->pivot();
    // A tap below the container gets no sticker. Comparing with half the height relies on a pivot
    // at mid-height.
    if (std::abs(local.y) <= size.y / 2) SpawnSticker(local);
}

void CharacterSelectOverlayControl::SpawnSticker(Vec2 offsetPos, int which, float lifetime) {
    FaceTrackSticker& sticker = Clone(*stickerPrefab, overlayContainer->transform());
    sticker.SetImage(IsIndex(stickerImages, which) ? stickerImages[which] : AnyOf(stickerImages));
    if (lifetime > 0) sticker.SetLifetime(lifetime);
    // The offset has no depth, so the whole position is zeroed before it is applied.
    sticker.transform().SetLocalPosition({});
    sticker.rect().SetAnchoredPosition(offsetPos);
    audioPlayer->PlaySFX(AnyOf(audioList->stickerSFX));
}

void CharacterSelectOverlayControl::ToggleVillain() {
    // Has to come before Next(), which may change whether the parade is on; the glow belongs to
    // the moment it starts.
    if (!parade.IsOn()) DoSense();
    parade.Next();
    villainButton->SetToggle(parade.IsOn());
    hasTappedVillain = true;
}

void CharacterSelectOverlayControl::ToggleRobot() {
    sidekick.Toggle();
    // Read back rather than flipped, because the sidekick ignores a toggle while it is still
    // coming or going.
    robotButton->SetToggle(sidekick.IsShown());
    hasTappedRobot = true;
}

void CharacterSelectOverlayControl::HitVillain() {
    if (IsPhotoWindowOpen()) return;
    if (const VillainVO* lines = audioList->GetVillainVO(GetActiveVillain()))
        audioPlayer->PlayVOOneShot(lines->NextHitVO());
}

void CharacterSelectOverlayControl::HitRobot() {
    if (!IsPhotoWindowOpen()) audioPlayer->PlaySFX(AnyOf(audioList->robotHitSFX));
}

void CharacterSelectOverlayControl::DoSense() {
    // The countdown is not restarted here, so with the parade on the glow is tried again each
    // frame until a hero is active.
    if (curActiveCharacter < 0) return;
    // Otherwise the fade-out of an earlier glow would cut into the new one.
    senseRoutine.Stop();
    senseRoutine = StartRoutine(GlowWithSense());
    timeToNextSense = kTimeBetweenSense;
}

Routine CharacterSelectOverlayControl::GlowWithSense() {
    audioPlayer->PlaySFX(audioList->senseSFX);
    for (const Ref<Image>& glow : SenseGlows()) {
        SharedUtilities::Reveal(glow->object(), glow->alpha());
        Tween::Fade(*glow, 1, kSenseFadeSeconds).SetEase(Ease::InOutCubic);
    }
    // Counted from the start of the fade-in, so full brightness lasts about 2.67 s.
    co_await Seconds(kSenseSeconds);
    for (const Ref<Image>& glow : SenseGlows()) {
        // The callback holds its own copy of the reference, since the list it comes from is gone
        // by the time the fade ends. The object is switched off after the fade, not before, so the
        // fade can be seen.
        Tween::Fade(*glow, 0, kSenseFadeSeconds).SetEase(Ease::InOutCubic).OnComplete({*glow, [glow] {
                                                                                           glow->object().SetActive(
                                                                                               false);
                                                                                       }});
    }
}

// Heroes without a "Sense" child are left out, so positions in this list need not match those in
// characters.
std::vector<Ref<Image>> CharacterSelectOverlayControl::SenseGlows() const {
    std::vector<Ref<Image>> glows;
    for (const CharacterDefinition& hero : characters) {
        if (const auto sense = hero.character->object().FindChild("Sense"))
            glows.push_back(sense->GetComponent<Image>());
    }
    return glows;
}

void CharacterSelectOverlayControl::UpdateReminders() {
    timeToReminder -= Time::Delta();
    if (timeToReminder > 0 || audioPlayer->IsVOPlaying()) return;
    // A reminder that is not needed leaves the timer run out, so the next kind is tried on the
    // following frame rather than ten seconds later.
    if (Remind(nextReminderType)) timeToReminder = kTimeBetweenReminders;
    // The heroes are mentioned only once.
    nextReminderType = nextReminderType == Reminder::Photo
                           ? Reminder::Robot
                           : static_cast<Reminder>(static_cast<int>(nextReminderType) + 1);
}

// Gives the reminder if its feature is still untried, and returns whether it did.
bool CharacterSelectOverlayControl::Remind(Reminder reminder) {
    const auto prompt = [this](const std::vector<Ref<SceneObject>>& buttons, Ref<AudioClip> line,
                               Callback<> next = {}) {
        // Pulses the buttons along with the line; the constant true lets the cases below join
        // their condition and the prompt with &&.
        for (const Ref<SceneObject>& button : buttons) ButtonDefaultAnim::Pulse(*button, kReminderPulses);
        audioPlayer->PlayVO(line, std::move(next));
        return true;
    };
    switch (reminder) {
        case Reminder::Hero: return !hasTappedCharacter && prompt(characterButtons, audioList->introPromptVO);
        case Reminder::Robot: return !hasTappedRobot && prompt({robotButton->object()}, audioList->promptRoboSkeel);
        case Reminder::Villain:
            return !hasTappedVillain && prompt({villainButton->object()},
                                               CoinFlip() ? audioList->promptVillain1 : audioList->promptVillain2);
        case Reminder::Photo:
            // Without an active hero there is no photo to suggest yet.
            if (hasTappedPhoto || GetCharacterSkeel() == SkeelPick::NONE) return false;
            return prompt(
                {cameraButton}, audioList->promptPhoto1,
                {this, [this] { audioPlayer->DelayPlayVO(audioList->promptPhoto2, AudioPlayer::kDefaultVOGap); }});
    }
    return false;
}

}  // namespace com::lantermoss::kestroar

/*
 * Shows the carousel of mysteries and starts the chosen one. Three page objects serve the whole
 * list: they slide sideways, then take new pictures and return to their places. Init builds them
 * and either goes live at once or, on a first play, after the wipe and the intro screen. Drags and
 * swipes both end in DoSwipe, which moves the selection through OnClickChangeMystery.
 * OnClickStartMystery sets missionSelected, which from then on blocks input to the carousel.
 */
#include "games/detective/menus/ScreenHome.h"

#include "frameworks/qzv/Cloud.h"
#include "frameworks/stagekit/screens/ScreenManager.h"
#include "games/detective/mystery/MysteryManager.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "platform/core/Screen.h"

namespace NivraOstrell {
namespace {

using StageKit::ScreenManager;

constexpr float kPageGap = 250;
constexpr float kTurnSeconds = 0.25f;
constexpr float kShareThatTurns = 0.3f;
// Travel in drag units beyond which a touch counts as a drag: 0.05 across and 0.04 down add up to
// 0.09, so a press then starts nothing.
constexpr float kTravelOfADrag = 0.075f;
constexpr float kPixelsPerDragUnit = 10;

constexpr std::array kTitles{
    "A Surprise Mystery",  "The Missing Crown",     "The Muddy Paw Prints",  "The Silent Clock",
    "The Runaway Bicycle", "The Vanishing Scarf",   "The Empty Fruit Stall", "The Secret Tunnel",
    "The Lost Kite",       "The Midnight Music",    "The Mixed-Up Parcels",  "The Hidden Room",
    "The Wandering Pony",  "The Drifting Boat",     "The Painted Footsteps", "The Borrowed Lantern",
    "The Puzzling Picnic", "The Festival Surprise",
};

}  // namespace

void ScreenHome::Describe(engine::Type<ScreenHome>& type) {
    type.Base<ScreenBase>()
        .Field("buttons", &ScreenHome::buttons)
        .Field("mysteryText", &ScreenHome::mysteryText)
        .Field("mysteryIcons", &ScreenHome::mysteryIcons)
        .Method("OnClickChangeMystery", &ScreenHome::OnClickChangeMystery)
        .Method("OnClickStartMystery", &ScreenHome::OnClickStartMystery);
}

void ScreenHome::Init() {
    ScreenBase::Init();
    glow1 = TweenAt(*this, "glow1");
    glow2 = TweenAt(*this, "glow2");
    holder = object().FindChild("holder")->rect();
    for (const int side : {-1, 0, 1}) {
        // Sides -1, 0 and 1 map to the children icon1, icon2 and icon3.
        Tween& page = TweenAt(*holder, fmt::format("icon{}", side + 2));
        icons.push_back({page, TweenAt(page, "pictureGlow"), ComponentAt<engine::Image>(page, "icon"), side});
    }
    UpdateIconPositions();
    NivraSoundManager::PlayTheme("music_case");

    if (QZV::Cloud::GetBool(CLOUD::BOOL_IS_FIRST_PLAY)) {
        // The intro waits for the transition to finish, and gestures stay unconnected until
        // GoLive, so the carousel can't be moved beneath it.
        Hub().eventTransitionFinished.Add(this, &ScreenHome::LaunchIntro);
    } else {
        GoLive();
    }
}

void ScreenHome::LaunchIntro() {
    Hub().eventTransitionFinished.RemoveAll(*this);
    Events().eventFinishIntro.Add(this, &ScreenHome::OnIntroFinished);
    ScreenManager::OpenScreen(SCREEN::INTRO);
}

void ScreenHome::OnIntroFinished() {
    Events().eventFinishIntro.RemoveAll(*this);
    GoLive();
    ScreenManager::CloseScreen(SCREEN::INTRO);
    NivraSoundManager::Say("Nivra_Choose_A_Mystery");
}

void ScreenHome::GoLive() {
    // A step of 0 moves nothing but fills in the pictures, the title and canPlay.
    OnClickChangeMystery(0);
    Hub().eventSwipe.Add(this, &ScreenHome::OnSwipe);
    Hub().eventDoDrag.Add(this, &ScreenHome::OnDrag);
    Hub().eventDragEnd.Add(this, &ScreenHome::OnDragEnd);
}

// Page 0 is the random mystery and page p the authored one p - 1, so the last authored page equals
// the count. With 5 authored, pages 0 to 5 are playable and page 6 is not. The titles set a second
// limit.
bool ScreenHome::IsPlayable(int page) const { return page < std::ssize(kTitles) && page <= Mystery().AuthoredCount(); }

void ScreenHome::OnClickChangeMystery(int step) {
    if (missionSelected) return;
    const int pages = static_cast<int>(mysteryIcons.size());
    // Wraps to the opposite end, which is right for steps of one page. With 6 pages, -1 becomes 5
    // and 6 becomes 0, so page 0 has page 5 on its left and page 1 on its right.
    const auto wrapped = [pages](int page) { return page >= pages ? 0 : page < 0 ? pages - 1 : page; };
    selectedMystery = wrapped(selectedMystery + step);
    for (const HomeIcon& icon : icons) icon.image->sprite = mysteryIcons.at(wrapped(selectedMystery + icon.side));
    canPlay = IsPlayable(selectedMystery);
    mysteryText->text = canPlay ? kTitles.at(selectedMystery) : "Coming soon!";
}

void ScreenHome::OnClickStartMystery() {
    if (missionSelected || dragTravel > kTravelOfADrag) return;
    if (!IsPlayable(selectedMystery)) return NivraSoundManager::Interrupt("Nivra_Well_Have_To_Check");

    // Nothing in this class clears the flag again, so a second press can't start another mystery.
    missionSelected = true;
    for (const auto& button : buttons) button->SetInteractable(true);
    NivraSoundManager::PlayInterfaceSFX("click");
    Mystery().isRandomMystery = selectedMystery == 0;
    if (Mystery().isRandomMystery) {
        Mystery().GenerateRandomMystery();
        NivraSoundManager::PlayLetsGoVO();
        NivraSoundManager::OnVOEnd().Add(this, &ScreenHome::OnVOEnd);
        // The launch hangs on OnVOEnd, so it is handed over here too, in case no voice line plays
        // to report an end.
        NivraSoundManager::StandInForSilence({this, &ScreenHome::OnVOEnd});
    } else {
        // Authored mysteries count from 0 but their pages from 1, so page 3 loads mystery 2.
        Mystery().LoadTargetMystery(selectedMystery - 1);
        NivraSoundManager::ClearVOQueue();
        ScreenManager::OpenScreen(SCREEN::OUTTRO);
    }
}

void ScreenHome::OnVOEnd() {
    NivraSoundManager::PlayTheme("music_general");
    Mystery().LaunchMystery();
    NivraSoundManager::ClearVOQueue();
}

// With a holder 1000 wide, neighbouring pages lie 500 + 250 = 750 apart, and DragLimit allows 500
// - 125 = 375 either way.
float ScreenHome::PagePitch() const { return holder->size().x / 2 + kPageGap; }

float ScreenHome::DragLimit() const { return holder->size().x / 2 - kPageGap / 2; }

void ScreenHome::OnDrag(float dx, float dy) {
    if (IsBusy()) return;
    dragging = true;
    dragTravel += std::abs(dx) + std::abs(dy);
    // Scales the movement from screen to holder units: with a holder of 1000, a screen of 2000 and
    // dx of 3, the pull is 0.5 * 3 * 10 = 15.
    const float pull = holder->size().x / static_cast<float>(engine::Screen::Width()) * dx * kPixelsPerDragUnit;
    dragOffset = engine::Math::Clamp(dragOffset + pull, -DragLimit(), DragLimit());
    UpdateIconPositions();
}

void ScreenHome::OnDragEnd() {
    // With a limit of 375, a drag must end more than 112.5 from rest to turn the page; a shorter
    // one slides back.
    const bool turns = std::abs(dragOffset) > DragLimit() * kShareThatTurns;
    DoSwipe(!turns ? 0 : dragOffset > 0 ? 1 : -1);
    dragTravel = 0;
}

void ScreenHome::OnSwipe(SWIPE direction) {
    // While a drag is under way, its release decides the turn, so a swipe from the same touch must
    // not turn the page as well.
    if (dragging) return;
    if (direction == SWIPE::RIGHT) DoSwipe(1);
    if (direction == SWIPE::LEFT) DoSwipe(-1);
}

void ScreenHome::DoSwipe(int direction) {
    if (IsBusy()) return;
    dragging = false;
    // The pages don't jump when the offset is cleared, because Update leaves their positions to
    // the tweens while swiping is set.
    dragOffset = 0;
    swiping = true;
    if (direction != 0) NivraSoundManager::PlayInterfaceSFX(direction > 0 ? "forward_swish" : "reverse_swish");
    for (const HomeIcon& icon : icons) {
        tweener.Tween({icon.gameObjectTween, kTurnSeconds, Ease::InOut},
                      {{"anchoredX", static_cast<float>(icon.side + direction) * PagePitch()}});
    }
    const auto settle = [this, direction] {
        // Sliding right brings in the page on the left, so the selection moves the opposite way.
        // The pictures change before swiping is cleared; the next Update then puts the pages back
        // in their places, and the middle one shows the picture that just slid in.
        if (direction != 0) OnClickChangeMystery(-direction);
        swiping = false;
    };
    tweener.Timer(kTurnSeconds).OnComplete({this, settle});
}

void ScreenHome::UpdateIconPositions() {
    for (const HomeIcon& icon : icons)
        icon.gameObjectTween->SetX(static_cast<float>(icon.side) * PagePitch() + dragOffset);
    glow1->SetX(dragOffset);
    glow2->SetX(dragOffset);
}

void ScreenHome::Update(float dt) {
    ScreenBase::Update(dt);
    if (!swiping) UpdateIconPositions();
    AnimateGlows(dt);
}

void ScreenHome::AnimateGlows(float dt) {
    AdvancePhase(phases[0], 2 * dt);
    AdvancePhase(phases[1], 3 * dt);
    AdvancePhase(phases[2], 4 * dt);
    // The glow swells for a playable page, from nothing to 1.5 in 0.15 s, and shrinks twice as
    // fast for one that isn't. This and the phases advance even when the screen isn't idle.
    baseScale = std::clamp(baseScale + (canPlay ? 10 : -20) * dt, 0.f, 1.5f);
    if (state() != SCREEN_STATE::IDLE) return;

    Spin(*glow1, 10 * dt);
    Spin(*glow2, 20 * dt);
    glow1->SetScale(baseScale + 0.2f * std::sin(phases[0]) + 0.1f);
    glow2->SetScale(baseScale + 0.2f * std::cos(phases[1]));
    for (const auto& glow : {glow1, glow2}) glow->SetAlpha(swiping ? 0 : 1);
    for (const HomeIcon& icon : icons) {
        Spin(*icon.glow, 20 * dt);
        icon.glow->SetScale(0.95f + 0.05f * std::cos(phases[2]));
    }
}

}  // namespace NivraOstrell

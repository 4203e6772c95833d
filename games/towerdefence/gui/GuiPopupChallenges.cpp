/*
 * Lets the player choose how to play a level, as the regular game or as one of its challenges,
 * from a carousel of cards. OnCreate builds the cards and the slider, whose index then decides the
 * texts, the arrows and the play button through OnIndexChange. Play, from the button or a tap on a
 * card, stores the chosen index in Global, and OnFinishScreen opens the game once the popup has
 * ended. Card 0 is the regular level, so card n stands for the save's challenge n - 1.
 */
#include "games/towerdefence/gui/GuiPopupChallenges.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiButton.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContainer.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/data/Settings.h"
#include "platform/core/Screen.h"

namespace Kz9Tower {
namespace {

constexpr int kCards = 3;
constexpr float kSliderHeight = 580;
constexpr int kCardSpacing = 400;
constexpr const char* kCompletedMark = "layer_1";

// Without a save a challenge counts as locked.
ChallengeState StateOf(int levelId, int challenge) {
    const engine::Ref<SaveManager> save = SaveManager::instance();
    return save ? save->GetChallengeState(levelId, challenge) : ChallengeState::LOCKED;
}

const DataLevel* LevelRow(int levelId) {
    const DemoData* tables = Settings::data();
    return tables ? tables->GetDataLevel(levelId) : nullptr;
}

/// One picture per kind of rule, with the completed mark on the layer "layer_1".
void ShowRule(Pavo::GuiClip& icon, int type, ChallengeState state) {
    // Frames count from 1 and rule types from 0, so type 0 shows frame 1.
    icon.GotoAndStop(type + 1);
    const engine::Ref<Pavo::SAnimation> picture = icon.clip();
    if (const engine::Ref<Pavo::DisplayObject> mark = picture ? picture->GetLayer(kCompletedMark) : nullptr)
        mark->SetVisible(state == ChallengeState::COMPLETE);
}

}  // namespace

GuiChallengeItem::GuiChallengeItem(int levelId, int challengeIdx, GuiPopupChallenges& parent)
    : MenuScreen("mcGuiScreenChallengeBtn"), challengeIdx(challengeIdx), levelId(levelId), m_parent(parent) {}

// Card 0 has no progress to show. Card 1 stops on frame 2 when complete and on frame 1 otherwise;
// card 2 has frame 3 for locked as well, and plays on from its frame instead of stopping.
void GuiChallengeItem::OnCreate() {
    const engine::Ref<Pavo::GuiClip> card = GetControl<Pavo::GuiClip>("mcGuiBtnChallenge");
    if (!card) return;
    card->SetInteractive(true);
    if (challengeIdx == 0) return card->ChangeChild("mcGuiButtonRegular");
    const ChallengeState state = StateOf(levelId, challengeIdx - 1);
    card->ChangeChild("mcGuiButtonChallenge" + std::to_string(challengeIdx));
    if (challengeIdx == 1) return card->GotoAndStop(state == ChallengeState::COMPLETE ? 2 : 1);
    card->GotoAndPlay(state == ChallengeState::LOCKED ? 3 : state == ChallengeState::COMPLETE ? 2 : 1);
}

void GuiChallengeItem::OnPress(const std::string& name) {
    // Starts the card that the slider's index is on, which OnPressPlay reads, and not this card's
    // own number.
    if (name == "mcGuiBtnChallenge" && m_parent) m_parent->OnPressPlay();
}

void GuiPopupChallenges::OnCreate() {
    if (ExistsControl("mcGuiBackground")) SetControlInteractive("mcGuiBackground", true);
    std::vector<engine::Owned<Pavo::SScreen>> cards;
    for (int card = 0; card < kCards; ++card) {
        // A card's layout is centred on its own origin, so that the carousel scales it about its middle.
        cards.push_back(Pavo::MakeScreen<GuiChallengeItem>(m_levelId, card, *this));
    }
    // The screen's size is in pixels and the slider's in canvas units: 1920 pixels at a scale of 2
    // make a slider 960 wide.
    const float scale = Pavo::SApplication::canvas() ? Pavo::SApplication::canvas()->transform().worldScale().x : 1;
    engine::Owned<GuiContentSlider<GuiChallengeItem>> slider = Pavo::MakeScreen<GuiContentSlider<GuiChallengeItem>>(
        engine::Vec2{engine::Screen::Size().x / scale, kSliderHeight}, std::move(cards));
    slider->itemDistance = kCardSpacing;
    // The reference is taken here because ownership moves to the holder below, while Update and
    // the arrows go on using the slider.
    m_slider = slider.ref();
    // Subscribed before SetIndex, so that the handler is in place for the first index too.
    slider->OnChangeIndex.Add(this, &GuiPopupChallenges::OnIndexChange);
    slider->SetIndex(0);
    if (const engine::Ref<Pavo::GuiContainer> holder = GetControl<Pavo::GuiContainer>("mcGuiBtnCh"))
        holder->SetGuiContent(std::move(slider));
}

void GuiPopupChallenges::Update(float dt) {
    SScreen::Update(dt);
    if (m_slider) m_slider->Update(dt);
}

// Fills the popup for the card at this index. The left arrow shares the visibility of the rule's
// controls, as both are hidden on card 0.
void GuiPopupChallenges::OnIndexChange(int index) {
    const DataLevel* row = LevelRow(m_levelId);
    const bool challenge = index > 0;
    for (const char* control : {"mcGuiRuleIcon", "mcGuiStripBase", "mcGuiTxtSubtitle", "mcGuiScrollL"})
        if (ExistsControl(control)) SetControlVisible(control, challenge);
    // A card for each entry of the level's rules, the regular level's first.
    const int cards = row ? static_cast<int>(row->challengeType.size()) : DataLevel::kModes;
    // With three entries the right arrow shows at 0 and 1 and hides at 2.
    if (ExistsControl("mcGuiScrollR")) SetControlVisible("mcGuiScrollR", index < cards - 1);
    bool playable = true;
    if (!challenge) {
        SetControlText("mcGuiTxtTitle", "STR_CHALLENGES_TITLE_1");
        SetControlTextRaw("mcGuiTxtRule", "");
        SetControlText("mcGuiTxtSummary", "STR_CHALLENGES_INTRO_1");
    } else if (row) {
        const auto entry = static_cast<std::size_t>(index);
        // challengeType and startingHp share one index, in which entry 0 is the regular level's,
        // so the card's index is used without subtracting 1. An index past either list throws.
        const int type = row->challengeType.at(entry);
        SetControlText("mcGuiTxtTitle",
                       type == DataLevel::CHALLENGE_TYPE_SHEEP ? "STR_CHALLENGES_TITLE_2" : "STR_CHALLENGES_TITLE_3");
        SetControlTextReplace("mcGuiTxtRule", "STR_CHALLENGES_RULE_" + std::to_string(type + 1), "#",
                              row->startingHp.at(entry));
        // Intro 1 belongs to the regular level, so type 0 takes rule text 1 but intro text 2.
        SetControlText("mcGuiTxtSummary", "STR_CHALLENGES_INTRO_" + std::to_string(type + 2));
        const ChallengeState state = StateOf(m_levelId, index - 1);
        if (const auto icon = GetControl<Pavo::GuiClip>("mcGuiRuleIcon")) ShowRule(*icon, type, state);
        playable = state != ChallengeState::LOCKED;
    }
    if (const auto play = GetControl<Pavo::GuiButton>("mcGuiBtnPlay")) play->SetEnabled(playable);
}

void GuiPopupChallenges::OnPress(const std::string& name) {
    if (name == "mcGuiScrollL" && m_slider) m_slider->NextItem(-1);
    if (name == "mcGuiScrollR" && m_slider) m_slider->NextItem(1);
    if (name == "mcGuiBtnPlay") OnPressPlay();
    if (name == "mcGuiBtnBack") OnResumeScreen();
}

// A tap on a card gets here without passing through the play button, so the lock is checked again
// and a locked challenge leaves the popup open. The regular card needs no save.
void GuiPopupChallenges::OnPressPlay() {
    const int card = m_slider ? m_slider->GetIndex() : 0;
    if (card > 0) {
        const engine::Ref<SaveManager> save = SaveManager::instance();
        const auto* level = save ? save->GetLevelData(m_levelId) : nullptr;
        if (!level || !level->IsChallengeUnlocked(card - 1)) return;
    }
    Global::Current().challenge = card;
    // OnFinishScreen branches on this name, and a tap on a card comes from another control, so it
    // is set before the screen ends.
    m_lastControlClicked = "mcGuiBtnPlay";
    OnResumeScreen();
}

// Acts on the choice when the popup has finished: play goes on to the game, which replaces the
// map, while back has the parent drop this popup.
void GuiPopupChallenges::OnFinishScreen() {
    SScreen::OnFinishScreen();
    if (m_lastControlClicked == "mcGuiBtnPlay") {
        if (const auto router = Pavo::SApplication::guiManager()) router->GotoScreen("GuiGame");
    } else if (m_lastControlClicked == "mcGuiBtnBack" && parentScreen) {
        parentScreen->DropPopup();
    }
}

}  // namespace Kz9Tower

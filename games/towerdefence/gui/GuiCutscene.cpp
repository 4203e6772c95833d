/*
 * Shows a story book page by page from the "cutscene" table, and a single line of dialogue over a
 * level. The book loads its pages once on creation, and each turn redraws the text and picture
 * from the current page until a turn on the last page closes it. Where the book leads is decided
 * only when it finishes: the opening goes to the map, the ending to the screen name that was
 * stored before the book was opened. The dialogue popup closes on a tap and raises a flag on the
 * level's listener.
 */
#include "games/towerdefence/gui/GuiCutscene.h"

#include <algorithm>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Cutscenes.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/gui/GuiManager.h"
#include "games/towerdefence/gui/GuiMessage.h"
#include "platform/core/PerLaunch.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

using namespace Constants;

constexpr char kPage[] = "mcGuiBackground";

struct StoryChoice {
    bool isInitial = true;
    std::string nextScreen;
};

engine::PerLaunch<StoryChoice> choice;

constexpr const char* kVoice = "VO_PELLAN_GORVIK";

void GoTo(const std::string& screen) {
    if (const auto router = Pavo::SApplication::guiManager()) router->GotoScreen(screen);
}

}  // namespace

DialogueItem::DialogueItem(const engine::Json& table)
    : lineId(Pavo::Common::GetString(table, "textId")),
      nameId(Pavo::Common::GetString(table, "nameId")),
      clipName(Pavo::Common::GetString(table, "clip")),
      frame(Pavo::Common::GetInt(table, "frame")) {}

// Setting this does not change a book that already exists, which keeps the kind it was constructed
// with.
bool& GuiCutscene::isInitial() { return choice->isInitial; }

std::string& GuiCutscene::nextScreen() { return choice->nextScreen; }

std::vector<DialogueItem> GuiCutscene::LoadCutsceneItems(const engine::Json& table, int cutsceneId) {
    std::vector<DialogueItem> items;
    const engine::Json& pages = table["cutscene"];
    // A table without a list of pages gives an empty book rather than an error.
    if (!pages.IsArray()) return items;
    for (const engine::Json& page : pages.items())
        if (Pavo::Common::GetInt(page, "cutsceneId") == cutsceneId) items.emplace_back(page);
    return items;
}

void GuiCutscene::OnCreate() {
    if (ExistsControl("mcGuiBackground")) SetControlInteractive("mcGuiBackground", true);
    m_items = LoadCutsceneItems(Pavo::SApplication::GetJSONData("cutscene"), initial ? kOpening : kEnding);
    m_cutsceneIndex = 0;
    UpdateCutscene();
    Pavo::SApplication::PlaySound(MUS_TITLE, 1);
}

void GuiCutscene::UpdateCutscene() {
    if (m_items.empty()) return;
    const DialogueItem& item = m_items.at(static_cast<std::size_t>(m_cutsceneIndex));
    ShowTextOrNothing("mcGuiTxtDialog", item.lineId);
    ShowTextOrNothing("mcGuiTxtName", item.nameId);
    if (const auto picture = GetControl<Pavo::GuiClip>("mcGuiCutsceneImage")) {
        // The picture's clip is chosen before the frame, as the frame number is meant for that
        // page's clip.
        picture->ChangeChild(item.clipName);
        picture->GotoAndStop(item.frame);
    }
}

void GuiCutscene::ShowTextOrNothing(const std::string& control, const std::string& textId) {
    // A page without a speaker or a line shows none, and that is no missing text.
    if (!textId.empty()) return SetControlText(control, textId);
    SetControlTextRaw(control, "");
}

void GuiCutscene::NextItem(int offset) {
    // This test looks at the page and not at the direction, so the left arrow closes the book on
    // the last page too. It also catches an empty book, where 0 >= -1 holds, before the clamp
    // below would get an upper bound under its lower one.
    if (m_cutsceneIndex >= Pages() - 1) return OnResumeScreen();
    // Going back from the first page clamps -1 to 0 and shows the same page again.
    m_cutsceneIndex = std::clamp(m_cutsceneIndex + offset, 0, Pages() - 1);
    UpdateCutscene();
}

// A tap on the page turns it, at any time and without a click.
bool GuiCutscene::TakesPress(const std::string& name) const { return name == kPage || MenuScreen::TakesPress(name); }

std::optional<int> GuiCutscene::PressSound(const std::string& name) const {
    // No sound for the page itself; the other controls click.
    if (name == kPage) return std::nullopt;
    return Pavo::SApplication::GetSoundHandle(SND_CLICK);
}

void GuiCutscene::OnPress(const std::string& name) {
    if (name == kPage) return NextItem(1);
    if (name == "mcGuiBtnScrollL") NextItem(-1);
    if (name == "mcGuiBtnScrollR") NextItem(1);
    if (name == "mcGuiBtnClose") OnResumeScreen();
}

void GuiCutscene::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    // The stored name is read only now and only for the ending, so it must be set by the time the
    // ending closes.
    GoTo(initial ? GuiManager::SC_METAMAP : nextScreen());
}

void GuiPopupDialogue::OnCreate() {
    // The clip plays in once and then rests, rather than starting over behind the text.
    if (const engine::Ref<Pavo::SAnimation> animation = clip()) animation->SetLoop(false);
    if (sound) Pavo::SApplication::PlaySound(kVoice, 1);
    // The line is picked by level: level 3 shows STR_DIALOGUE_INFO3. A popup without this control
    // shows no line of its own.
    if (ExistsControl("mcGuiTxtDialogue"))
        SetControlText("mcGuiTxtDialogue", "STR_DIALOGUE_INFO" + std::to_string(Global::Current().level));
}

void GuiPopupDialogue::Update(float dt) {
    MenuScreen::Update(dt);
    // The closing tap is asked for only on a frame that had a tap, and it may still be refused, in
    // which case the popup stays.
    if (GuiMessage::TappedThisFrame() && TakeClosingTap({})) OnResumeScreen();
}

void GuiPopupDialogue::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    // The listener is found by its object's name. If the object or its component is absent, the
    // popup still closes but no flag is raised.
    if (const engine::Ref<engine::SceneObject> listener = engine::SceneObject::Find("TimelineListener"))
        if (const engine::Ref<GameplayListener> gameplay = listener->GetComponent<GameplayListener>())
            gameplay->nextCutscene = true;
}

}  // namespace Kz9Tower

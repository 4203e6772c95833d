/*
 * Chooses a screen by type, fills it from the scene's fields and the current level, and attaches
 * it to the scene's canvas. Two references keep ownership apart: `built` is the screen in use,
 * while `own` is set only if this component made it. The screen is built on the first enable,
 * stepped each update, and on destruction first taken off the router's list and then freed if
 * owned.
 */
#include "games/towerdefence/gui/GuiPopupInitializer.h"

#include "frameworks/pavo/app/SApplication.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/gui/GuiCutscene.h"
#include "games/towerdefence/gui/GuiEndLevel.h"
#include "games/towerdefence/gui/GuiManager.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {
namespace {

// Keeps empty parts between and after commas, so "a,,b" gives three parts and "a," gives two, the
// last one empty. An empty text gives no parts at all, which the callers' size checks rely on.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
        parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    if (!text.empty()) parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

// The strings are the names under which the fields are described to the engine, so they must stay
// in step with the scene data that uses them.
void GuiPopupInitializer::Describe(engine::Type<GuiPopupInitializer>& type) {
    type.Field("screenName", &GuiPopupInitializer::screenName)
        .Field("screenType", &GuiPopupInitializer::screenType)
        .Field("canvas", &GuiPopupInitializer::canvas)
        .Field("camera", &GuiPopupInitializer::camera)
        .Field("goToFrame", &GuiPopupInitializer::goToFrame)
        .Field("str", &GuiPopupInitializer::str);
}

engine::Ref<Pavo::SScreen> GuiPopupInitializer::CreateScreen() {
    const int challenge = Global::Current().challenge;
    switch (screenType) {
        case Screen::WIN:
            if (Global::Current().level == Constants::ENDLESS_LEVEL) {
                // A screen that already exists is reused and `own` stays empty, so OnDestroy will
                // not free what belongs to someone else. The other end screens below follow the
                // same rule.
                if (const auto existing = GuiEndLevelEndless::instance()) return existing;
                own = Pavo::MakeScreen<GuiEndLevelEndless>();
                return own.ref();
            }
            if (const auto existing = GuiEndLevel::instance()) return existing;
            own = Pavo::MakeScreen<GuiEndLevel>(challenge != 0);
            return own.ref();
        case Screen::LOSE:
            if (const auto existing = GuiTryAgain::instance()) return existing;
            own = Pavo::MakeScreen<GuiTryAgain>(challenge == 1);
            return own.ref();
        case Screen::DIALOGUE: {
            engine::Owned<GuiPopupDialogue> dialogue = Pavo::MakeScreen<GuiPopupDialogue>("mcGuiPopupDialogue", true);
            // The whole string is one text id here, commas included; only the outro splits it. An
            // empty string keeps the text of the layout.
            if (!str.empty() && dialogue->ExistsControl("mcGuiTxtDialogue"))
                dialogue->SetControlText("mcGuiTxtDialogue", str);
            own = std::move(dialogue);
            return own.ref();
        }
        case Screen::DIALOGUE_OUTRO: {
            engine::Owned<GuiPopupDialogue> dialogue =
                Pavo::MakeScreen<GuiPopupDialogue>("mcGuiPopupDialogueOutro", false);
            // Each part is optional from the end: "A,B" sets the text and the name but plays
            // nothing, and "A" sets the text alone.
            const std::vector<std::string> parts = SplitAtCommas(str);
            if (!parts.empty() && dialogue->ExistsControl("mcGuiTxtDialogue"))
                dialogue->SetControlText("mcGuiTxtDialogue", parts[0]);
            if (parts.size() > 1 && dialogue->ExistsControl("mcGuiTxtName"))
                dialogue->SetControlText("mcGuiTxtName", parts[1]);
            if (parts.size() > 2) Pavo::SApplication::PlaySound(parts[2], 1);
            own = std::move(dialogue);
            return own.ref();
        }
        case Screen::INTRO_MSG: {
            engine::Owned<Pavo::SScreen> message = Pavo::MakeScreen<Pavo::SScreen>("mcGuiMessagesLevelName");
            if (message->ExistsControl("mcGuiTxtTitle"))
                message->SetControlText(
                    "mcGuiTxtTitle", challenge != 0 ? "STR_ENTERCHALLENGE_NAME_" + std::to_string(challenge)
                                                    : "STR_ENTERLEVEL_NAME_" + std::to_string(Global::Current().level));
            own = std::move(message);
            return own.ref();
        }
        default: own = Pavo::MakeScreen<Pavo::SScreen>(screenName); return own.ref();
    }
}

void GuiPopupInitializer::OnEnable() {
    // Being enabled again keeps the first screen, so it is neither built nor registered twice.
    if (built) return;
    built = CreateScreen();
    if (!built) return;
    if (canvas) {
        built->SetParent(canvas->object());
        canvas->SetWorldCamera(camera);
    }
    if (const engine::Ref<GuiManager> router = GuiManager::instance()) router->AddExtraScreenReference(*built);
}

void GuiPopupInitializer::OnUpdate() {
    // The frame time is multiplied by 1000 for the screen, so 0.016 arrives as 16.
    if (built) built->Update(engine::Time::Delta() * 1000);
}

void GuiPopupInitializer::OnDestroy() {
    // The router holds a reference to the screen, so it is removed while the screen still exists,
    // before the release below.
    if (built)
        if (const engine::Ref<GuiManager> router = GuiManager::instance()) router->RemoveExtraScreenReference(*built);
    // Freed here, so that no screen outlives the scene that showed it.
    if (own) own->Free();
    own = nullptr;
    built = nullptr;
}

}  // namespace Kz9Tower

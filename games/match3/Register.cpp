/*
 * Puts the match-3 game's types into the registry, gives them the names that scene content uses,
 * and hands the app shell a set of callbacks into the content tables. Register is the entry point:
 * it runs the shell's own registration, adds the game's types with their aliases, then installs
 * the hooks built by ContentHooks. The aliases are strings paired with types by hand, so renaming
 * a class does not change its alias. The hooks pass ints and strings, which keeps LocationId on
 * this side.
 */
#include "games/match3/Register.h"

#include "frameworks/appshell/Register.h"
#include "frameworks/appshell/app/App.h"
#include "games/match3/characters/CharacterController.h"
#include "games/match3/characters/Match3CharacterController.h"
#include "games/match3/content/ContentTables.h"
#include "games/match3/content/UiString.h"
#include "games/match3/dialogues/DialogueController.h"
#include "games/match3/dialogues/DialoguePopupController.h"
#include "games/match3/entry/EntryButtons.h"
#include "games/match3/game/GameBoard.h"
#include "games/match3/game/GameScene.h"
#include "games/match3/game/Popups.h"
#include "games/match3/hotspots/HotspotHud.h"
#include "games/match3/hotspots/Hotspots.h"
#include "games/match3/hub/LocationSelectionUI.h"
#include "games/match3/hub/PopAnimation.h"
#include "games/match3/hud/Hud.h"
#include "games/match3/hud/SceneUi.h"
#include "games/match3/location/Draggable.h"
#include "games/match3/location/FireworksManager.h"
#include "games/match3/location/SmallComponents.h"
#include "games/match3/tasks/TaskListController.h"

namespace Match3 {
namespace {

/// What the shell's start-up and save ask of the content.
Quillstep::AppHooks ContentHooks() {
    // The lambdas capture nothing and call Content() each time they run, so making the hooks reads
    // no content and a later load shows in their answers.
    Quillstep::AppHooks hooks;
    // The hooks below read the same Content() that this one fills, so they can answer from the
    // json only after it has run. Load's own result goes back to the shell.
    hooks.loadContent = [](const std::string& json) { return Content().Load(json); };
    hooks.hotspotIdsForLocation = [](int location) -> std::optional<std::vector<std::string>> {
        // A null pointer becomes an empty optional. That differs from a list with nothing in it,
        // which comes back as an optional holding an empty vector. The shell gets a copy of the
        // list, so it holds no pointer into the tables.
        const std::vector<std::string>* ids =
            Content().tasks.GetHotspotIdsForLocation(static_cast<LocationId>(location));
        if (!ids) return {};
        return *ids;
    };
    hooks.isTaskActive = [](const std::string& taskId) { return Content().tasks.IsActive(taskId); };
    hooks.isHotspotUnlockable = [](const std::string& id) { return Content().tasks.IsUnlockable(id); };
    // Takes a place in the location order and gives back the location's id as an int. The hooks
    // that take a location expect this id and not the place, and cast it back to LocationId.
    hooks.locationAt = [](int index) { return static_cast<int>(Content().locationOrder.GetLocation(index)); };
    hooks.locationName = [](int location) { return NameOf(static_cast<LocationId>(location)); };
    return hooks;
}

/// The meta game's components, each also under the name that the content's scenes give it.
template <class... Components>
void AddMetaGame(engine::TypeRegistry& types, const char* const (&names)[sizeof...(Components)]) {
    // The array's length is tied to the number of components, so a name too many fails to compile.
    // A name too few does compile and leaves a null pointer at the end, which must not reach the
    // string join below: keep one name for each component.
    types.Add<Components...>();
    // The comma fold runs from left to right, so the first component takes names[0], the second
    // names[1] and so on. Hud is tenth in the pack and gets the tenth name, with the shared prefix
    // in front.
    std::size_t index = 0;
    (types.Alias<Components>(std::string("Com.Quillstep.Varnel.") + names[index++]), ...);
}

}  // namespace

void Register(engine::TypeRegistry& types) {
    // The shell's types go into the same registry, so a caller that registers this game need not
    // register the shell as well.
    Quillstep::Register(types);
    types.Add<UiString, SceneTransition, ContinueMatch3, UpdatePlayButtonLevel, GameBoard, SwipeToSwap, GameScene,
              AutoWin, AutoLose, Popup, BaseScene, StartGamePopup, WinPopup, LosePopup, EarnCoinsPopup, GoToMatch3>();
    // These aliases are spelled out in full because their prefixes differ, and only some have the
    // one that AddMetaGame adds.
    types.Alias<WinPopup>("Varnel.Game.Popups.WinPopup");
    types.Alias<LosePopup>("Varnel.Game.Popups.LosePopup");
    types.Alias<EarnCoinsPopup>("Varnel.Game.Popups.EarnCoinsPopup");
    types.Add<SettingsPopup>().Alias<SettingsPopup>("Varnel.Game.Popups.SettingsPopup");
    types.Alias<GoToMatch3>("Com.Quillstep.Varnel.GoToMatch3");
    types.Alias<Popup>("Varnel.Core.Popup");
    types.Alias<BaseScene>("Varnel.Core.BaseScene");
    types.Alias<StartGamePopup>("Varnel.Game.Popups.StartGamePopup");
    types.Alias<UiString>("Com.Quillstep.Varnel.UiString");
    types.Alias<ContinueMatch3>("Com.Quillstep.Varnel.ContinueMatch3");
    types.Alias<UpdatePlayButtonLevel>("Com.Quillstep.Varnel.UpdatePlayButtonLevel");
    types.Alias<SceneTransition>("Varnel.Core.SceneTransition");
    types.Alias<GameScene>("Varnel.Game.Scenes.GameScene");
    types.Alias<GameBoard>("Varnel.Game.Common.GameBoard");
    types.Alias<SwipeToSwap>("Varnel.Game.Common.SwipeToSwap");
    types.Alias<AutoWin>("Varnel.Game.Common.AutoWin");
    types.Alias<AutoLose>("Varnel.Game.Common.AutoLose");
    // Types and names must stay in the same order. A component put in the middle of one list needs
    // its name at the same spot in the other, or the types after it are registered under a
    // neighbour's name.
    AddMetaGame<CharacterController, Match3CharacterController, DialogueController, DialoguePopupController,
                HotspotTask, HotspotController, HotspotGlossary, OnHotspotOptionTouch, HotspotHud, Hud, SceneUi,
                ShowHUDTutorial, TutorialPopupController, TaskListController, TaskListItemController, TaskListAnimation,
                LocationSelectionUI, LocationSelect, LocationImageComponents, LocationImageAnimation, HandlePlayButton,
                GoToLocation, UpdateBackgroundToLocation, Draggable, FireworksManager, HideAfterDelay, DisableOnClick,
                EnableOnClick, NotificationDisableOnclick, TileTag, Brisas_Starter_Castle, CompleteHotspots,
                CompleteHotspotsHere, CompleteLocations, SetCoins, SetSpells>(types, {"CharacterController",
                                                                                      "Match3CharacterController",
                                                                                      "DialogueController",
                                                                                      "DialoguePopupController",
                                                                                      "HotspotTask",
                                                                                      "HotspotController",
                                                                                      "HotspotGlossary",
                                                                                      "OnHotspotOptionTouch",
                                                                                      "HotspotHud",
                                                                                      "Hud",
                                                                                      "SceneUi",
                                                                                      "ShowHUDTutorial",
                                                                                      "TutorialPopupController",
                                                                                      "TaskListController",
                                                                                      "TaskListItemController",
                                                                                      "TaskListAnimation",
                                                                                      "LocationSelectionUI",
                                                                                      "LocationSelect",
                                                                                      "LocationImageComponents",
                                                                                      "LocationImageAnimation",
                                                                                      "HandlePlayButton",
                                                                                      "GoToLocation",
                                                                                      "UpdateBackgroundToLocation",
                                                                                      "Draggable",
                                                                                      "FireworksManager",
                                                                                      "HideAfterDelay",
                                                                                      "DisableOnClick",
                                                                                      "EnableOnClick",
                                                                                      "NotificationDisableOnclick",
                                                                                      "TileTag",
                                                                                      "Brisas_Starter_Castle",
                                                                                      "CompleteHotspots",
                                                                                      "CompleteHotspotsHere",
                                                                                      "CompleteLocations",
                                                                                      "SetCoins",
                                                                                      "SetSpells"});
    // Building the hooks calls none of them, so this step needs no loaded content.
    Quillstep::UseHooks("Varnel", ContentHooks());
}

}  // namespace Match3

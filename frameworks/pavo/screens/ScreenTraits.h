#pragma once

#include <string>
#include <variant>

#include "platform/core/Owned.h"
#include "platform/core/math/Vec.h"

namespace Pavo {

class DisplayObject;
class GuiControl;
class ScreenTrail;
class SScreen;

/// How "gui", "styles" and "strings" are read.
struct DescriptionTraits {
    /// What the kind "on_off" makes.
    enum class OnOff {
        Switch,        ///< Of the two clips in "aniData".
        StateButton,   ///< The same as "ani_on_off".
        ByPressClip,   ///< A state button if the first clip's family has a press clip, else a switch.
        LinkedSwitch,  ///< Of "onLink" and "offLink".
    };
    /// What makes the kind "button" a state button.
    enum class StateButton {
        ByPressClip,        ///< There is a clip named "link" + "_press".
        ByFamilyPressClip,  ///< The same, also for "link" without its "_on". "ani_button" is this kind too.
        ByRootLink,         ///< It has a "rootLink"; `ScreenTraits::makeStateButton` makes it.
    };

    bool hasStyles = true;
    bool plainStrings = false;       ///< An entry of "strings" is the text itself, not a record with a "value".
    bool reportsMissingKeys = true;  ///< "type" and "link", as `Common::GetString` does.
    bool missingScreenIsError = false;
    OnOff onOff = OnOff::Switch;
    StateButton stateButton = StateButton::ByPressClip;
    /// Every layer with a picture must be described, contents are `GuiContainer`s, and screens may add kinds.
    bool everyLayerIsControl = false;
    /// A text takes its box from the clip in "link", and its alignment from "valign" and "align_".
    bool textBoxFromClip = false;
};

/// How controls follow the edges of the screen.
struct LayoutTraits {
    bool centred =
        false;  ///< A screen's origin is the middle of the reference area and y is up, not top left and down.
    std::string safeAreaKey = "ignoreSafeArea";  ///< Empty: no control can ignore the safe area.
    bool usesSideInsets = true;                  ///< Without them the key is a flag, not a set of bits.
    bool scalesInsets = false;                   ///< Turns insets from pixels into canvas units.
};

struct ControlTraits {
    enum class Reports { Clicks, ClicksAndHovers, Everything };

    Reports reports = Reports::Everything;  ///< What a screen hears from its buttons.
    bool logsClicks = false;
    /// Controls listen on a clip's "mcCollision" layer and make its pictures take touches. Otherwise they rely on the
    /// engine's button, and on clips that take touches from the start.
    bool listensOnCollisions = true;
    bool animatesSwitches = true;
    bool disabledLetsTouchesThrough = false;  ///< Any control, not only a button. Clip controls begin disabled.

    // State buttons.
    /// They do all that a plain button does. Otherwise `SetClip` only adds a picture, and `state()` never changes.
    bool extendPlainButtons = false;
    float clickDelay = 50;  ///< Milliseconds from the click to its report.
    std::string overClip = "_on";
    std::string disabledClip = "_off";
    std::string disabledFallback = "_press";  ///< For a button without that clip. Empty: it must have one.
    std::string offSetFallback;               ///< The same for the off set of an on/off button.
    bool hoversWhileDisabled = true;
    bool reportsHoverFirst = false;  ///< Before the look changes.
    /// A click is over only once it is reported: no other is taken until then, and only then an on/off button toggles.
    bool clickEndsWithReport = false;
};

struct GameScreenTraits {
    bool hasOverlays = false;  ///< "CanvasMiniGame" and "CanvasOver".
    bool hudHasRect = false;
    bool updatesOwnClip = true;
    bool laysOutItself = false;
    bool laysOutHud = true;
};

/// The canvas "MainCanvas" that `SScreenManager::BuildExpandingCanvas` makes, through the main camera.
struct MainCanvasTraits {
    int layer = 0;
    float planeDistance = 10;  ///< World units in front of the camera.
    int sortingOrder = 0;
};

/// What differs between the games in their screens, controls and router.
struct ScreenTraits {
    /// The layout of the games whose screens are centred, and whose controls report clicks alone.
    static ScreenTraits Centred();

    /// Those of the running game.
    static const ScreenTraits& Current();

    DescriptionTraits description;
    LayoutTraits layout;
    ControlTraits controls;
    GameScreenTraits gameScreen;

    bool stretchesRoot = false;        ///< A screen's root fills its parent, on the UI layer.
    bool usesStandInClips = true;      ///< Otherwise a screen or a switch whose clip is missing gets an empty one.
    bool blankHasClip = true;          ///< A screen without a clip name still gets an empty clip.
    bool finishOnlySettles = false;    ///< `OnFinishScreen` leads from `ST_INIT` to `ST_MAINFRAME`, never to `ST_END`.
    bool freesPopup = true;            ///< Otherwise a popup goes with its screen without hearing `Free`.
    bool popupHidesPopup = false;      ///< A popup hides its own clip while it holds another.
    bool replacingDropsPopup = false;  ///< `AddPopup` first calls the screen's own `DropPopup`.
    bool effectsTakePresses = false;   ///< See `GuiEffect::activePress`.
    bool detachesScreens = false;      ///< A screen leaves the canvas before it is freed.
    /// What a press on a `MenuScreen` plays where the screen's `PressSound` names nothing of its own: a sound's
    /// handle, or its id, looked up at each press. By default nothing.
    std::variant<std::monostate, int, std::string> pressSound;

    /// What the router's constructor makes: nothing, for a game's router that makes its own canvases; the three
    /// containers of `SScreenManager::BuildUiRoot`; one camera canvas that expands the reference area to the screen;
    /// or one such container with the input module and `canvas()`, as `SScreenManager::BuildExpandingUiRoot` does.
    enum class RouterCanvas { Own, UiRoot, Expanding, ExpandingUiRoot };
    RouterCanvas routerCanvas = RouterCanvas::Own;
    MainCanvasTraits mainCanvas;
    bool ticksTweens = false;
    bool keyboardFirst = false;  ///< The keyboard step comes before the screen's update.
    bool guardsFree = false;     ///< What the last screen's `Free` throws is only logged.

    // Set by the games that have these classes.
    engine::Owned<GuiControl> (*makeStateButton)(DisplayObject& layer, const std::string& name,
                                                 const std::string& rootLink) = nullptr;
    engine::Owned<ScreenTrail> (*makeTrail)(int delayAppear, int delayDisplace, engine::Vec3 from, engine::Vec3 to,
                                            SScreen& screen) = nullptr;
};

}  // namespace Pavo

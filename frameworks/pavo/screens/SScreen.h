#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/gui/GuiControl.h"
#include "frameworks/pavo/kinetra/ClipScreen.h"
#include "frameworks/pavo/screens/EdgeLayout.h"
#include "platform/core/Json.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/SceneObject.h"

namespace Pavo {

class GuiContainer;
class GuiEffect;
class NanoEffect;
class ScreenTrail;

/// A screen, popup, HUD or panel: one clip, whose described layers become controls. Times are milliseconds.
///
/// It is built in two steps, so always make one with `MakeScreen`, and put what needs controls into `OnCreate`:
///
///     class Menu final : public SScreen {
///     public:
///         Menu() : SScreen("gui_menu") {}
///
///     private:
///         void OnCreate() override { SetControlTextReplace("mcBest", "STR_BEST", "#", best); }
///         void OnUIPress(GuiControl& control, EventData) override {
///             if (control.name() == "mcHelp") AddPopup(MakeScreen<Help>());
///         }
///     };
///
/// Its owner calls `Free` and drops it, which may happen inside any of its own hooks.
class SScreen : public engine::Object, public ClipScreen {
public:
    static constexpr int ST_INIT = 0;
    static constexpr int ST_TRANSITION_INIT = 1;
    static constexpr int ST_MAINFRAME = 2;
    static constexpr int ST_TRANSITION_END = 3;
    static constexpr int ST_END = 4;
    static constexpr int TIME_APPEAR = 300;
    static constexpr int TIME_DISAPPEAR = 250;

    using ControlTable = engine::OrderedMap<std::string, engine::Owned<GuiControl>>;

    /// An empty name gives a screen with no picture and no controls.
    explicit SScreen(std::string clipName);

    /// The second step of `MakeScreen`: the root, the clip, the controls, and then `OnCreate`.
    void Build();
    virtual void Update(float dt);
    virtual void Free();

    // All of these are absent once the screen is freed.
    engine::Ref<DisplayObject> canvas() const { return m_canvas.ref(); }
    engine::Ref<engine::SceneObject> gameObject() const;  ///< The root.
    engine::Ref<SAnimation> clip() const { return m_clip.ref(); }
    engine::Ref<SScreen> popup() const { return m_popup.ref(); }

    const ControlTable& controls() const { return m_controls; }
    const std::string& className() const { return m_className; }
    int state() const { return m_state; }

    // Placing. y is down, unless the game's layout is centred.

    float x() const;
    float y() const;
    void SetX(float value);
    void SetY(float value);
    void SetPosition(float valueX, float valueY);
    /// An absent parent detaches the screen.
    virtual void SetParent(engine::Ref<engine::SceneObject> parent, bool worldPositionStays = false);
    void SetAlpha(float alpha);
    /// Of the clip: a popup stays as it is.
    void SetVisible(bool visible);
    bool IsVisible() const;

    // Controls, by layer name. A missing one is a warning, except where it says otherwise.

    /// Adds the controls that are described under `clipName`.
    static void ParseControls(SScreen& screen, const std::string& clipName);
    void CreateControlOnContainer(const std::string& name, const engine::Json& data, DisplayObject& container,
                                  float x = 0, float y = 0);
    /// For kinds of the game's own, which wire their own callbacks. Empty: the kind is not supported.
    virtual engine::Owned<GuiControl> CreateCustomControlContainer(const std::string& name, const engine::Json& data,
                                                                   DisplayObject& container, float x, float y);
    virtual void LoadData() {}
    void RemoveControls();

    bool ExistsControl(std::string_view id) const { return m_controls.contains(id); }  ///< Silent.
    engine::Ref<GuiControl> GetControl(std::string_view id) const;
    /// A control of another class is an error, and gives none.
    template <class T>
    engine::Ref<T> GetControl(std::string_view id) const {
        const engine::Ref<GuiControl> control = GetControl(id);
        const engine::Ref<T> typed = control.As<T>();
        if (control && !typed) ReportWrongClass(*control, typeid(T));
        return typed;
    }
    /// The controls of a class whose names hold a match of a regular expression, in layer order or by name.
    template <class T>
    std::vector<engine::Ref<T>> GetControls(const std::string& regex, bool sort = false) const {
        std::vector<engine::Ref<T>> found;
        for (const engine::Ref<GuiControl>& control : ControlsMatching(regex, sort)) {
            if (const engine::Ref<T> typed = control.As<T>()) found.push_back(typed);
        }
        return found;
    }

    void SetControlVisible(std::string_view id, bool visible);  ///< Silent, unless every layer is a control.
    void SetControlInteractive(std::string_view name, bool interactive);
    void SetControlFrame(std::string_view name, int frame);
    void SetControlText(std::string_view control, std::string_view textId, std::string_view addText = "");
    /// Shows `text` as it stands, with no text id to look up; a missing control is warned of and left.
    void SetControlTextRaw(std::string_view control, std::string text);
    void SetControlTextReplace(std::string_view control, std::string_view textId, std::string_view find,
                               const Replacement& replace);
    void SetControlTextReplaceGroup(std::string_view control, std::string_view textId,
                                    const std::vector<std::string>& find, const std::vector<Replacement>& replace);

    // Popups. A screen holds one at a time, which may hold another.

    virtual engine::Ref<SScreen> AddPopup(engine::Owned<SScreen> popupScreen);
    virtual void DropPopup();
    /// False once the screen is freed, or has gone with the screen that held it as its popup. A popup's answer may
    /// free the screens below it, so a step checks this after it has passed control to its popup.
    bool IsHeld() const { return m_canvas && !m_goneWithHolder; }

    // Effects. The screen owns them, and frees them when they are over.

    engine::Ref<GuiEffect> CreateGuiEffect(const std::string& name, DisplayObject& canvasFx, float scale = 1);
    /// Plays the screen `idUITransition` with `nameClip` in its control "mcGuiBg".
    void CreateGuiTransition(const std::string& nameClip, DisplayObject& canvasFx, engine::Callback<GuiEffect&> OnEndFx,
                             const std::string& idUITransition);
    /// Particles inside a control, or inside any object. The result is absent if there is no such effect.
    void CreateNanoEffect(const std::string& fxName, std::string_view guiContentName, float x, float y,
                          bool showWarning = true);
    engine::Ref<NanoEffect> CreateNanoEffectIn(engine::Ref<engine::SceneObject> content, const std::string& fxName,
                                               float x, float y, bool showWarning = true);
    void DeleteAllEffects();  ///< The particles only.
    /// Needs `ScreenTraits::makeTrail`. The trail calls `OnUpdateCount` when it arrives.
    void AddTrailFx(engine::Vec3 initPos, engine::Vec3 endPos);
    virtual void OnUpdateCount() {}

    /// Clones a template behind everything else of the screen. Absent, with an error, if there is none.
    engine::Ref<engine::SceneObject> AddOrvantElement(const std::string& name, AssetType type);
    /// Clones a template in front, and gives it the game's component `Effect`, which is to destroy it in the end.
    /// Absent if there is no such template, or if the id is in use.
    template <class Effect>
    engine::Ref<Effect> AddOrvantFx(const std::string& id, const std::string& fxName, AssetType type) {
        const engine::Ref<engine::SceneObject> clone = CloneFx(id, fxName, type);
        return clone ? &clone->AddComponent<Effect>() : nullptr;
    }
    template <class Effect>
    engine::Ref<Effect> AddOrvantFx(const std::string& id, const std::string& fxName, float x, float y,
                                    AssetType type) {
        const engine::Ref<Effect> effect = AddOrvantFx<Effect>(id, fxName, type);
        if (effect) MoveOrvantFx(id, x, y);
        return effect;
    }
    template <class Effect>
    engine::Ref<Effect> AddOrvantFx(const std::string& id, const std::string& fxName, const GuiControl& refControl,
                                    AssetType type) {
        return AddOrvantFx<Effect>(id, fxName, refControl.GetX(), refControl.GetY(), type);
    }
    void MoveOrvantFx(std::string_view id, float x, float y);
    void RemoveOrvantFx(std::string_view id);

    // State. The clip's actions "sg" and "fg" stop and finish the screen.

    void OnStopScreen() override;
    virtual void OnResumeScreen();
    void OnFinishScreen() override;
    virtual bool IsFinished() const { return m_state == ST_END; }
    virtual bool IsStopped() const { return m_state == ST_MAINFRAME; }

    // Events from the router. By default they go on to the popup. Positions are screen pixels.

    virtual void OnMouseDown(engine::Vec2 position);
    virtual void OnMouseMove(engine::Vec2 position);
    virtual void OnMouseUp(engine::Vec2 position);
    /// False when the keys are the screen's own to read: it is at rest and has no popup.
    virtual bool HandleKeyboardEvents();
    /// Also moves the edge-bound controls.
    virtual void OnChangeResolution(int width, int height);
    virtual void OnChangeOrientation(int /*orientation*/) {}
    virtual void OnAssetsLoadComplete() {}  ///< For loader screens; any other has nothing to do.
    virtual void OnFocusIn() {}
    virtual void OnFocusOut() {}
    virtual void OnGui() {}

    engine::Ref<SScreen> parentScreen;  ///< Set while this is a popup.
    std::vector<engine::Owned<GuiEffect>> guiEffects;

protected:
    /// The clip and the controls exist now. An override calls its base class's first.
    virtual void OnCreate() {}
    /// Fills a container that has a link; by default with a plain screen of that name.
    virtual void CreateGuiContent(GuiContainer& container);

    /// A click. By default it goes on to `OnClickControl`, which remembers the control's name.
    virtual void OnUIPress(GuiControl& control, EventData eventData);
    virtual void OnClickControl(GuiControl& control);
    // `ControlTraits::reports` says which of these a game hears.
    virtual void OnUIOver(GuiControl&, EventData) {}
    virtual void OnUIOut(GuiControl&, EventData) {}
    virtual void OnUIStartPress(GuiControl&, EventData) {}
    virtual void OnUIFinishPress(GuiControl&, EventData) {}

    engine::Owned<DisplayObject> m_canvas;
    engine::Owned<SAnimation> m_clip;
    ControlTable m_controls;
    engine::Owned<SScreen> m_popup;
    std::string m_lastControlClicked;
    std::string m_className;
    int m_state = ST_INIT;

private:
    void CreateRoot();
    void CreateClip();
    void ListenTo(GuiControl& control);
    void AddControl(const std::string& name, const engine::Json& data, DisplayObject& layer, engine::Vec2 at);
    /// Moves and grows a control as the screen's shape asks.
    void LayOut(GuiControl& control, const EdgeLayout& layout, EdgeLayout::Midline midline);
    void ReleasePopup();
    void LetPopupsGo();
    void UpdateEffects(float dt);
    void FreeEffects();
    engine::Ref<engine::SceneObject> CloneFx(const std::string& id, const std::string& fxName, AssetType type);
    std::vector<engine::Ref<GuiControl>> ControlsMatching(const std::string& regex, bool sort) const;
    static void ReportWrongClass(const GuiControl& control, const std::type_info& wanted);

    std::string m_clipName;
    bool m_goneWithHolder = false;  ///< Its holder was freed without freeing it: see `ScreenTraits::freesPopup`.
    std::vector<engine::Owned<ScreenTrail>> m_trail;
    std::vector<engine::Owned<NanoEffect>> m_nanoEffects;
    engine::OrderedMap<std::string, engine::Ref<engine::SceneObject>> m_orvantFxs;
};

/// Constructs and builds a screen. It has no parent yet.
template <class T = SScreen, class... Args>
engine::Owned<T> MakeScreen(Args&&... args) {
    engine::Owned<T> screen = engine::MakeOwned<T>(std::forward<Args>(args)...);
    screen->Build();
    return screen;
}

}  // namespace Pavo

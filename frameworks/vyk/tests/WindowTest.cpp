/*
 * Runs windows through a real engine frame by frame and checks what their hooks record. The
 * fixture builds three inactive window patterns and a canvas, hands them to a WindowManager, and
 * each test then opens windows by name and advances frames with Step. Opening, closing and
 * destruction are spread over frames, so the number of steps between two checks is part of what is
 * tested.
 */
#include <gmock/gmock.h>

#include "frameworks/vyk/Register.h"
#include "frameworks/vyk/windows/WindowManager.h"
#include "platform/input/Input.h"
#include "testing/fixture/TestEngine.h"

namespace VYK {
namespace {

/// A window that writes down its hooks.
class Noting final : public BaseWindow {
public:
    static void Describe(engine::Type<Noting>& type) { type.Base<BaseWindow>(); }
    std::string trace;
    std::string* closedInto = nullptr;  ///< Outlives the window.

private:
    void WindowOpened() override { trace += "opened "; }
    void WindowIdle() override { trace += "idle "; }
    void WindowClosed() override {
        trace += "closed ";
        // Copies the record out while the window still exists, for a test that looks at it after
        // the window is destroyed.
        if (closedInto) *closedInto = trace;
    }
};

void RegisterNoting(engine::TypeRegistry& types) { types.Add<Noting>(); }

struct Names : WindowEnumTemplate {
    static inline const WindowValue none{"none"}, Menu{"Menu"}, Popup{"Popup"}, Hud{"Hud"};
    // Register takes addresses, which stay valid because the values are static.
    Names() { Register({&none, &Menu, &Popup, &Hud}); }
};

struct Windows : testing::Test, rig::TestEngine {
    Windows() : rig::TestEngine({Register, RegisterNoting}) {
        WindowReferences& references = engine::MakeAsset<WindowReferences>();
        for (auto [name, group, depth] :
             {std::tuple{"Menu", Layer::Group::Menu, 2.0f}, std::tuple{"Popup", Layer::Group::Popup, 3.0f},
              std::tuple{"Hud", Layer::Group::Menu, 0.0f}}) {
            engine::SceneObject& pattern = engine::SceneObject::Create(name);
            pattern.SetActive(false);
            // The child's z gives each pattern a known depth, from which the expected positions in
            // the layer test follow.
            pattern.AddChild("Deep").transform().SetLocalPosition({0, 0, depth});
            pattern.AddComponent<Noting>().m_Layer.m_Group = group;
            references.m_DirectReferences.push_back(pattern);
        }
        engine::SceneObject& canvas = engine::SceneObject::Create("MainCanvas");
        canvas.rect();
        canvas.SetActive(false);
        manager = engine::SceneObject::Create("Windows").AddComponent<WindowManager>([&](WindowManager& made) {
            made.m_WindowReferences = references;
            made.m_MainCanvasPrefabs = {canvas};
        });
    }
    // The cast to a reference throws std::bad_cast if the opened window is not a Noting.
    Noting& Open(const WindowValue& value) { return dynamic_cast<Noting&>(*value.Open()); }
    float ZOf(BaseWindow& window) { return window.transform().localPosition().z; }
    // Key down and key up fall in different frames. The key up is still queued on return, so
    // callers step again afterwards.
    void PressBack() {
        engine::Input::Post({.kind = engine::InputEvent::Kind::KeyDown, .key = engine::Key::Escape});
        Step();
        engine::Input::Post({.kind = engine::InputEvent::Kind::KeyUp, .key = engine::Key::Escape});
    }

    // Built before the constructor body runs, so the names are registered by the time the manager
    // is created.
    const Names names;
    engine::Ref<WindowManager> manager;
};

TEST_F(Windows, APlainWindowOpensOnItsSecondFrameAndGoesTwoFramesAfterClose) {
    Noting& window = Open(Names::Menu);
    EXPECT_EQ(window.name(), "Menu");
    Step();
    EXPECT_EQ(window.CurrentState(), BaseWindow::Intro);
    Step(2);
    EXPECT_EQ(window.trace, "opened idle idle ");
    // Taken before closing: the plain reference dangles once the window is destroyed, while the
    // Ref then tests false.
    const engine::Ref<Noting> ref = window;
    Names::Menu.Close();
    EXPECT_FALSE(Names::Menu.IsOpen());
    Step();
    EXPECT_EQ(window.CurrentState(), BaseWindow::Outro);
    Step();
    EXPECT_FALSE(ref);
}

TEST_F(Windows, ClosingDuringTheIntroStillOpensFirst) {
    Noting& window = Open(Names::Menu);
    std::string trace;
    window.closedInto = &trace;
    Step();
    window.Close();
    Step(2);
    EXPECT_EQ(trace, "opened closed ");
}

TEST_F(Windows, LayersAndAgeOrderDrawingAndDepth) {
    Noting& popup = Open(Names::Popup);
    Noting& menu = Open(Names::Menu);
    Noting& later = Open(Names::Menu);
    EXPECT_THAT(manager->GetAllWindows(), testing::ElementsAre(&menu, &later, &popup));
    // The front window sits at 0 and each one behind it is pushed back by the depths in front:
    // later at 3 for the popup, menu at 3 + 2 = 5.
    EXPECT_EQ(ZOf(popup), 0);
    EXPECT_EQ(ZOf(later), 3);
    EXPECT_EQ(ZOf(menu), 5);
    EXPECT_EQ(Names::Menu.Get(), &later);

    manager->SetLayer(menu, 100);
    EXPECT_THAT(manager->GetAllWindows(), testing::ElementsAre(&later, &popup, &menu));
    // Now menu is in front with depth 2, so popup moves back to 2.
    EXPECT_EQ(ZOf(menu), 0);
    EXPECT_EQ(ZOf(popup), 2);
    EXPECT_EQ(menu.transform().SiblingIndex(), 2);
}

TEST_F(Windows, TheBackKeyClosesTheTopPopupOnly) {
    Noting& menu = Open(Names::Menu);
    Step(3);
    PressBack();
    Step(3);
    EXPECT_TRUE(Names::Menu.IsOpen());

    const engine::Ref<Noting> popup = Open(Names::Popup);
    Step(3);
    PressBack();
    Step(3);
    EXPECT_FALSE(popup);
    EXPECT_EQ(Names::Menu.Get(), &menu);
}

TEST_F(Windows, CloseAllButSomeAndUnknownNames) {
    Noting& hud = Open(Names::Hud);
    Open(Names::Menu);
    Open(Names::Popup);
    Step(2);
    manager->CloseAllWindowsExcept({hud});
    Step(3);
    EXPECT_THAT(manager->GetAllWindows(), testing::ElementsAre(&hud));
    // This value is not among those that Names registers, and no pattern bears its name.
    const WindowValue missing("Missing");
    EXPECT_THAT([&] { missing.Open(); }, testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(
                                             "Window Missing was not found in the WindowReferences Asset")));
}

}  // namespace
}  // namespace VYK

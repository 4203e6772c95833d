#pragma once

#include <array>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace QBTrundleLine {

/// A tutorial page: any press on the screen turns it.
class TutorialUI final : public engine::Component {
public:
    static void Describe(engine::Type<TutorialUI>& type);

    engine::Event<> OnTapped;

private:
    void OnUpdate() override;
};

enum class TutorialUIType { Joystick = 0, Tray = 1, ChangeView = 2, CenterCar = 3 };
enum class TutorialTrayType { TrayItems = 0, PanWorld = 1 };

/// Pages through the driving tutorial; its end is remembered in the record.
class TutorialUIController final : public engine::Component {
public:
    static void Describe(engine::Type<TutorialUIController>& type);

    void ShowTutorial(TutorialUIType type);
    void Show() { ShowTutorial(TutorialUIType::Joystick); }
    void Tester() { ShowTutorial(TutorialUIType::Tray); }
    /// A page is on the screen.
    bool IsShowing() const { return static_cast<bool>(page); }

    engine::Ref<TutorialUI> joyStick, tray, changeView, centerCar;
    int totalCount = 3;
    int currentIndex = 0;

private:
    void OnTapped();
    std::array<engine::Ref<TutorialUI>, 4> Pages() const;

    engine::Ref<TutorialUI> page;
};

/// Pages through the tray tutorial; in AR play it has one page.
class TutorialTrayController final : public engine::Component {
public:
    static void Describe(engine::Type<TutorialTrayController>& type);

    void ShowTutorial(TutorialTrayType type);
    void Show() { ShowTutorial(TutorialTrayType::TrayItems); }
    /// A page is on the screen.
    bool IsShowing() const { return static_cast<bool>(page); }

    engine::Ref<TutorialUI> trayItems, panWorld;
    int totalCount = 1;
    int currentIndex = 0;

private:
    void OnTapped();
    std::array<engine::Ref<TutorialUI>, 2> Pages() const;

    engine::Ref<TutorialUI> page;
};

}  // namespace QBTrundleLine

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/OnScreenStick.h"
#include "platform/ui/PagedScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/tests/UiTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Controls = UiTest;

TEST_F(Controls, AButtonSwapsSpritesAlsoWhenAGroupLocksIt) {
    canvas.Add(ui::Group("Screen").With("CanvasGroup")).Add(ui::PictureButton("Play", ""));
    Show();
    Button& button = Find<Button>("Play");
    button.transition = Transition::SpriteSwap;
    button.pressedSprite = Sprite::Create(*Texture::Create(4, 4));
    button.disabledSprite = Sprite::Create(*Texture::Create(4, 4));

    Press(kMiddle);
    EXPECT_EQ(button.image()->activeSprite(), button.pressedSprite);
    Lift(kMiddle);
    EXPECT_FALSE(button.image()->activeSprite());
    Find<CanvasGroup>("Screen").interactable = false;
    Step();
    EXPECT_EQ(button.image()->activeSprite(), button.disabledSprite);
}

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn) {
    content::Node& tabs = canvas.Add(ui::Column("Tabs").With("ToggleGroup"));
    for (const std::string name : {"A", "B"})
        tabs.Add(ui::Toggle(name, name, name == "A")).Set("Toggle", {{"group", "Tabs"}});
    canvas.Add(ui::Button("Reset", "Reset", Call("A:Toggle", "isOn", true)).At(0, -250));
    Show();
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        Find<Toggle>(name).onValueChanged.Add(&Find(name),
                                              [&, name](bool on) { changes.push_back((on ? "+" : "-") + name); });
    }

    Tap("B");
    Tap("B");
    Tap("Reset");
    EXPECT_THAT(changes, ElementsAre("-A", "+B", "-B", "+A"));
}

TEST_F(Controls, AGroupThatStartsWithSeveralTogglesOnLeavesTheFirstOn) {
    content::Node& tabs = canvas.Add(ui::Column("Tabs").With("ToggleGroup"));
    for (const std::string name : {"A", "B", "C"})
        tabs.Add(ui::Toggle(name, name, name != "A")).Set("Toggle", {{"group", "Tabs"}});
    Show();

    const auto on = [&](const char* name) { return Find<Toggle>(name).isOn(); };
    EXPECT_EQ(std::tuple(on("A"), on("B"), on("C")), std::tuple(false, true, false));
    EXPECT_EQ(Find<Graphic>("C/Box/Mark").stateTint.a, 0) << "its mark is hidden too";
}

TEST_F(Controls, ASliderFollowsTheFingerAndPassesItsValueOn) {
    canvas.Add(ui::Slider("Volume", 0, Call("Bar/Fill:Image", "fillAmount")));
    canvas.Add(ui::Bar("Bar").At(0, 200));
    Show();

    Tap(kMiddle);
    EXPECT_FLOAT_EQ(Find<Image>("Bar/Fill").fillAmount, 0.5f);
    EXPECT_NEAR(Where("Handle").center().x, kMiddle.x, 0.01);

    // Held off its middle, the handle stays, and then moves with the finger.
    const Vec2 grip = kMiddle + Vec2{Where("Handle").width / 3, 0};
    Press(grip);
    EXPECT_FLOAT_EQ(Find<Slider>("Volume").value(), 0.5f);
    Move(grip + Vec2{Where("Range").width / 4, 0});
    EXPECT_NEAR(Find<Slider>("Volume").value(), 0.75f, 0.001);
    Lift(grip);
    Drag(kMiddle, {1270, 10});
    EXPECT_EQ(Find<Slider>("Volume").value(), 1);

    // It belongs to the finger that pressed it first: a second finger moves it neither then nor after.
    const float quarter = Where("Range").width / 4;
    Press(kMiddle, 0);
    Press(kMiddle - Vec2{quarter, 0}, 1);
    Move(kMiddle - Vec2{2 * quarter, 0}, 1);
    EXPECT_FLOAT_EQ(Find<Slider>("Volume").value(), 0.5f);
    Move(kMiddle + Vec2{quarter, 0}, 0);
    EXPECT_NEAR(Find<Slider>("Volume").value(), 0.75f, 0.001);
    Lift(kMiddle + Vec2{quarter, 0}, 0);
    Move(kMiddle - Vec2{quarter, 0}, 1);
    Lift(kMiddle, 1);
    EXPECT_NEAR(Find<Slider>("Volume").value(), 0.75f, 0.001);
}

TEST_F(Controls, AFieldTakesKeysOnlyWhileFocused) {
    canvas.Add(ui::InputField("Level")).Set("InputField", {{"content", InputContent::Integer}, {"characterLimit", 3}});
    Show();
    std::vector<std::string> entered;
    InputField& field = Find<InputField>("Level");
    field.onEndEdit.Add(&field, [&](const std::string& text) { entered.push_back(text); });
    const auto type = [&](std::string text) {
        Input::Post({.kind = InputEvent::Kind::Text, .text = std::move(text)});
        Step();
    };

    type("9");
    Tap("Level");
    type("1é2\b3456");
    Tap(Vec2{10, 10});
    type("\b");
    EXPECT_THAT(entered, ElementsAre("134"));
    EXPECT_EQ(field.textComponent->text, "134");

    std::vector<std::string> changes;
    field.onValueChanged.Add(&field, [&](const std::string& text) { changes.push_back(text); });
    field.SetTextWithoutNotify("7");
    field.SetText("8");
    field.SetText("8");
    EXPECT_THAT(changes, ElementsAre("8"));
    EXPECT_EQ(field.textComponent->text, "8");
}

TEST_F(Controls, ADropdownOffersItsOptionsAboveEverything) {
    canvas.Add(ui::Dropdown("Track", {"Beach", "Moon"}).At(0, 250));
    canvas.Add(ui::Panel("Cover", 600, 300));
    Show();

    Tap("Track");
    Tap("Moon");
    EXPECT_EQ(Find<Dropdown>("Track").value(), 1);
    EXPECT_EQ(Find<Text>("Track/Label").text, "Moon");
    EXPECT_FALSE(SceneObject::Find("Moon"));
}

// The options opened in the middle of the canvas, away from the control that was tapped.
TEST_F(Controls, ADropdownOpensItsOptionsAtItsControlOnTheSideWithRoom) {
    constexpr float kNear = 20;  // pixels between the control's edge and the first option
    canvas.Add(ui::Dropdown("Track", {"Beach", "Moon", "Lake"}).At(-300, 250));
    canvas.Add(ui::Dropdown("Colour", {"Red", "Blue"}).At(300, -300));
    Show();
    const struct {
        const char* control;
        std::vector<const char*> options;
        bool below;
    } cases[] = {{"Track", {"Beach", "Moon", "Lake"}, true}, {"Colour", {"Red", "Blue"}, false}};
    for (const auto& [control, options, below] : cases) {
        SCOPED_TRACE(control);
        const Rect field = Where(control);
        Tap(control);
        float edge = below ? field.y : field.yMax();
        for (const char* option : options) {
            const Rect place = Where(option);
            EXPECT_NEAR(place.x, field.x, 1) << option << " stands aside of the control";
            const float gap = below ? edge - place.yMax() : place.y - edge;
            EXPECT_TRUE(gap >= 0 && gap < kNear) << option << " stands " << gap << " pixels from the one before it";
            edge = below ? place.y : place.yMax();
        }
        Tap(options.front());
        EXPECT_EQ(Find<Dropdown>(control).value(), 0);
        EXPECT_FALSE(SceneObject::Find(options.front()));
    }
}

TEST_F(Controls, AListTakesADragFromItsButtonCoastsAndSpringsBack) {
    canvas.Add(ui::ScrollView("List", 340, 400, std::vector(12, ui::Button("Item", "Item"))));
    Show();
    ScrollView& list = Find<ScrollView>("List");
    int clicks = 0;
    for (const Ref<Button>& item : list.object().GetComponentsInChildren<Button>()) {
        item->onClick.Add(&list, [&] { ++clicks; });
    }
    const Vec2 first = Where("Item").center();

    Drag(first, first - Vec2{0, 200});
    EXPECT_GT(list.normalizedPosition().y, 1);
    RunFor(2);
    EXPECT_NEAR(list.normalizedPosition().y, 1, 0.001);

    Drag(first, first + Vec2{0, 100});
    const float released = list.normalizedPosition().y;
    RunFor(0.5f);
    EXPECT_LT(list.normalizedPosition().y, released - 0.1f);
    EXPECT_EQ(clicks, 0);

    list.SetNormalizedPosition({0, 1});
    Tap(first);
    EXPECT_EQ(clicks, 1);

    // A tap that stops the flung list only stops it; once the list rests, a tap clicks again.
    Drag(first, first + Vec2{0, 150}, 4);
    Tap(first);
    EXPECT_EQ(list.velocity, Vec2::Zero);
    RunFor(0.5f);
    Tap(first);
    EXPECT_EQ(clicks, 2);
}

// In a slow frame the whole of a drag can arrive at once: the list follows all of it, as it follows a drag that
// comes over many frames, and not only what comes after the frame in which the drag began.
TEST_F(Controls, AListFollowsADragThatComesWithinOneFrame) {
    canvas.Add(ui::ScrollView("List", 340, 400, std::vector(12, ui::Button("Item", "Item"))));
    Show();
    const Vec2 first = Where("Item").center();
    const float top = Where("Item").y;
    Press(first);
    for (int move = 1; move <= 5; ++move)
        Input::Post({.kind = InputEvent::Kind::FingerMove, .x = first.x, .y = first.y + 30.f * move});
    Step();
    EXPECT_NEAR(Where("Item").y - top, 150, 0.5f) << "the list did not follow the drag of its first frame";
}

// A finger that rests slows the drag's speed by how long it rests, however the time comes in frames: a hitch of a
// tenth of a second keeps as much of a fling as six frames at 60 a second do.
TEST_F(Controls, AListsFlingLosesToAStillFingerByHowLongItRests) {
    canvas.Add(ui::ScrollView("List", 340, 400, std::vector(12, ui::Button("Item", "Item"))));
    Show();
    ScrollView& list = Find<ScrollView>("List");
    const Vec2 first = Where("Item").center();
    const auto speedAfterResting = [&](std::initializer_list<double> stillFrames) {
        list.SetNormalizedPosition({0, 1});
        Press(first);
        for (int frame = 1; frame <= 10; ++frame) Move(first + Vec2{0, 10.f * float(frame)});
        const float dragged = list.velocity.y;
        for (double seconds : stillFrames) running().Step(seconds);
        const float kept = list.velocity.y / dragged;
        Lift(first + Vec2{0, 100});
        RunFor(1);
        return kept;
    };
    const float afterSixFrames = speedAfterResting({1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60});
    const float afterAHitch = speedAfterResting({0.1});
    EXPECT_GT(afterSixFrames, 0.2f);
    EXPECT_NEAR(afterAHitch, afterSixFrames, 0.01f);

    // And the fling goes on after the hitch.
    list.SetNormalizedPosition({0, 1});
    Press(first);
    for (int frame = 1; frame <= 10; ++frame) Move(first + Vec2{0, 10.f * float(frame)});
    running().Step(0.1);
    Lift(first + Vec2{0, 100});
    const float released = list.normalizedPosition().y;
    RunFor(0.5f);
    EXPECT_LT(list.normalizedPosition().y, released - 0.05f);
}

TEST_F(Controls, PagesSettleByDistanceSpeedOrArrow) {
    canvas.Add(ui::PagedView("Pages", 600, 400, {ui::Group("0"), ui::Group("1"), ui::Group("2")}));
    Show();
    PagedScrollView& pages = Find<PagedScrollView>("Pages");

    const struct {
        float distance;
        int frames, page;
    } swipes[] = {{-100, 60, 0}, {-400, 120, 1}, {-100, 5, 2}, {-400, 5, 2}, {100, 5, 1}};
    for (const auto [distance, frames, page] : swipes) {
        Drag(kMiddle, kMiddle + Vec2{distance, 0}, frames);
        RunFor(1.5f);
        EXPECT_EQ(pages.currentPage(), page) << distance << " in " << frames;
        EXPECT_EQ(Where(std::to_string(page)), Where("Pages"));
    }
    for (int press = 0; press < 3; ++press) pages.PreviousPage();
    EXPECT_EQ(pages.currentPage(), 0);
}

TEST_F(Controls, AStickBelongsToItsFirstFinger) {
    canvas.Add(ui::Stick("Stick", 200));
    Show();
    const OnScreenStick& stick = Find<OnScreenStick>("Stick");

    Press(kMiddle + Vec2{50, 0}, 1);
    Drag(kMiddle, kMiddle + Vec2{0, 80});
    EXPECT_EQ(stick.direction(), (Vec2{0.5f, 0}));
    Move(kMiddle + Vec2{0, -300}, 1);
    EXPECT_EQ(stick.direction(), Vec2::Down);
    Lift(kMiddle, 1);
    EXPECT_EQ(stick.direction(), Vec2::Zero);
}

// A thumb held where a stick is not yet shown leans it once it shows, with no lift first; a finger held where a button
// comes to show presses nothing, so lifting it clicks nothing.
TEST_F(Controls, AStickShownUnderAThumbAlreadyDownTakesItAndAButtonDoesNot) {
    canvas.Add(ui::Stick("Stick", 200));
    canvas.Add(ui::Button("Later", "Later").At(0, -250));
    Show();
    const OnScreenStick& stick = Find<OnScreenStick>("Stick");
    Button& button = Find<Button>("Later");
    int clicks = 0;
    button.onClick.Add(&button, [&] { ++clicks; });
    const Vec2 onTheButton = Where("Later").center();
    for (SceneObject* control : {&stick.object(), &button.object()}) control->SetActive(false);
    Step();

    Press(kMiddle);
    Press(onTheButton, 1);
    for (SceneObject* control : {&stick.object(), &button.object()}) control->SetActive(true);
    Step();
    Move(kMiddle + Vec2{0, 50});
    EXPECT_EQ(stick.direction(), (Vec2{0, 0.5f})) << "the thumb down since before the stick showed";
    Lift(onTheButton, 1);
    EXPECT_EQ(clicks, 0) << "a finger down since before the button showed";
    Lift(kMiddle);
    EXPECT_EQ(stick.direction(), Vec2::Zero);
}

}  // namespace
TEST_F(Controls, AScrollbarFollowsItsRowAndScrollsItWhenDraggedOrSet) {
    canvas.Add(ui::ScrollView("Row", 600, 200, std::vector(10, ui::Button("Item", "Item")))).At(0, 100);
    canvas.Add(ui::Scrollbar("Bar", 600, "Row")).At(0, -60);
    Show();
    ScrollView& row = Find<ScrollView>("Row");
    Scrollbar& bar = Find<Scrollbar>("Bar");
    const Rect range = Where("Bar/Range");

    // The row moves the bar, stretched past its end too: the bar stays within 0..1.
    row.SetNormalizedPosition({0.25f, 0});
    Step();
    EXPECT_NEAR(bar.value(), 0.25f, 0.001);
    EXPECT_NEAR(Where("Handle").center().x, range.x + range.width / 4, 0.5);
    row.SetNormalizedPosition({1.2f, 0});
    Step();
    EXPECT_EQ(bar.value(), 1);

    // The handle, held where it is and dragged, takes the row along; beyond the track it stops at the start.
    const Vec2 handle = Where("Handle").center();
    Drag(handle, handle - Vec2{range.width / 2, 0});
    EXPECT_NEAR(bar.value(), 0.5f, 0.01);
    EXPECT_NEAR(row.normalizedPosition().x, 0.5f, 0.01);
    Drag(Where("Handle").center(), {0, Where("Handle").center().y});
    EXPECT_EQ(bar.value(), 0);
    EXPECT_NEAR(row.normalizedPosition().x, 0, 0.001);

    // Set by code, even to the value that it already shows while the row has moved on, it scrolls the row there.
    row.SetNormalizedPosition({0.75f, 0});
    bar.SetValue(0);
    EXPECT_NEAR(row.normalizedPosition().x, 0, 0.001);
    bar.SetValue(0.6f);
    EXPECT_NEAR(row.normalizedPosition().x, 0.6f, 0.001);
}

TEST_F(Controls, AScrollbarThatHidesWhileItsRowFitsShowsOnlyOverARowWiderThanItsWindow) {
    // Two buttons fit across the window; ten do not. The last bar keeps showing over a row that fits.
    constexpr float kWindow = 800;
    const struct {
        const char* name;
        int items;
        bool hides;
        bool shown;
    } kCases[] = {{"Fits", 2, true, false}, {"Overflows", 10, true, true}, {"Stays", 2, false, true}};
    float y = 250;
    for (const auto& c : kCases) {
        canvas
            .Add(ui::ScrollView(std::string(c.name) + "Row", kWindow, 120, std::vector(c.items, ui::Button("I", "I"))))
            .At(0, y);
        canvas.Add(ui::Scrollbar(std::string(c.name) + "Bar", 600, std::string(c.name) + "Row"))
            .At(0, y - 90)
            .Set("Scrollbar", {{"hidesWhileContentFits", c.hides}});
        y -= 220;
    }
    Show();
    Step();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Scrollbar& bar = Find<Scrollbar>(std::string(c.name) + "Bar");
        for (const Ref<Graphic>& graphic : bar.object().GetComponentsInChildren<Graphic>())
            EXPECT_EQ(graphic->enabled(), c.shown) << graphic->object().name();
        // A hidden bar takes no touch, and a bar over a row that fits has nowhere to take it.
        const Rect track = Where(std::string(c.name) + "Bar");
        Drag(track.center(), {track.xMax() + 100, track.center().y});
        EXPECT_EQ(Find<ScrollView>(std::string(c.name) + "Row").normalizedPosition().x > 0.5f, c.items > 2);
    }
}

}  // namespace engine

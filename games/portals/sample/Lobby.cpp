#include "games/portals/sample/Content.h"
#include "tools/content/Colliders.h"
#include "tools/content/Devices.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Tweens.h"

namespace samples::portals {
namespace {

constexpr int kTraySlots = 3;
/// Width over height of a phone held upright, slimmer than a tablet, where parts of play stand elsewhere.
constexpr float kSlimmerThan = 0.6f;
constexpr float kCompanionAway = 690;
constexpr float kPanelAway = 2000;  ///< Below the screen held either way, on the tallest phones too.
constexpr float kLawnWidth = 40;
constexpr float kExplanationGoesSeconds = 0.3f;
constexpr float kCameraReach = 0.25f;  ///< How far round the camera the hub's triggers meet it, in the stage's metres.
/// Upright, the guide's picture slides in at this share of the height, over the ground.
constexpr float kUprightCompanionHeight = 0.3f;
/// Upright, the middle of the tray of finds stands this far above the bottom edge, clear of the grown stick.
constexpr float kUprightTrayHeight = 520;

/// A row of empty picture slots, for code to fill in.
Node Slots(const std::string& name, const std::string& prefix, int count, float size, bool named = false) {
    std::vector<Node> slots;
    for (int i = 0; i < count; ++i) {
        Node slot = ui::Image(prefix + std::to_string(i), "", size, size).Inactive();
        if (named) slot.With(Our("ItemSlotReference"));
        slots.push_back(std::move(slot));
    }
    return ui::Row(name, std::move(slots), 20).Size(count * (size + 20), size);
}

Json SlotList(const std::string& prefix, int count) {
    Json list = Json::Array();
    for (int i = 0; i < count; ++i) list.Add(prefix + std::to_string(i));
    return list;
}

/// What the play camera carries: the rays to the targets, and the slot before it where found things fly, `nearer`
/// times nearer than on the stage.
Node& Aiming(Node& camera, float nearer = 1) {
    camera.With(Our("Raycaster"), {{"ic", "InteractableController"},
                                   {"sdc", "SurpriseDelightController"},
                                   {"psc", "PuckSlotController"},
                                   {"itvc", "ItemToViewController"},
                                   {Edition().fourDoors ? "ftp" : "wtp", "WendleTapController"},
                                   {"reticle", "Reticle"},
                                   {"targetRayCastLayer", Bit(kTargetLayer)},
                                   {"puckLayer", Bit(kPuckLayer)},
                                   {"itemLayer", Bit(kItemLayer)},
                                   {"wendleLayer", Bit(kWendleLayer)}});
    camera.On(Our("Raycaster"), "OnInteracting", Call("ReticleFill", "isIncrementing", true));
    camera.On(Our("Raycaster"), "NotInteracting", Call("ReticleFill", "isIncrementing", false));
    constexpr Vec3 kSlot{0, -0.25f, 2.2f};
    camera.Add("Collectible_Slot").At(kSlot / nearer);
    return camera;
}

Node Rig() {
    Node rig("NoAR Camera Rig");
    rig.At(0, 0, kLobbyZ).Tag("Player");
    rig.With("CharacterController",
             {{"center", Vec3{0, 0.8f, 0}}, {"radius", 0.3f}, {"height", 1.6f}});  // feet at the rig
    rig.With(Our("CameraDolly"), {{"moveSpeed", kDollySpeed}, {"rotResetDuration", 0.5f}});
    rig.With(Our("FirstPersonController"), {{"cameraTransform", "NoAR Camera"},
                                            {"characterController", ".:CharacterController"},
                                            {"moveJoystick", "MoveStick"},
                                            {"cameraSensitivityDevice", 6},
                                            {"moveSpeed", 3},
                                            {"moveInputDeadZone", 0.04f}});
    // While a world stands the camera clears to its colour in place of the hub's sky, which then shows through the
    // doorway seen from inside: the sky's own colour low over the lawn.
    Node camera = Camera3D({0, kEyeHeight, 0}, {0, kEyeHeight, 10}, {{"backgroundColor", kSky}}).Named("NoAR Camera");
    SolidSphere(camera, kCameraReach);
    Body(camera, {{"isKinematic", true}, {"useGravity", false}});
    camera.With(Our("SkyboxController"));
    rig.Add(Aiming(camera));
    return rig;
}

/// Where the lobby waits before the door, and the lawn behind it: the hint to tap the door twice belongs there. Once
/// the rig leaves it, on the ride to the door or walking towards it, the hint's card goes, and it comes back with the
/// rig. The guide's welcome brings the hint as it ends, which may be after a quick child has double-tapped the door,
/// and in an edition where a double tap only fades the hint it would otherwise come back on the ride and stay in the
/// world, with the door behind the child.
Node BeforeTheDoor() {
    constexpr float kAhead = 1;  // of the lobby's place, where the ride leaves it at once
    constexpr float kHeight = 4, kFloorClearance = 0.1f;
    constexpr float kFrom = -kLawnDepth / 2, kTo = kLobbyZ + kAhead;
    Node place("BeforeTheDoor");
    TriggerBox(place, {kLawnWidth, kHeight, kTo - kFrom},
               {{"center", Vec3{0, kFloorClearance + kHeight / 2, (kFrom + kTo) / 2}}});
    place.With(Our("TriggerOrvantEventHelper"))
        .On(Our("TriggerOrvantEventHelper"), "OnTriggerEnterEvent", Call("Hint", "SetActive", true))
        .On(Our("TriggerOrvantEventHelper"), "OnTriggerExitEvent", Call("Hint", "SetActive", false));
    return place;
}

Node CoinBurst() {
    Node burst("CoinBurst");
    burst.Inactive();
    Body(burst, {{"useGravity", false}, {"drag", 3}});
    Node& coins = burst.Add("Coins");
    for (const float x : {-0.005f, 0.f, 0.005f}) {
        coins.Add(Shape("Coin", engine::Primitive::Cylinder, kYellow, {0.004f, 0.0005f, 0.004f}))
            .At(x, 0, 0)
            .Rotated(90, 0, 0);
    }
    return burst;
}

/// The onboarding's lines, which each edition names after its first world.
Json OnboardingPhrases() {
    const bool fourth = Edition().fourDoors;
    const std::string world = fourth ? "LARKSPIRE" : "VANTOREL";
    const std::string voice = fourth ? "vo-larkspire-" : "vo-vantorel-";
    Json phrases{{"INITIAL_VO_AR", "vo-initial-ar"},
                 {"INITIAL_VO_NONAR", "vo-initial-nonar"},
                 {"TROPHY_ROOM_REMINDER_VO", "vo-trophy-reminder"}};
    for (int part = 1; part <= 5; ++part) {
        phrases.Set(world + "_PART_" + std::to_string(part) + "_VO", voice + std::to_string(part));
    }
    phrases.Set(world + "_COMPLETE_VO", voice + "complete");
    return phrases;
}

/// The fourth edition's guide shows its own figure; the reference's slides its companion in.
Json Companion() {
    Json fields = Json::Object();
    if (!Edition().fourDoors) fields.Set("quessaIMG", "Companion");
    return fields;
}

Node Managers() {
    Node managers("Managers");
    managers.Add("WendleController")
        .With(Our("WendleController"), Companion())
        .On(Our("WendleController"), "NonArInitialFinished", Call("DoubleTap", "ShowDoubleTap"))
        .On(Our("WendleController"), "StartGame", Call("Play", "AllowReticleFromWendle"))
        // In AR the reticle comes once the child has read how to find things.
        .On(Our("WendleController"), "StartGame", Call("Play", "ShowHowToPlay"));
    managers.Add("WendleOnboardingPhrases").With(Our("WendleOnboardingPhrases"), OnboardingPhrases());
    managers.Add("WendleTapController").With(Our("WendleTapController"), {{"wendleController", "WendleController"}});
    Json rounds{{"itemBannerGO", "ItemBanner"},
                {"itemCounter", "ItemCounter"},
                {"itemNameSlot", "ItemName"},
                {"emptyCD", "@Nothing"},
                {"itemTray", "ItemTray"},
                {"itemTrayImgLst", SlotList("TraySlot", kTraySlots)},
                {"worldIntroImgLst", SlotList("IntroSlot", kTraySlots)},
                {"worldIntroGO", "WorldIntro"},
                {"roundCompleteImgLst", SlotList("DoneSlot", kTraySlots)},
                {"roundCompleteGO", "RoundComplete"},
                {"objectsFoundGO", "ObjectsFound"},
                {"doorsIconGO", "DoorsIcon"},
                {"collectedFXLst", List({"sfx-collected", "sfx-collected-spare"})},
                {"reticle", "Reticle"},
                {"reticleFill", "ReticleFill"},
                {"wendleController", "WendleController"},
                {"wendleCollectedVO", List({"vo-wendle-great"})},
                {"congratulationsGO", "Congratulations"}};
    // The fourth edition names its one burst; the others choose among theirs at each empty spot.
    if (Edition().fourDoors) {
        rounds.Set("coinBurst", "CoinBurst");
    } else {
        rounds.Set("coinBurstGOLst", List({"CoinBurst"}));
    }
    managers.Add("InteractableController").With(Our("InteractableController"), rounds);
    managers.Add("SurpriseDelightController")
        .With(Our("SurpriseDelightController"), {{"wendleController", "WendleController"}});
    managers.Add("PuckSlotController").With(Our("PuckSlotController"));
    managers.Add("ItemToViewController")
        .With(Our("ItemToViewController"),
              {{"reticle", "Reticle"}, {"reticleFill", "ReticleFill"}, {"rotationStep", 1.5f}});
    return managers;
}

Node Aim() {
    Node aim = ui::Group("Aim");
    aim.Add(ui::Image("Reticle", "ring", 72, 72).Set("Image", {{"raycastTarget", false}}))
        .With(Our("Reticle"),
              {{"tapToCollectGO", "TapToCollect"}, {"reticleUndetected", "ring"}, {"reticleDetected", "ring-on"}});
    aim.Add(ui::Image("ReticleFill", "fill", 112, 112)
                .Set("Image",
                     {{"imageType", 3}, {"fillAmount", 0}, {"raycastTarget", false}, {"color", Color{1, 1, 1, 0.5f}}}))
        .With(Our("ReticleFill"), {{"reticle", "Reticle"},
                                   {"ic", "InteractableController"},
                                   {"sdc", "SurpriseDelightController"},
                                   {"psc", "PuckSlotController"},
                                   {"itvc", "ItemToViewController"},
                                   {Edition().fourDoors ? "ftc" : "wtc", "WendleTapController"},
                                   {"incrementSpeed", 1}});
    aim.Add(ui::PictureButton("TapToCollect", "grab", {}, 110).At(0, -150).Inactive())
        .With(Our("TapToCollect"), {{"reticleFill", "ReticleFill"}});
    return aim;
}

Node RoundPanels() {
    Node panels = ui::Group("RoundPanels");
    panels.Add(ui::Panel("WorldIntro", 640, 260).Scaled(0).Inactive())
        .Holding({ui::Label("Text", "Find these!", 44).At(0, 70),
                  Slots("IntroSlots", "IntroSlot", kTraySlots, 100).At(0, -40)});
    panels.Add(ui::Panel("RoundComplete", 640, 260).Scaled(0).Inactive())
        .Holding({ui::Label("Text", "Round complete!", 44).At(0, 70),
                  Slots("DoneSlots", "DoneSlot", kTraySlots, 100).At(0, -40)});
    panels.Add(ui::Panel("Congratulations", 600, 200).Scaled(0).Inactive())
        .Holding({ui::Title("Text", "Congratulations!", 56)});
    // The panel slides in to its place above this holder: over the ring, under the top edge, and clear of the tray of
    // finds along the bottom, which a second visit shows. It stays until OK, in the hub too, where a slim phone held
    // upright draws the pucks beside the door large just above the ring: there it stands higher, clear of them.
    constexpr Vec2 kObjectsFoundAt{0, 75}, kSlimObjectsFoundAt{0, 215};
    panels.Add(ui::Group("ObjectsFoundHolder").At(kObjectsFoundAt))
        .With("UprightLayout",
              {{"position", kObjectsFoundAt}, {"slimmerThan", kSlimmerThan}, {"slimPosition", kSlimObjectsFoundAt}})
        .Add(ui::Panel("ObjectsFound", 640, 230).Inactive())
        .Holding({ui::Label("FinalMessage", "Every treasure of this world is yours!", 30).At(0, 20).Inactive(),
                  ui::Label("Text", "You found them all!", 44).At(0, 70),
                  ui::Button("OK", "OK", Call("InteractableController", "HideEndOfRoundPanel")).At(0, -60)});
    return panels;
}

/// The hint to tap the door twice. It waits unseen under the help, and comes once the help is closed or the guide has
/// said the same in the hub; in the room, where the door is walked through, it never comes. It is only a picture: seen
/// or not, it catches no touch, which goes on to the door or the puck drawn behind it.
Node DoubleTapHint() {
    Node hint = ui::Panel("Hint", 460, 90).Anchor(0.5f, 0).At(0, 170);
    // Held upright on a phone it stands above the grown stick and the tray's place. An upright tablet's shorter
    // canvas would put it there over the door's foot and the plants by it: it stands lower, just above the stick.
    constexpr float kUprightHintHeight = 720, kUprightTabletHintHeight = 500;
    Upright(hint, {0.5f, 0}, {0, kUprightTabletHintHeight})
        .Set("UprightLayout", {{"slimmerThan", kSlimmerThan},
                               {"slimPosition", Vec2{0, kUprightHintHeight}},
                               {"slimScale", kUprightGrowth}})
        .Holding({ui::Icon("Hand", "hand", 60).At(-180, 0), ui::Label("Text", "Tap the door twice", 36).At(30, 0)});
    return ui::Group("DoubleTap")
        .With("CanvasGroup", {{"alpha", 0}, {"blocksRaycasts", false}})
        .With(Our("DoubleTapHandler"))
        .Holding({std::move(hint)});
}

/// A help panel of two pages. `ar` names its parts apart from the other's: one is shown in AR play, one without. The
/// one of AR play opens once the guide has spoken in the world, past the door, and speaks of what lies ahead there.
Node HelpPanel(bool ar) {
    const std::string prefix = ar ? "Ar" : "";
    const auto named = [&](std::string_view part) { return prefix + std::string(part); };
    const std::string modalName = named("HelpModal");
    const std::string root = ar ? "ArHelp" : "NonArHelp";
    Node help = ui::Group(root);
    help.Add(ui::Shade(named("Dim")));
    // The card slides on a holder that grows upright, so that it slides as far out of sight there too.
    Node& modal = help.Add(UprightHolder(named("HelpHolder"), {0.5f, 0.5f}, kUprightHelpGrowth))
                      .Add(ui::Panel(modalName, 760, 420));
    const std::pair<const char*, const char*> pages[] = {
        {ar ? "wendle" : "door",
         ar ? "You are in! Turn round slowly to look all about." : "Tap the door twice to walk through it."},
        {"ring-help", "Hold the ring on things to find them."}};
    Json pageList = Json::Array();
    for (int page = 0; page < 2; ++page) {
        const std::string name = named("Page" + std::to_string(page));
        modal.Add(ui::Group(name).With("CanvasGroup"))
            .Holding({ui::Icon("Picture", pages[page].first, 140).At(0, 80),
                      ui::Paragraph("Text", pages[page].second, 640, 90, 38).At(0, -50)});
        pageList.Add(name);
    }
    modal.Add(ui::RoundButton(named("Back"), "<", Call(modalName, "Nav", -1)).At(-330, -150));
    modal.Add(ui::RoundButton(named("Next"), ">", Call(modalName, "Nav", 1)).At(330, -150));
    modal.Add(ui::Row(named("Dots")).At(0, -150).Size(200, 30))
        .With(Our("PaginationController"), {{"activePaginationSpr", "dotOn"},
                                            {"nonActivePaginationSpr", "dotOff"},
                                            {"paginationTemplateGO", "@Dot"},
                                            {"helpNavigation", modalName}});
    modal.With(Our("HelpNavigation"), {{"leftNavBtn", named("Back")},
                                       {"rightNavBtn", named("Next")},
                                       {"helpImageGOLst", pageList},
                                       {"paginationController", named("Dots")}});
    Node& close = modal.Add(ui::RoundButton(named("Close"), "X", Call(root, "Return"), kRed).Anchor(1, 1).At(-40, -40));
    if (!ar) close.On("Button", "onClick", Call("DoubleTap", "ShowDoubleTap"));
    help.With(Our("NonArPanelHelper"), {{"helpNavigation", modalName},
                                        {"panelModal", modalName},
                                        {"returnBtn", named("Close")},
                                        {"bgFillGO", named("Dim")},
                                        {"wendleController", "WendleController"}});
    return help.Inactive();
}

/// The pause panel waits below the screen and slides up over the play; its reset asks first, on a panel that fades in
/// over it.
Node PausePanel() {
    Node pause = ui::Group("Pause");
    Upright(pause, {0.5f, 0.5f}, {});
    pause.With(Our("PauseController"), {{"pauseModal", "PauseModal"},
                                        {"pauseBtn", "PauseBtn"},
                                        {"resetModal", "ResetModal"},
                                        {"muteSpr", "sound-off"},
                                        {"unMuteSpr", "sound-on"},
                                        {"muteBtnImg", "MuteBtn"}});
    pause.Add(ui::Panel("PauseModal", 640, 380).At(0, -kPanelAway))
        .Holding({ui::Title("Text", "Paused", 56).At(0, 110),
                  ui::PictureButton("ResumeBtn", "play", Call("Pause", "Resume"), 130).At(-190, -40),
                  ui::PictureButton("MuteBtn", "sound-on", Call("Pause", "ToggleMuteBtn"), 130).At(0, -40),
                  ui::PictureButton("ResetBtn", "again", Call("Pause", "ResetSave"), 130).At(190, -40)});
    // Its two answers stand well apart, so that a finger meant for one never presses the other.
    constexpr float kAnswersApart = 175;
    pause.Add(ui::Panel("ResetModal", 720, 320))
        .With("CanvasGroup", {{"alpha", 0}, {"interactable", false}, {"blocksRaycasts", false}})
        .Holding({ui::Paragraph("Text", "Start again from the very beginning?", 560, 110, 40).At(0, 60),
                  ui::Button("Yes", "Yes", Call("Pause", "ConfirmReset"), kRed).At(-kAnswersApart, -80),
                  ui::Button("No", "No", Call("Pause", "DeclineReset")).At(kAnswersApart, -80)});
    return pause;
}

Node Canvas() {
    Node canvas = ui::Canvas("Canvas", ui::kLandscape, 1);
    Upright(canvas.Add(Aim()), {0.5f, 0.5f}, {});
    UprightFromEdge(canvas.Add(ui::Title("ItemCounter", "", 56).Anchor(0, 1).At(110, -60)), {0, 1}, {110, -60});
    // The banners grow about a point far below them: at their resting scale of 2 they stand above the screen.
    Node& banners = canvas.Add(UprightHolder("Banners", {0.5f, 1}));
    banners.Add(ui::Panel("ItemBanner", 300, 60).Anchor(0.5f, 1).Pivot(0.5f, -3).At(0, -300).Scaled(0))
        .Holding({ui::Label("ItemName", "", 36)});
    // Held upright the grown stick takes the bottom's left, so the grown tray stands above it.
    Upright(canvas.Add(ui::Panel("ItemTray", 420, 130).Anchor(0.5f, 0).At(0, 90).Inactive()), {0.5f, 0},
            {0, kUprightTrayHeight})
        .Holding({Slots("TraySlots", "TraySlot", kTraySlots, 100, true)});
    Upright(canvas.Add(RoundPanels()), {0.5f, 0.5f}, {});
    UprightFromEdge(canvas.Add(ui::Icon("DoorsIcon", "door", 90).Anchor(1, 0).At(-80, 80).Inactive()), {1, 0},
                    {-80, 80});
    banners.Add(ui::Panel("BannerHolder", 560, 80).Anchor(0.5f, 1).Pivot(0.5f, -2).At(0, -300).Scaled(0))
        .Holding({ui::Group("Banner").Holding({ui::Label("Text", "", 36)})});
    if (!Edition().fourDoors) {
        // Held upright it slides in below the horizon, clear of the things to find.
        canvas.Add(UprightHolder("CompanionHolder", {1, 0.5f}, {1, kUprightCompanionHeight}))
            .Add(ui::Icon("Companion", "wendle", 150).Anchor(1, 0.5f).Pivot(1, 0.5f).At(kCompanionAway, 120));
    }
    UprightFromEdge(
        canvas.Add(ui::PictureButton("PauseBtn", "pause", Call("Pause", "Pause"), 90).Anchor(1, 1).At(-70, -70)),
        {1, 1}, {-70, -70})
        .Inactive();
    UprightFromEdge(canvas.Add(ui::Stick("MoveStick", 200).Anchor(0, 0).At(150, 150).Inactive()), {0, 0}, {150, 150});
    canvas.Add(DoubleTapHint());
    canvas.Add(HelpPanel(false));
    canvas.Add(HelpPanel(true));
    canvas.Add(PausePanel());
    return canvas;
}

/// A line over the room's floor, on a card of its own so that it reads on any floor, and lets taps through to it.
Node FloorMessage(std::string name, std::string_view text) {
    Node message = ui::Untouchable(ui::Panel(std::move(name), 760, 80).At(0, -150));
    UprightFromEdge(message, {0.5f, 0.5f}, {0, -150}, kUprightHelpGrowth);
    return message.Holding({ui::Label("Text", text, 40)});
}

Node ArPlay() {
    Node ar("AR");
    Node& rig = ar.Add(ArRig());
    // The hub is built to the stage's measure, its door taller than a room's ceiling. In the room it stands at a
    // child's door's size, 0.8 m across and 1.9 m to the lintel, whole in the picture a step and a half off upright,
    // where the lens spans a third of a right angle across; the child walks the stage's measure in fewer steps.
    constexpr float kStageMetresToARoomsMetre = 2;
    rig.Child("ArOrigin").Scaled(kStageMetresToARoomsMetre);
    // The phone walks the camera through the door placed in the room, so its triggers must meet the camera, as far
    // round it as round the stage's camera.
    Node& camera = rig.Child("ArOrigin/ArCamera");
    SolidSphere(camera, kCameraReach / kStageMetresToARoomsMetre);
    Body(camera, {{"isKinematic", true}, {"useGravity", false}});
    // The camera carries the stage's measure, and so does what it holds up close (the game's half scale for a find
    // or a trophy with the camera makes up for it): the slot stands as many times nearer, so that a close look is
    // drawn as large as on the stage, not half as large below the ring.
    Aiming(camera, kStageMetresToARoomsMetre);
    // The pin lies on the floor half as wide as the door that it marks, so that its picture reads round the ring.
    constexpr float kPinScale = 0.8f;
    ar.Add(WorldSprite("Pin", "door").Rotated(90, 0, 0).Scaled(kPinScale)).With(Our("AR.ARPinSpriteSetter"));
    Node& canvas = ar.Add(ui::Canvas("ARCanvas", ui::kLandscape, 5));
    // The explanation shrinks away as the search begins, leaving the floor's own message alone on the screen.
    Node& explanation = canvas.Add(UprightHolder("ARMessageHolder", {0.5f, 0.5f}, kUprightHelpGrowth))
                            .Add(ui::Panel("ARMessage", 700, 110).At(0, 160).Inactive());
    explanation.Add(ui::Label("Text", "Look for a big open floor", 40));
    Tweens(explanation, TweenKind::Scale, 0, kExplanationGoesSeconds,
           {{"autoPlay", false}, {"ease", engine::Ease::InBack}});
    canvas.Add(ui::Group("TapToPlace"))
        .With("CanvasGroup")
        .With(Our("UI.AR.PlaceMessageUIController"), {{"OnMessage", "TapOn"}, {"OffMessage", "TapOff"}})
        .Holding({FloorMessage("TapOn", "Tap to put the door here"),
                  FloorMessage("TapOff", "Move the phone to find the floor")});
    UprightFromEdge(
        canvas.Add(ui::Button("SkipAR", "No camera", Call("Play", "CancelARMode"), kOrange).Anchor(1, 0).At(-190, 70)),
        {1, 0}, {-190, 70});
    Node board = ui::Panel("Board", 700, 300);
    Upright(board, {0.5f, 0.5f}, {}, kUprightHelpGrowth)
        .Holding({ui::Paragraph("Text", "Your door can stand on a real floor.", 620, 120, 40).At(0, 50),
                  ui::Button("Ok", "OK", Call("ARIntro", "Continue")).At(0, -90)});
    canvas.Add(ui::Group("ARIntro"))
        .With(Our("UI.AR.ARPlacingModalController"))
        .Holding({ui::Shade("Dim"), std::move(board)});
    ar.Add("ARPlacement")
        .With(Our("AR.ARTapToPlaceObject"), {{"placementIndicator", "Pin"},
                                             {"tapToPlaceMessage", "TapToPlace"},
                                             {"arCanvas", "ARCanvas"},
                                             {"arMessage", "ARMessage"},
                                             {"skipARButton", "SkipAR"},
                                             {"aRPlacementModal", "ARIntro"}});
    return ar.Inactive();
}

}  // namespace

void AddLobby(Bundle& bundle) {
    bundle.AddTemplate(ui::Icon("Dot", "dotOff", 24));
    Scene& scene = bundle.AddScene("Lobby");
    scene.NameLayer(kTargetLayer, "Targets")
        .NameLayer(kPuckLayer, "Pucks")
        .NameLayer(kItemLayer, "Items")
        .NameLayer(kWendleLayer, "Wendle")
        .NameLayer(kLobbyLayer, "Lobby");
    scene.Add(Sky(bundle, kBlue, kSky));
    scene.Add(Sun());
    // The stage without AR, and its camera, which sleep while the room is seen through the phone.
    Node& stage = scene.Add("NonArLand");
    stage.Add(Ground("Grass", kGreen, {kLawnWidth, kLawnDepth}));
    // The view stands level, its horizon across the middle of the screen: clouds fill the sky above it. They show in
    // the worlds' skies too, from far off the ring's middle, so they keep facing the view.
    stage.Add(CloudRing("@cloud", kEyeHeight, {}, 0, Our("TimeRealityWarping.BillboardObject")).At(0, 0, kLobbyZ));
    // The hub's side of the door: the worlds behind it walk on their own floors.
    stage.Add(Fence("Fence", kLawnWidth / 2 - kFenceInset, kFenceInset - kLawnDepth / 2, 0));
    stage.Add(Rig());
    stage.Add(BeforeTheDoor());
    scene.Add(ArPlay());
    scene.Add(CoinBurst());
    scene.Add(Managers());
    scene.Add(Canvas());
    scene.Add("Play").With(Our("Play.PlayController"), {{"ar", "AR"},
                                                        {"nonArLand", "NonArLand"},
                                                        {"reticle", "Reticle"},
                                                        {"reticleFill", "ReticleFill"},
                                                        {"ic", "InteractableController"},
                                                        {"sdc", "SurpriseDelightController"},
                                                        {"pauseBtnGO", "PauseBtn"},
                                                        {"itemTrayGO", "ItemTray"},
                                                        {"roundOverGO", "RoundComplete"},
                                                        {"doorsIcon", "DoorsIcon"},
                                                        {"joysticks", "MoveStick"},
                                                        {"nonArHelpGO", "NonArHelp"},
                                                        {"arHelpGO", "ArHelp"},
                                                        {"wendleController", "WendleController"}});
}

}  // namespace samples::portals

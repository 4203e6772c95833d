/*
 * Drives the device layer through a test engine whose simulated phone stands in for the hardware:
 * tests set the phone's face, pose, permissions and AR support, or post input events, then step
 * frames and read the result from the public classes. Nearly everything asked of a device takes
 * effect on a later frame, so a test has to step between its request and its check. Expected
 * values come from geometry or sample counts that can be worked out by hand. The last test uses
 * real devices, to see that the clean-up lets them go.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/audio/Audio.h"
#include "platform/core/Screen.h"
#include "platform/devices/FaceTracker.h"
#include "platform/devices/Gallery.h"
#include "platform/devices/Handset.h"
#include "platform/devices/Microphone.h"
#include "platform/devices/MotionSensors.h"
#include "platform/devices/Register.h"
#include "platform/devices/ar/ArOrigin.h"
#include "platform/devices/ar/ArPlanes.h"
#include "platform/devices/ar/ArRaycaster.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/devices/simulated/SimulatedRoom.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/Register.h"
#include "platform/storage/Files.h"
#include "testing/fixture/TempFolder.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Devices.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// GoogleTest builds a new one for each test, so engine and phone start afresh and what one test
// sets on `phone` doesn't reach the next.
struct Devices : testing::Test, rig::TestEngine {
    Devices() : TestEngine({RegisterRender, RegisterDevices}) {}

    // Asks, and lets a frame pass for the answer to arrive. The answer is the phone's: with the
    // permission listed in `phone.refused`, the same call ends in a refusal.
    void Grant(Permission permission) {
        Permissions::Request({permission});
        Step();
    }

    // The castle stands away from the scene's origin, so a test can tell content that stayed where
    // it was from content that was moved to a hit.
    void LoadArScene() {
        content::Scene scene;
        scene.Add(content::ArRig());
        scene.Add("Castle").At(7, 8, 9);
        Load(scene.ToJson());
    }

    // Casts from the middle of the screen, that is, straight along the phone's view. The step
    // comes first so that a pose just set on `phone` has reached the AR camera. The list may be
    // empty, which is why callers read the first hit with `at(0)`: it throws where `[0]` would be
    // undefined.
    std::vector<ArHit> Aim(ArPlaneArea area = ArPlaneArea::WithinPolygon) {
        Step();
        return Find<ArRaycaster>("ArOrigin").Raycast(Screen::Size() / 2, area);
    }

    SimulatedDevices& phone = Use<SimulatedDevices>();
};

// Allows a centimetre in a scene measured in metres. The lambda copies `expected` because the
// matcher outlives this call.
testing::Matcher<Vec3> Near(Vec3 expected) {
    return testing::Truly([=](Vec3 actual) { return Distance(actual, expected) < 0.01f; });
}

// `Play` comes before the permission and is not repeated: the camera starts by itself once the
// user agrees. Until then the texture reports a placeholder width of 16. Asked for 1280 by 720,
// the simulated camera gives 640 by 360, the same shape at half the size.
TEST_F(Devices, ACameraStaysDarkUntilTheUserAgrees) {
    const Ref<CameraTexture> selfie = CameraTexture::Create("Front camera", 1280, 720);
    selfie->Play();
    phone.refused = {Permission::Camera};
    Grant(Permission::Camera);
    Step();
    EXPECT_EQ(selfie->width(), 16);

    phone.refused.clear();
    Grant(Permission::Camera);
    Step();
    EXPECT_EQ(selfie->size(), (Vec2{640, 360}));
    EXPECT_FALSE(Permissions::IsGranted(Permission::Microphone));
}

// A photo is a picture of its own, taken on a later frame while the camera plays; one asked of a camera that stops
// first never comes.
TEST_F(Devices, ACameraTakesAPhotoOfItsOwnOnALaterFrame) {
    Grant(Permission::Camera);
    const Ref<CameraTexture> camera = CameraTexture::Create("", 320, 180);
    camera->Play();
    Step();
    std::vector<Ref<Texture>> photos;
    // Holds `photos` by reference and has no owner to end it, so the vector must live for as long
    // as a photo may still arrive.
    const Callback<Texture&> keep =
        Callback<Texture&>::Unowned([&photos](Texture& photo) { photos.emplace_back(&photo); });
    camera->CapturePhoto(1280, 720, keep);
    // The callback must not run inside `CapturePhoto` itself; the photo comes with the next step.
    EXPECT_TRUE(photos.empty());
    Step();
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_NE(photos.front().Get(), camera.Get());
    EXPECT_EQ(photos.front()->size(), (Vec2{640, 360}));
    EXPECT_EQ(camera->size(), (Vec2{320, 180}));

    camera->CapturePhoto(1280, 720, keep);
    // Stopping drops the waiting photo, and playing again must not revive it. Two steps give a
    // stray one time to show up before the count is checked.
    camera->Stop();
    camera->Play();
    Step(2);
    EXPECT_EQ(photos.size(), 1u);
}

TEST_F(Devices, TheFaceTrackerShowsTheFaceAndFollowsIt) {
    Grant(Permission::Camera);
    content::Scene scene;
    scene.Add("Mask");
    scene.Add(content::SelfieCamera("Mask"));
    Load(scene.ToJson());
    SceneObject& mask = Find("Mask");
    phone.face = Face{.center = {0.25f, 0.5f}};
    Step(2);
    // The face's centre is a fraction of the picture, and the mask lands on the same fraction of
    // the view, 10 in front of the camera.
    EXPECT_THAT(Camera::Main()->WorldToViewportPoint(mask.transform().position()), Near({0.25f, 0.5f, 10}));
    const Bitmap screen = Graphics::ReadScreen();
    // On a screen 1280 wide and 720 high, the face's centre (0.25, 0.5) is pixel (320, 360). Pixel
    // (960, 360) is its mirror image, so a picture flipped left to right would fail both checks.
    EXPECT_GT(screen.GetPixel(320, 360).r, screen.GetPixel(320, 360).b + 50) << "skin";
    EXPECT_GT(screen.GetPixel(960, 360).b, 220) << "wall";

    // With no face in view the mask is switched off, not destroyed, so the reference to it still
    // holds.
    phone.face.reset();
    Step();
    EXPECT_FALSE(mask.IsActive());
}

TEST_F(Devices, HeldKeysMakeTheFaceOpenItsMouthShutItsEyesAndTurnAndItsOwnStateStandsOtherwise) {
    phone.face->pitch = 12;  // Set by hand: no key undoes it.
    // One step for each event, so that the key's change has reached the face when the call
    // returns.
    const auto press = [&](Key key, Kind kind) {
        Input::Post({.kind = kind, .key = key});
        Step();
    };
    press(Key::M, Kind::KeyDown);
    press(Key::B, Kind::KeyDown);
    press(Key::J, Kind::KeyDown);
    Step(3);
    EXPECT_EQ(phone.face->mouthOpen, 1);
    EXPECT_FALSE(phone.face->leftEyeOpen || phone.face->rightEyeOpen);
    EXPECT_EQ(phone.face->yaw, 30);

    press(Key::M, Kind::KeyUp);
    press(Key::B, Kind::KeyUp);
    press(Key::J, Kind::KeyUp);
    press(Key::L, Kind::KeyDown);
    // Compares the whole face: with the keys released, mouth and eyes are back at their defaults,
    // L turns the opposite way to J, and the pitch set by hand is still 12.
    EXPECT_EQ(*phone.face, (Face{.yaw = -30, .pitch = 12}));

    // The head leans to its own left or right, and tips back or forward, while the key is held.
    const struct {
        Key key;
        Face held;
    } leans[] = {{Key::U, {.roll = -25}}, {Key::O, {.roll = 25}}, {Key::I, {.pitch = 20}}, {Key::K, {.pitch = -20}}};
    // Brings the face back to its defaults, so that each lean below can be compared with a `Face`
    // in which a single field differs.
    press(Key::L, Kind::KeyUp);
    phone.face->pitch = 0;
    for (const auto& [key, held] : leans) {
        press(key, Kind::KeyDown);
        EXPECT_EQ(*phone.face, held);
        press(key, Kind::KeyUp);
        EXPECT_EQ(*phone.face, Face{});
    }
}

// A leaning head turns in the picture about the face's middle: an eye goes round with it, and the body stays. A turned
// head moves its features across.
TEST_F(Devices, ALeaningOrTurnedHeadShowsSoInThePicture) {
    constexpr int kSide = 400;
    // Reads the pixel at an offset from the face's middle, measured in face heights with y
    // upwards. It uses a default `Face` whatever the picture shows, so the same offset means the
    // same pixel in all three pictures.
    const auto colourAt = [](const Bitmap& picture, Vec2 faceHeights) {
        const Face face;
        const Vec2 at = face.center * float{kSide} + faceHeights * (face.height * kSide);
        return picture.GetPixel(Math::RoundToInt(at.x), Math::RoundToInt(at.y));
    };
    // `leantEye` is `eye` turned a quarter circle anticlockwise about the middle, (x, y) to (-y,
    // x): (0.16, 0.06) becomes (-0.06, 0.16). `body` lies 1.2 face heights below the middle, off
    // the head, so it must not turn.
    const Vec2 eye{0.16f, 0.06f}, leantEye{-0.06f, 0.16f}, body{0, -1.2f};
    const Bitmap upright = SimulatedRoom::Photograph(kSide, kSide, Face{});
    const Bitmap leant = SimulatedRoom::Photograph(kSide, kSide, Face{.roll = 90});
    const Color32 eyeColour = colourAt(upright, eye);
    EXPECT_NE(colourAt(upright, leantEye), eyeColour);
    EXPECT_EQ(colourAt(leant, leantEye), eyeColour);
    EXPECT_NE(colourAt(leant, eye), eyeColour);
    EXPECT_EQ(colourAt(leant, body), colourAt(upright, body));

    // A head turned to its own left shows its features towards the picture's right, where its own left is.
    const Bitmap turned = SimulatedRoom::Photograph(kSide, kSide, Face{.yaw = 30});
    // The eye moves across from 0.16 to 0.34 and keeps its height of 0.06.
    const Vec2 turnedEye{0.34f, 0.06f};
    EXPECT_NE(colourAt(upright, turnedEye), eyeColour);
    EXPECT_EQ(colourAt(turned, turnedEye), eyeColour);
}

TEST_F(Devices, TheMicrophoneRecordsAClapWhereItFell) {
    const int rate = Audio::OutputSampleRate();
    const Ref<AudioClip> clip = Microphone::Start(true, 1, rate);
    Step(5);
    // Recording was asked for before the permission, so the position stays at 0. It starts moving
    // after the grant, without a second `Start`.
    EXPECT_EQ(Microphone::Position(), 0) << "without the permission";

    Grant(Permission::Microphone);
    RunFor(1.5f);
    // The clip loops after one second, so 1.5 seconds of sound leave the position half a second
    // in: 1.5 × rate - rate = rate / 2. The tolerance, 0.04 seconds, is a little over two frames.
    EXPECT_NEAR(Microphone::Position(), rate / 2, rate / 25);
    Input::Post({.kind = Kind::KeyDown, .key = Key::C});
    Step();
    // The clap begins with the first sample of the next step, so the position is noted before that
    // step. Reading from one sample earlier shows the edge: silence, then 0.9. The position is
    // near the clip's middle, so `start - 1` can't fall below zero.
    const int start = Microphone::Position();
    Step();
    float around[2];
    clip->GetData(around, start - 1);
    EXPECT_THAT(around, testing::ElementsAre(0, 0.9f));
}

// Steps are sixtieths of a second: 30 of them fill half of a one-second clip at 16000 samples a
// second, hence 8000. After 120 the clip has long been full, yet the listener has heard two whole
// seconds, counted at the output's rate and not the clip's.
TEST_F(Devices, ARecordingWithoutALoopEndsWhenFullWhileListenersHearOn) {
    Grant(Permission::Microphone);
    std::size_t heard = 0;
    Microphone::Heard().Add(phone, [&](std::span<const float> samples) { heard += samples.size(); });
    Microphone::Start(false, 1, 16000);
    Step(30);
    EXPECT_NEAR(Microphone::Position(), 8000, 2);
    Step(90);
    EXPECT_FALSE(Microphone::IsRecording());
    EXPECT_NEAR(heard, 2 * Audio::OutputSampleRate(), 2);
}

TEST_F(Devices, TheMotionSensorsFollowTheMouse) {
    Gyroscope::SetEnabled(true);
    // Before the first frame the attitude is all zeros, which is no rotation at all, while the
    // accelerometer already reads a phone held upright.
    EXPECT_EQ(Gyroscope::Attitude(), (Quat{0, 0, 0, 0}));
    EXPECT_THAT(Accelerometer::Acceleration(), Near({0, -1, 0}));

    Input::Post({.kind = Kind::MouseDown, .id = 1, .x = 100, .y = 600});
    Step();
    Input::Post({.kind = Kind::MouseMove, .x = 820, .y = 360});
    Step(2);
    const Quat a = Gyroscope::Attitude();
    // The gyroscope reports in a right-handed frame. Negating z and w and turning by 90 degrees
    // about x gives the rotation of a camera here. The drag of 720 pixels across is 90 degrees of
    // yaw and that of 240 down is 30 of pitch, so forward is (cos 30, -sin 30, 0).
    EXPECT_THAT((Quat::Euler(90, 0, 0) * Quat{a.x, a.y, -a.z, -a.w} * Vec3::Forward), Near({0.866f, -0.5f, 0}));
    // Gravity in the phone's own axes depends on the pitch and not on the yaw: cos 30 down the
    // phone and sin 30 along its -z.
    EXPECT_THAT(Accelerometer::Acceleration(), Near({0, -0.866f, -0.5f}));
}

// However the host's events fall into frames, a drag turns the phone by the pixels it moved: a quarter of the screen's
// height across is a turn of 22.5 degrees, and as much down tips it as far.
TEST_F(Devices, ARightButtonDragTurnsThePhoneByThePixelsMovedHoweverQuick) {
    const float quarter = Screen::Size().y / 4;
    const InputEvent press{.kind = Kind::MouseDown, .id = 1, .x = 200, .y = 600};
    const InputEvent move{.kind = Kind::MouseMove, .x = 200 + quarter, .y = 600 - quarter};
    const InputEvent lift{.kind = Kind::MouseUp, .id = 1, .x = move.x, .y = move.y};
    // In the last case the button is down and up again within one frame. A turn worked out from
    // the button's state at the end of the frame would miss it, so the events themselves have to
    // be counted.
    const struct {
        const char* drag;
        std::vector<std::vector<InputEvent>> frames;
    } drags[] = {
        {"a frame for each", {{press}, {move}, {lift}}},
        {"pressed and moved in one frame", {{press, move}, {lift}}},
        {"moved and lifted in one frame", {{press}, {move, lift}}},
        {"all in one frame", {{press, move, lift}}},
    };
    for (const auto& [drag, frames] : drags) {
        // The angles add up from drag to drag, so each case starts again from zero.
        phone.yaw = phone.pitch = 0;
        for (const auto& frame : frames) {
            for (const InputEvent& event : frame) Input::Post(event);
            Step();
        }
        // Frames after the lift must add nothing more to the turn.
        Step(2);
        EXPECT_NEAR(phone.yaw, 22.5f, 0.01f) << drag;
        EXPECT_NEAR(phone.pitch, 22.5f, 0.01f) << drag;
    }
}

TEST_F(Devices, ArFindsTheFloorAndShowsIt) {
    LoadArScene();
    phone.pitch = 45;
    // Planes take time to be found: one frame after loading there is nothing to hit, and 1.2
    // seconds later the floor is there.
    EXPECT_TRUE(Aim().empty());
    RunFor(1.2f);
    EXPECT_EQ(ArSession::State(), ArState::SessionTracking);
    // The phone starts 1.4 m above the floor, so a view 45 degrees down meets it 1.4 m ahead.
    EXPECT_THAT(Aim().at(0).pose.position, Near({0, -1.4f, 1.4f}));
    EXPECT_EQ(Find<ArPlanes>("ArOrigin").planes().size(), 1u);

    // At 5 degrees down the ray meets the floor's level 1.4 / tan 5 = 16 m away, far past the wall
    // at 6 m. It misses the plane's polygon but still hits the plane taken as infinite.
    phone.pitch = 5;
    EXPECT_TRUE(Aim().empty()) << "beyond the wall";
    EXPECT_EQ(Aim(ArPlaneArea::Infinite).size(), 1u);
    const Bitmap screen = Graphics::ReadScreen();
    EXPECT_GT(screen.GetPixel(600, 50).r, screen.GetPixel(600, 50).b + 50) << "floor";
    EXPECT_GT(screen.GetPixel(600, 400).b, 220) << "wall";

    // Forgets the planes found so far; the single step in `Aim` is too short to find the floor
    // again.
    Find<ArSession>("ArSession").Reset();
    EXPECT_TRUE(Aim(ArPlaneArea::Infinite).empty());
    EXPECT_TRUE(Find<ArPlanes>("ArOrigin").planes().empty());
}

TEST_F(Devices, PlacedContentStaysOnItsSpotAtAnyScale) {
    LoadArScene();
    phone.pitch = 45;
    RunFor(1.2f);
    ArOrigin& origin = Find<ArOrigin>("ArOrigin");
    // Placing content moves the origin, and with it the camera, so that the hit falls on the
    // castle; the castle itself stays at (7, 8, 9).
    origin.MakeContentAppearAt(Find("Castle").transform(), Aim().at(0).pose.position);
    origin.MakeContentAppearAt(Find("Castle").transform(), Quat::Euler(0, 90, 0));
    origin.transform().SetLocalScale(Vec3::One * 10);

    EXPECT_THAT(Aim().at(0).pose.position, Near({7, 8, 9}));
    // From the hit, the camera is 1.4 up and 1.4 back: (0, 1.4, -1.4). Scaled by 10 that is (0,
    // 14, -14). For the castle to seem turned by 90 degrees the origin turns by -90, giving (14,
    // 14, 0), and added to (7, 8, 9) this is (21, 22, 9).
    EXPECT_THAT(Find("ArCamera").transform().position(), Near({21, 22, 9}));
}

// However the phone is held, the room through its camera spans what its lens sees along the screen's long side, and
// what stands off to one side is drawn no larger than it would be straight ahead.
TEST_F(Devices, TheRoomSpansThePhonesLensAlongTheScreensLongSide) {
    const struct {
        int width, height;
    } screens[] = {{2340, 1080}, {1080, 2340}, {2048, 1536}, {1536, 2048}};
    for (const auto [width, height] : screens) {
        Screen::Resize(width, height);
        LoadArScene();
        RunFor(1.2f);
        const Camera& eye = Find<Camera>("ArCamera");
        const Vec2 middle = Screen::Size() / 2;
        // Half the long side, as a step from the middle: (1170, 0) for 2340 by 1080 and (0, 1170)
        // for 1080 by 2340. The angle between the rays at both ends is then the same measure in
        // either orientation.
        const Vec2 toLongEdge = width > height ? Vec2{middle.x, 0} : Vec2{0, middle.y};
        const float spanned = Angle(eye.ScreenPointToRay(middle - toLongEdge).direction,
                                    eye.ScreenPointToRay(middle + toLongEdge).direction);
        EXPECT_NEAR(spanned, phone.backCameraLongSideDegrees, 0.5f) << width << "x" << height;
        // Ends this scene and its session, so that the next screen size starts with a new one.
        CleanUp();
    }
}

// W, A, S and D walk the phone level, the way it faces, and the room's walls stop it; the AR camera goes with it.
TEST_F(Devices, HeldKeysWalkThePhoneTheWayItFacesUntilAWall) {
    LoadArScene();
    RunFor(1.2f);
    const Vec3 cameraBefore = Find("ArCamera").transform().position();
    phone.yaw = 90;  // facing +x
    phone.pitch = 30;
    const auto hold = [&](Key key, float seconds) {
        Input::Post({.kind = Kind::KeyDown, .key = key});
        RunFor(seconds);
        Input::Post({.kind = Kind::KeyUp, .key = key});
        Step();
    };
    // Walking covers a metre a second. Facing +x, left is +z, so A adds to z and D takes from it.
    // The pitch of 30 degrees leaves the height alone. Ten seconds of D would lead from z = 1 to
    // -9, but the walk stops at -5.7, short of the wall at -6.
    const struct {
        Key key;
        float seconds;
        Vec3 reached;
    } walks[] = {{Key::W, 1, {1, 0, 0}},
                 {Key::A, 1, {1, 0, 1}},
                 {Key::S, 2, {-1, 0, 1}},
                 {Key::D, 10, {-1, 0, -5.7f}}};  // a wall's width from the wall
    for (const auto& [key, seconds, reached] : walks) {
        hold(key, seconds);
        EXPECT_THAT(phone.position, testing::Truly([&](Vec3 at) { return Distance(at, reached) < 0.05f; }))
            << "after " << static_cast<char>(key);
    }
    // Compares how far each has moved rather than where it is, so the result doesn't depend on how
    // the AR origin lies in the scene.
    EXPECT_NEAR(Distance(Find("ArCamera").transform().position(), cameraBefore), Distance(phone.position, {}), 0.05f);
}

TEST_F(Devices, ArNeedsSupportAndThePermission) {
    phone.supportsAr = false;
    const auto check = ArSession::CheckAvailability();
    // The answer takes a frame, and until then the state says that the check is under way.
    EXPECT_EQ(ArSession::State(), ArState::CheckingAvailability);
    Step();
    EXPECT_TRUE(check->IsDone());
    EXPECT_EQ(NameOf(ArSession::State()), "Unsupported");

    // Sets the session's state back, so that the refusal below isn't judged by the earlier finding
    // that AR is unsupported.
    CleanUp();
    phone.supportsAr = true;
    phone.refused = {Permission::Camera};
    LoadArScene();
    RunFor(2);
    // Without the camera the session waits at `Ready` and doesn't go on to track. In two seconds
    // of frames it asks the user once, not again on each frame.
    EXPECT_EQ(ArSession::State(), ArState::Ready);
    EXPECT_EQ(phone.permissionsAsked.size(), 1u);
}

TEST_F(Devices, TheGalleryReplacesNothingAndKeepsToItsFolder) {
    const Ref<Texture> photo = Texture::Create(3, 2, Color::Red);
    const std::string first = Gallery::SavePicture(*photo);
    EXPECT_EQ(Bitmap::Decode(Files::ReadBytes(first)).width(), 3);
    EXPECT_TRUE(Gallery::SaveCopy(first));
    // The copy's source is already in the gallery, and still it gets a file of its own instead of
    // overwriting the first.
    EXPECT_EQ(Files::FilesIn(folder / "gallery").size(), 2u);

    // A name that would lead out of the gallery's folder throws, whereas a source file that
    // doesn't exist makes the calls below return false.
    EXPECT_THROW(Gallery::SavePicture(*photo, "../data"), FileError);
    EXPECT_FALSE(Gallery::SaveCopy(folder / "none.mp4") || Handset::Share(folder / "none.mp4"));
    EXPECT_TRUE(Handset::Share(first));
    // The failed share leaves no entry.
    EXPECT_THAT(phone.sharedFiles, testing::ElementsAre(first));
}

// The host names the temporary folder, where a recording is kept, as long as the file system lets a path be: what the
// share sheet says of a file quotes its beginning.
TEST(ShareSheet, QuotesTheBeginningOfALongPath) {
    // Declared before the engine, so it is destroyed after it: the engine's temporary folder
    // exists for as long as the engine does.
    rig::TempFolder root;
    std::string deep = root.Deep(3'600, 't');
    std::filesystem::create_directories(deep);
    rig::TestEngine test({RegisterDevices}, {.temporaryFolder = deep});
    const std::string movie = Files::Join(deep, "take.mp4");
    Files::WriteText(movie, "frames");
    EXPECT_TRUE(Handset::Share(movie));
    EXPECT_FALSE(Handset::Share(movie + ".gone"));
    // The log keeps the first 100 characters of the path and an ellipsis, for the offer and the
    // refusal alike.
    const std::string beginning = movie.substr(0, 100) + "…";
    EXPECT_TRUE(test.log.Has("The share sheet offers " + beginning));
    EXPECT_TRUE(test.log.Has("Cannot share " + beginning + ": there is no such file"));
    // No line may reach 400 characters, so the path of some 3,600 isn't written out in full
    // anywhere in the log.
    EXPECT_EQ(test.log.LineOfAtLeast(400), "");
}

TEST_F(Devices, TheCleanUpStopsEveryDevice) {
    LoadArScene();
    Grant(Permission::Microphone);
    CameraTexture::Create("", 64, 64)->Play();
    Microphone::Start(true, 1, 8000);
    Gyroscope::SetEnabled(true);
    Handset::Vibrate();
    RunFor(1);
    Census during = Engine::TakeCensus();
    CleanUp();
    // The count of 1 beforehand shows that the device was in use and that its name is spelt as the
    // census has it; without that, a 0 afterwards would prove nothing.
    for (const char* held : {"device cameras", "microphones", "gyroscopes", "AR sessions"}) {
        EXPECT_EQ(during[held], 1) << held;
        EXPECT_EQ(Engine::TakeCensus()[held], 0) << held;
    }
    EXPECT_EQ(ArSession::State(), ArState::None);
    // The clean-up also empties the phone's own records of what was asked of it.
    EXPECT_TRUE(phone.permissionsAsked.empty());
    EXPECT_EQ(phone.vibrations, 0);
}

TEST(RealDevices, AreLetGoByTheCleanUp) {
    // Must come before the engine is built, since SDL reads the variable when it opens its audio.
    // The dummy driver lets the test run on a machine without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rig::TestEngine test({RegisterDevices}, {.usesRealDevices = true});
    Permissions::Request({Permission::Microphone});
    // The permission is answered on a frame, so the microphone is started after one.
    test.Step();
    Microphone::Start(true, 1, 8000);
    Gyroscope::SetEnabled(true);
    Handset::Vibrate();
    test.Step(3);
    Census during = Engine::TakeCensus();
    test.CleanUp();
    for (const char* held : {"microphones", "gyroscopes", "vibration motors"}) {
        EXPECT_EQ(during[held], 1) << held;
        EXPECT_EQ(Engine::TakeCensus()[held], 0) << held;
    }
}

}  // namespace
}  // namespace engine

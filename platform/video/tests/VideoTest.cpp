#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "platform/assets/BundleCache.h"
#include "platform/assets/BundleLoad.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Register.h"
#include "platform/audio/sound/Sound.h"
#include "platform/core/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Files.h"
#include "platform/video/Mp4Writer.h"
#include "platform/video/Register.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoRecorder.h"
#include "platform/video/codec/PictureReader.h"
#include "platform/video/codec/Worker.h"
#include "testing/fixture/TestEngine.h"
#include "testing/pictures/Pictures.h"
#include "testing/server/LoopbackServer.h"
#include "tools/content/Bundle.h"
#include "tools/content/Media.h"

namespace engine {
namespace {
constexpr int kRate = 48'000;
constexpr int kFrameRate = 10;
constexpr int kFrames = 40;
constexpr float kGreyPerFrame = 6.0f / 255;
/// How long a real-time test waits for decoding threads on a machine that others keep busy.
constexpr float kSlowMachineSeconds = 60;

std::vector<float> Hum(float level, int samples, int rate) {
    std::vector<float> wave(samples);
    for (int i = 0; i < samples; ++i) wave[i] = level * std::sin(2 * Math::kPi * 300 * i / rate);
    return wave;
}

/// The level of the hum in `samples`.
float LevelOf(std::span<const float> samples) {
    double energy = 0;
    for (float sample : samples) energy += sample * sample;
    return std::sqrt(2 * energy / samples.size());
}

/// Four seconds. The top half tells the frame by its grey, the bottom is blue, and the fourth second hums.
const Bytes& Counter() {
    static const Bytes file =
        content::Video{
            .width = 64,
            .height = 48,
            .frameRate = kFrameRate,
            .seconds = kFrames / kFrameRate,
            .paint =
                [](content::Picture& frame, float time) {
                    const float grey = time * kFrameRate * kGreyPerFrame;
                    frame.Box({0, 12}, {64, 24}, {grey, grey, grey, 1}).Box({0, -12}, {64, 24}, {0, 0, 1, 1});
                },
            .sound = content::Silence(3).Then({Hum(0.5f, content::Sound::kRate, content::Sound::kRate)})}
            .ToMp4();
    return file;
}

/// A descriptor's length: seven bits a byte, while the top bit is set.
std::size_t SkipLength(const Bytes& file, std::size_t at) {
    while (file.at(at) & 0x80) ++at;
    return at + 1;
}

/// The counter, with a sound track whose header and setup name no sample rate.
Bytes WithoutSoundRate() {
    Bytes file = Counter();
    constexpr std::string_view kEntryBox = "mp4a";
    // Reserved bytes, reference, version, revision, vendor, channels, sample size, compression and packet size.
    constexpr std::size_t kRateInEntry = 24;
    const auto entry = std::ranges::search(file, kEntryBox);
    EXPECT_NE(entry.begin(), file.end());
    std::fill_n(entry.end() + kRateInEntry, 4, 0);
    // The time scale of the sound track's media header, the last before its entry, stands in for a missing rate.
    constexpr std::string_view kMediaHeaderBox = "mdhd";
    constexpr std::size_t kScaleInHeader = 12;
    const auto header =
        std::ranges::find_end(file.begin(), entry.begin(), kMediaHeaderBox.begin(), kMediaHeaderBox.end());
    EXPECT_NE(header.begin(), entry.begin());
    std::fill_n(header.end() + kScaleInHeader, 4, 0);

    constexpr std::string_view kSetupBox = "esds";
    const auto box = std::ranges::search(file, kSetupBox);
    EXPECT_NE(box.begin(), file.end());
    // Version and flags, then the stream's descriptor, the decoder's, and the decoder's own setup.
    std::size_t at = static_cast<std::size_t>(box.end() - file.begin()) + 4;
    EXPECT_EQ(file.at(at), 0x03);
    at = SkipLength(file, at + 1) + 3;
    EXPECT_EQ(file.at(at), 0x04);
    at = SkipLength(file, at + 1) + 13;
    EXPECT_EQ(file.at(at), 0x05);
    at = SkipLength(file, at + 1);
    // Five bits of object type, then four of the rate's index, where 13 is assigned to no rate.
    constexpr int kNoRate = 13;
    file[at] = static_cast<std::uint8_t>((file[at] & 0xF8) | kNoRate >> 1);
    file[at + 1] = static_cast<std::uint8_t>((file[at + 1] & 0x7F) | (kNoRate & 1) << 7);
    return file;
}

/// The counter's frame, read from its picture where it lies in `area`.
int FrameIn(const Bitmap& picture, Rect area) {
    const Vec2 top = area.PointAt({0.5f, 0.75f});
    const Color grey = picture.GetPixel(static_cast<int>(top.x), static_cast<int>(top.y)).ToColor();
    return std::lround(grey.g / kGreyPerFrame);
}

int FrameIn(const Bitmap& picture) { return FrameIn(picture, {0, 0, float(picture.width()), float(picture.height())}); }

int FrameShown(VideoPlayer& player) {
    player.UpdateTexture();
    return FrameIn(player.texture()->bitmap());
}

MATCHER_P3(IsAbout, r, g, b, "") { return std::abs(arg.r - r) + std::abs(arg.g - g) + std::abs(arg.b - b) < 20; }

/// By name. A thread takes the name of the one that starts it unless it names itself, as the libraries' threads do.
std::multiset<std::string> Threads() {
    std::multiset<std::string> names;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(thread.path() / "comm"), name);
        names.insert(std::move(name));
    }
    return names;
}

/// The graphics driver starts threads of its own at the first drawing, and keeps them with its context.
std::multiset<std::string> ThreadsOnceDrawn() {
    Graphics::ReadScreen();
    return Threads();
}

std::vector<std::string> FilesOpenIn(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code closedMeanwhile;
        std::string file = std::filesystem::read_symlink(descriptor, closedMeanwhile);
        if (file.starts_with(folder)) files.push_back(std::move(file));
    }
    return files;
}

/// The system lists a joined thread for a moment longer, and a loaded machine for longer still.
bool ThreadsReturnTo(const std::multiset<std::string>& threads) {
    for (int waited = 0; Threads() != threads && waited < 30'000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Threads() == threads;
}

struct Videos : testing::Test, rig::TestEngine {
    Videos() : TestEngine({RegisterAudio, RegisterVideo}) {
        for (auto [event, letter] : {std::pair{&player.onPrepared, 'P'},
                                     {&player.onStarted, 'S'},
                                     {&player.onEnded, 'E'},
                                     {&player.onFailed, 'F'}}) {
            event->Add(player, [this, letter] { events += letter; });
        }
    }

    Bundle& Open(const content::Bundle& bundle) {
        const auto load = BundleLoad::FromMemory(bundle.Pack());
        RunUntil([&] { return load->IsDone(); });
        return *load->bundle();
    }

    Ref<VideoClip> ClipOf(const Bytes& file) {
        return Open(content::Bundle("videos" + std::to_string(++bundles)).AddFile({"counter.mp4", file}))
            .Load<VideoClip>("counter");
    }

    void StartCounter() {
        player.SetClip(ClipOf(Counter()));
        player.Play();
        RunUntil([&] { return events == "PS"; });
    }

    /// The graphics driver lets go of the last program that it drew with at the next frame.
    Census CensusAfterCleanUp() {
        CleanUp();
        Step();
        return Engine::TakeCensus();
    }

    std::string Finish(VideoRecorder& recorder) {
        std::optional<std::string> file;
        recorder.Finish({player, [&](const std::string& path) { file = path; }});
        EXPECT_FALSE(file);
        RunUntil([&] { return file.has_value(); });
        return *file;
    }

    VideoPlayer& player = SceneObject::Create("Player").AddComponent<VideoPlayer>();
    std::string events;
    int bundles = 0;
};

TEST_F(Videos, ShowsTheRightPictureAtTheRightTimeAndEndsOnce) {
    player.SetClip(ClipOf(Counter()));
    EXPECT_EQ(std::tuple(player.width(), player.height(), player.frameCount(), player.length()),
              std::tuple(64, 48, kFrames, 4.0));
    player.Play();
    EXPECT_FALSE(player.IsPrepared());
    Step(2);
    EXPECT_EQ(events, "PS");

    for (int step = 0; step < 240; ++step, Step()) {
        ASSERT_EQ(player.frame(), step / 6);
        ASSERT_EQ(FrameShown(player), step / 6);
    }
    EXPECT_EQ(events, "PSE");
    RunFor(1);
    EXPECT_EQ(events, "PSE");
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.time(), 4);
    EXPECT_EQ(FrameShown(player), kFrames - 1);
    EXPECT_THAT(player.texture()->bitmap().GetPixel(5, 5), IsAbout(0, 0, 255));
}

TEST_F(Videos, SeeksPausesAndLoops) {
    StartCounter();
    player.Pause();
    player.targetTexture = RenderTarget::Create(101, 33);
    for (int frame : {35, 3, 20, 19, 39, 0}) {
        player.SetFrame(frame);
        Step(10);
        EXPECT_EQ(FrameShown(player), frame);
    }
    EXPECT_EQ(player.targetTexture->width(), 101);

    player.loop = true;
    player.SetTime(3.5);
    player.Play();
    Step(1 + 60);
    EXPECT_EQ(events, "PSSE");
    EXPECT_EQ(FrameShown(player), 5);
}

// The counter is 64 x 48. In a wide target it stands between bars at the sides; in a tall one, above and below.
TEST_F(Videos, APictureThatKeepsItsShapeShowsWholeBetweenClearBars) {
    StartCounter();
    player.Pause();
    player.SetFrame(20);
    player.preserveAspect = true;
    const struct {
        int width, height;
        Rect picture;
    } cases[] = {{100, 25, {33, 0, 33, 25}}, {32, 60, {0, 18, 32, 24}}, {64, 48, {0, 0, 64, 48}}};
    for (const auto& [width, height, picture] : cases) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        player.targetTexture = RenderTarget::Create(width, height);
        Step();
        player.UpdateTexture();
        const Bitmap& shown = player.targetTexture->bitmap();
        EXPECT_EQ(rig::OpaquePart(shown), picture);
        EXPECT_EQ(FrameIn(shown, picture), 20);
        const Vec2 bottom = picture.PointAt({0.5f, 0.1f});
        EXPECT_THAT(shown.GetPixel(static_cast<int>(bottom.x), static_cast<int>(bottom.y)), IsAbout(0, 0, 255));
    }
}

TEST_F(Videos, DecodesOnlyForFramesThatAreDrawn) {
    StartCounter();
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 0.24f;
    camera.transform().SetPosition({0, 0, -5});
    SceneObject::Create("Screen").AddComponent<SpriteRenderer>().sprite = Sprite::Create(*player.texture());
    RunFor(2.5f);
    EXPECT_EQ(player.texture()->GetPixel(5, 5).a, 0);
    EXPECT_EQ(FrameIn(Graphics::ReadScreen()), 25);
}

TEST_F(Videos, SoundKeepsStepWithThePicture) {
    StartCounter();
    AudioTap tap;
    const auto levelOver = [&](int frames) {
        tap.Take();
        Step(frames);
        return LevelOf(tap.Take());
    };
    player.SetTime(2.5);
    EXPECT_NEAR(levelOver(29), 0, 0.02f);
    Step();
    EXPECT_NEAR(levelOver(1), 0.5f, 0.05f);

    player.audioSource = player.object().AddComponent<AudioSource>();
    player.audioSource->volume = 0.5f;
    Step(2);
    EXPECT_NEAR(levelOver(6), 0.25f, 0.03f);
    player.SetTrackMuted(0, true);
    Step();
    EXPECT_EQ(levelOver(6), 0);
}

TEST_F(Videos, DamagedFilesAreNamedAndDoNoHarm) {
    const Bytes cut(Counter().begin(), Counter().begin() + Counter().size() / 2);
    log.ExpectError("counter.mp4");
    EXPECT_FALSE(ClipOf(cut));
    log.ExpectError("theme.ogg");
    EXPECT_FALSE(Open(content::Bundle("sounds").AddFile({"theme.ogg", ToBytes("OggS?")})).Load<AudioClip>("theme"));

    log.ExpectError("missing.mp4");
    player.SetUrl("file://" + Application::Settings().dataFolder.string() + "/missing.mp4");
    player.Play();
    Step(3);
    EXPECT_EQ(events, "F");

    log.AllowError("counter");
    AudioTap tap;
    for (std::size_t stride : {97, 211, 503, 1009, 2003}) {
        Bytes spoiled = Counter();
        for (std::size_t at = stride; at < spoiled.size(); at += stride) spoiled[at] ^= 0xA5;
        player.SetClip(ClipOf(spoiled));
        player.SetTime(3.5);
        player.Play();
        for (int step = 0; step < 40; ++step, Step()) player.UpdateTexture();
    }
}

TEST_F(Videos, ASoundTrackWithNoRateIsLeftOutWithAWarningAndThePicturesPlay) {
    player.SetClip(ClipOf(WithoutSoundRate()));
    AudioTap tap;
    player.SetTime(3.5);
    player.Play();
    RunUntil([&] { return events == "PS"; });
    EXPECT_TRUE(log.Has("counter plays without its sound track 0")) << "the warning names the video";

    Step(2);
    EXPECT_EQ(FrameShown(player), 35);
    EXPECT_EQ(LevelOf(tap.Take()), 0);
    RunUntil([&] { return events == "PSE"; });
}

TEST_F(Videos, AHandlerMayDestroyThePlayer) {
    const std::multiset<std::string> threads = Threads();
    StartCounter();
    player.onEnded.Add(player, [&] { DestroyNow(player.object()); });
    RunFor(5);
    EXPECT_EQ(events, "PSE");
    EXPECT_TRUE(ThreadsReturnTo(threads));
}

TEST_F(Videos, ScenesPlaySoundsAndVideosFromTheirBundle) {
    content::Bundle bundle("show");
    bundle.Add("theme", content::Music(1)).Add("chime", content::Tone(440)).AddFile({"counter.mp4", Counter()});
    content::Scene scene;
    scene.Add(content::MusicSource("Music", "theme"));
    scene.Add(content::SoundSource("Chime", "chime"));
    scene.Add("Film")
        .With("VideoPlayer", {{"clip", "counter"}})
        .On("VideoPlayer", "onEnded", content::Call("Chime:AudioSource", "Play"));
    Load(scene.ToJson(), Open(bundle));
    VideoPlayer& copy = Clone(Find<VideoPlayer>("Film"));

    RunFor(4);
    EXPECT_TRUE(copy.IsPlaying());
    EXPECT_FALSE(Find<AudioSource>("Chime").IsPlaying());
    RunFor(0.1f);
    EXPECT_TRUE(Find<AudioSource>("Chime").IsPlaying());
    EXPECT_TRUE(Find<AudioSource>("Music").IsPlaying());
}

TEST_F(Videos, ARecordingIsReadBackWithItsPictureSoundAndLength) {
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.backgroundColor = {1, 0, 0, 1};
    const Ref<AudioClip> hum = AudioClip::Create("hum", kRate, 1, kRate);
    hum->SetData(Hum(0.25f, kRate, kRate), 0);
    AudioSource& music = camera.object().AddComponent<AudioSource>();
    player.object().AddComponent<AudioSource>().PlayOneShot(hum);  // Another source: not recorded.

    const Ref<VideoRecorder> recorder =
        VideoRecorder::Start(player, {.width = 65, .height = 49, .frameRate = 15, .channels = 2});
    recorder->RecordCamera(camera);
    recorder->RecordSound(music);
    RunFor(1);
    camera.backgroundColor = {0, 1, 0, 1};
    music.PlayOneShot(hum);
    RunFor(0.5f);
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        recorder->AddSamples(Hum(0.5f, kRate / 60, kRate), 1);
    }
    player.SetUrl(Finish(*recorder));
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(camera.targetTexture);

    player.Prepare();
    Step();
    EXPECT_EQ(std::pair(player.width(), player.height()), std::pair(66, 50));
    EXPECT_NEAR(player.length(), 2, 0.07) << "within a frame";
    const auto cornerAt = [&](double seconds) {
        player.SetTime(seconds);
        player.UpdateTexture();
        return player.texture()->bitmap().GetPixel(65, 0);
    };
    EXPECT_THAT(cornerAt(0.95), IsAbout(255, 0, 0));
    EXPECT_THAT(cornerAt(1.1), IsAbout(0, 255, 0));

    const std::shared_ptr<const Sound> sound = VideoFile::Open(player.url()).soundTracks.at(0);
    EXPECT_NEAR(sound->format.seconds(), 2, 0.03);
    for (auto [seconds, level] : {std::pair{0.85, 0.0f}, {1.02, 0.25f}, {1.52, 0.75f}}) {
        std::vector<float> samples(kRate / 5);
        sound->OpenReader()->Read(std::llround(seconds * kRate), samples);
        EXPECT_NEAR(LevelOf(samples), level, 0.04f) << seconds;
    }
}

TEST_F(Videos, ARecordingOfNothingReportsFailure) {
    log.ExpectError("no picture");
    EXPECT_EQ(Finish(*VideoRecorder::Start(player, {.width = 16, .height = 16})), "");
    EXPECT_THAT(Files::FilesIn(Application::Settings().temporaryFolder), testing::IsEmpty());
}

// The host names the temporary folder, as long as the file system lets it be: a recording that fails quotes the
// beginning of its file's path.
TEST(Recordings, AFailedOneInALongTemporaryFolderQuotesItsBeginning) {
    rig::TempFolder root;
    std::string folder = root.Deep(3'800, 't');
    std::filesystem::create_directories(folder);
    rig::TestEngine test({RegisterAudio, RegisterVideo}, {.temporaryFolder = folder});
    SceneObject& owner = SceneObject::Create("Owner");
    test.log.ExpectError("Cannot record " + folder.substr(0, 100) + "…: no picture was recorded");
    std::optional<std::string> file;
    VideoRecorder::Start(owner, {.width = 16, .height = 16})->Finish({owner, [&](const std::string& path) {
                                                                          file = path;
                                                                      }});
    test.RunUntil([&] { return file.has_value(); });
    EXPECT_EQ(*file, "");
    EXPECT_EQ(test.log.LineOfAtLeast(400), "");
}

// A plain file stands where the file's folder would be: the file that cannot be created is quoted by its beginning.
TEST(Recordings, AFileThatCannotBeCreatedInALongFolderIsQuotedByItsBeginning) {
    rig::TempFolder root;
    std::string folder = root.Deep(3'800, 't');
    std::filesystem::create_directories(folder);
    Files::WriteBytes(folder + "/plain", {});
    try {
        Mp4Writer writer(folder + "/plain/recording.mp4", {.width = 16, .height = 16});
        ADD_FAILURE() << "a file under a plain file was created";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "cannot create " + folder.substr(0, 100) + "…: Not a directory");
    }
}

TEST_F(Videos, TheCleanUpLeavesNoThreadSoundGraphicsOrFile) {
    using testing::Pair;
    const std::multiset<std::string> threads = ThreadsOnceDrawn();
    const Census clean = CensusAfterCleanUp();  // The fixture's player goes too.

    VideoPlayer& film = SceneObject::Create("Film").AddComponent<VideoPlayer>();
    film.SetClip(ClipOf(Counter()));
    film.Play();
    RunUntil([&] { return film.IsPlaying(); });
    film.UpdateTexture();
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    camera.transform().SetPosition({0, 0, -5});
    SceneObject::Create("Screen").AddComponent<SpriteRenderer>().sprite = Sprite::Create(*film.texture());
    VideoRecorder::Start(Use<TypeRegistry>(), {.width = 16, .height = 16})->RecordCamera(camera);
    RunFor(0.5f);
    const Census during = Engine::TakeCensus();
    EXPECT_THAT(during, testing::IsSupersetOf({Pair("sounds", 1), Pair("videos", 1), Pair("recordings", 1)}));
    EXPECT_THAT(during, testing::IsSupersetOf({Pair("graphics textures", testing::Gt(0)),
                                               Pair("graphics framebuffers", testing::Gt(0)),
                                               Pair("graphics programs", testing::Gt(0))}));
    EXPECT_EQ(CensusAfterCleanUp(), clean) << "every kind of object, the graphics driver's too";
    EXPECT_TRUE(ThreadsReturnTo(threads));
    EXPECT_THAT(Files::FilesIn(Application::Settings().temporaryFolder), testing::IsEmpty());
}

TEST(PictureDecoding, EndsEarlyOnceNobodyWillTakeThePicture) {
    using namespace std::chrono_literals;
    // Far from the last picture, the reader goes to the key frame before, at 2 s, and decodes on from there.
    PictureReader reader(VideoFile::Open(std::make_shared<const Bytes>(Counter())));
    std::stop_source closed;
    closed.request_stop();
    EXPECT_EQ(FrameIn(reader.Read(3.55, 64, 48, closed.get_token())), 20);
    EXPECT_EQ(FrameIn(reader.Read(3.55, 64, 48)), 35);

    // Closing a stream waits for the job that runs, and asks it to end.
    const auto start = std::chrono::steady_clock::now();
    const auto isLate = [&] { return std::chrono::steady_clock::now() - start > 10s; };
    std::atomic<bool> hasBegun = false;
    {
        Worker worker;
        worker.Post([&] {
            hasBegun = true;
            while (!worker.abandoned().stop_requested() && !isLate()) std::this_thread::sleep_for(1ms);
        });
        while (!hasBegun) std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(isLate());
}

TEST(RealTimeVideo, PicturesArriveWithoutBeingWaitedFor) {
    rig::TestEngine test({}, {.hasVirtualClock = false});
    const std::string file = Application::Settings().dataFolder / "counter.mp4";
    Files::WriteBytes(file, Counter());
    VideoPlayer& player = SceneObject::Create("Player").AddComponent<VideoPlayer>();
    player.SetUrl(file);
    player.SetTime(3);
    player.Prepare();
    test.RunUntil([&] { return FrameShown(player) == 30; }, kSlowMachineSeconds);
}

TEST(RealTimeVideo, ClosingOrDestroyingAPlayerCutsShortTheOpeningOfAVideoFromASlowSource) {
    using namespace std::chrono_literals;
    rig::TestEngine test({}, {.hasVirtualClock = false});
    // The whole file would take hours to arrive, a byte at a time, and the player opens it twice.
    rig::LoopbackServer server;
    server.Serve("/slow.mp4", std::string(AsText(Counter())));
    server.Break("/slow.mp4", rig::Fault::Drip);
    for (const bool destroys : {false, true}) {
        SCOPED_TRACE(destroys);
        VideoPlayer& player = SceneObject::Create("Player").AddComponent<VideoPlayer>();
        const std::size_t before = server.requests().size();
        player.SetUrl(server.Url("/slow.mp4"));
        player.Prepare();
        for (auto waited = 0ms; server.requests().size() == before && waited < 10s; waited += 1ms) {
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_GT(server.requests().size(), before) << "the opening has begun";
        std::this_thread::sleep_for(500ms);

        const auto start = std::chrono::steady_clock::now();
        destroys ? DestroyNow(player.object()) : player.Stop();
        // Far short of the hours the opening would take, and generous for a loaded machine.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
        if (!destroys) EXPECT_FALSE(player.IsPrepared());
    }
}

// Anything else than a web address or a plain file of the game's bundles or data is refused before it is opened, so
// no device, pipe or file of the system is read, and nothing holds the player's thread or the exit.
TEST(RealTimeVideo, AUrlNamesOnlyAWebAddressOrAFileOfTheGame) {
    using namespace std::chrono_literals;
    rig::TestEngine test({RegisterVideo}, {.hasVirtualClock = false});
    const std::string data = Application::Settings().dataFolder;
    ASSERT_EQ(mkfifo((data + "/pipe.mp4").c_str(), 0600), 0);
    std::filesystem::create_symlink("/etc/passwd", data + "/link.mp4");
    Files::WriteBytes(test.folder / "beside.mp4", Counter());
    Files::WriteBytes(data + "/counter.mp4", Counter());
    // Another game's bundle lies in the cache beside this game's, and a file of the temporary folder that no recorder
    // of this game has made may be anyone's.
    const auto load = BundleLoad::FromMemory(content::Bundle("ours").Pack());
    test.RunUntil([&] { return load->IsDone(); });
    const std::string ours = BundleCache::FolderOf("ours") + "/1/counter.mp4";
    const std::string theirs = BundleCache::FolderOf("theirs") + "/1/counter.mp4";
    const std::string stray = Application::Settings().temporaryFolder / "recording_1.mp4";
    for (const std::string& file : {ours, theirs, stray}) {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        Files::WriteBytes(file, Counter());
    }
    const struct {
        std::string url;
        const char* reason;
    } cases[] = {
        {theirs, "it names a file outside the game's bundles and data"},
        {"file://" + stray, "it names a file outside the game's bundles and data"},
        {"/etc/passwd", "it names a file outside the game's bundles and data"},
        {"file:///proc/self/mem", "it names a file outside the game's bundles and data"},
        {"file://" + data + "/link.mp4", "it names a file outside the game's bundles and data"},
        {test.folder / "beside.mp4", "it names a file outside the game's bundles and data"},
        {"/dev/zero", "it names no plain file"},
        {data + "/pipe.mp4", "it names no plain file"},
        {data + "/missing.mp4", "there is no such file"},
        {"ftp://127.0.0.1/counter.mp4", "a video's URL may name only a web address or a file of the game"},
        {"counter.mp4", "a video's URL may name only a web address or a file of the game"},
        {"file://" + data + "/" + std::string(300'000, 'x') + ".mp4", "there is no such file"},
        {"http://127.0.0.1:1/" + std::string(300'000, 'x') + ".mp4", "cannot play the video http://127.0.0.1:1/xxx"},
    };
    for (const auto& [url, reason] : cases) {
        test.log.ExpectError(reason);
        VideoPlayer& player = SceneObject::Create("Player").AddComponent<VideoPlayer>();
        bool failed = false;
        player.onFailed.Add(player, [&] { failed = true; });
        player.SetUrl(url);
        player.Prepare();
        // A path that blocks on open would hold the player past this bound.
        test.RunUntil([&] { return failed; }, kSlowMachineSeconds);
        EXPECT_THAT(test.log.errors().back(), testing::HasSubstr(reason)) << url.substr(0, 100);
        // A long URL is quoted only in part.
        EXPECT_LT(test.log.errors().back().size(), 1000u) << test.log.errors().back().substr(0, 1000);
        DestroyNow(player.object());
    }
    for (const std::string& file : {data + "/counter.mp4", ours}) {
        VideoPlayer& player = SceneObject::Create("Player").AddComponent<VideoPlayer>();
        player.SetUrl("file://" + file);
        player.Prepare();
        test.RunUntil([&] { return player.IsPrepared(); }, kSlowMachineSeconds);
        DestroyNow(player.object());
    }
}

TEST(RealTimeVideo, TheCleanUpEndsTheDecodingForTheSoundCardOfAVideoThatStillPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    rig::TestEngine test({}, {.usesRealDevices = true, .hasVirtualClock = false});
    const std::multiset<std::string> threads = ThreadsOnceDrawn();
    // The game turns its sound down before its video starts, so the sound's clean-up comes before the video's.
    Audio::SetVolume(0.5f);
    const std::string file = Application::Settings().dataFolder / "counter.mp4";
    Files::WriteBytes(file, Counter());
    VideoPlayer& player = SceneObject::Create("Player").AddComponent<VideoPlayer>();
    player.SetUrl(file);
    player.SetTime(3);
    player.Play();
    // The sound card's thread, the decoding ahead of it, and the picture's thread.
    const auto haveStarted = [&] { return player.IsPlaying() && Threads().size() >= threads.size() + 3; };
    test.RunUntil(haveStarted, kSlowMachineSeconds);

    // The clean-up finds the video still playing, as it may find an object that the host keeps.
    const auto cleaning = Engine::CleanUpAfterGame();
    test.RunUntil([&] { return cleaning->IsDone(); });
    EXPECT_TRUE(ThreadsReturnTo(threads));
    EXPECT_THAT(FilesOpenIn(test.folder.path()), testing::IsEmpty());
}

}  // namespace
}  // namespace engine

/*
 * Builds the interactive parts of a sample scene as a tree of nodes: tap and trail effects, a
 * quiz, a ladybird to find, cards and a night sky to rub, and a spotlight. Components refer to
 * nodes and pictures by name, so a reference may stand before its node is added, but both
 * spellings have to agree. AddTouchEffects and AddInteractiveFeatures are the entry points; both
 * expect the canvas to have a child "Extras", and the former "Video" as well.
 */
#include "frameworks/musicvideo/sample/Kit.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace MusicVideo::Sample {

using engine::Vec2;

namespace {

constexpr float kChoiceSize = 72;

Node EffectChoice(const Kit& kit, const std::string& name, engine::Color color) {
    // The suffixes keep the assets of the choices apart: "Teal" gives "TealUp", "TealDown",
    // "TealTap" and "TealTrail".
    const std::string up = name + "Up", down = name + "Down", tap = kit.Burst(name + "Tap", color, 120);
    kit.bundle.Add(up, Disc(kChoiceSize, kWhite).Star({}, 26, color))
        .Add(down, Disc(kChoiceSize, color).Star({}, 26, kWhite));
    Json fields = {{"upState", up},
                   {"downState", down},
                   {"trailParticle", kit.Burst(name + "Trail", color, 40)},
                   {"tapParticlePlayer", "TapBurst"},
                   {"touchEffectManager", "Video"},
                   {"trailEffectManager", "Video"},
                   {"buttonParticleEffectManager", "Choices"},
                   {"emitParticles", true}};
    // Copies differ in the field that holds the tap burst: a list called tapParticles where
    // drawsTapEffect is set, else a single tapParticle.
    kit.copy.drawsTapEffect ? fields.Set("tapParticles", Json::Array({tap})) : fields.Set("tapParticle", tap);
    return ui::PictureButton(name, up, Call(".", "PlayParticle"), kChoiceSize)
        .With(kit.Type("ButtonParticleEffect"), fields);
}

void AddQuiz(const Kit& kit, Node& extras) {
    Bundle& bundle = kit.bundle;
    const Json effects = {{"successEffect", kit.Burst("Success", kGreen, 220)},
                          {"failureEffect", kit.Burst("Failure", kGrey, 80)}};
    bundle.Add("carrot", Tile("🥕", kWhite, 110)).Add("fish", Tile("🐟", kWhite, 110));
    // Long enough for a grown-up to read the question out and a child to choose; the second ends with the song.
    constexpr float kQuestionSeconds = 5;
    // Stores a question as a data asset and returns its name, by which the list below refers to
    // it. The picture of its text takes the same name plus "Text".
    const auto ask = [&](const std::string& name, std::string_view text, float timecode, int correctAnswer) {
        bundle.Add(name + "Text", Panel(330, 72, kCream).Text(text, {}, 28));
        Json fields = {{"timecode", timecode},
                       {"duration", kQuestionSeconds},
                       {"spawnPos", Vec2{-268, 0}},
                       {"questionImg", name + "Text"},
                       {"optionImgLst", Json::Array({"carrot", "fish"})},
                       {"correctAnswer", correctAnswer}};
        bundle.AddData(name, kit.Type("Question"), fields.Merge(effects));
        return name;
    };
    // The last argument is a position in optionImgLst: 0 is the carrot, 1 the fish. The first
    // question runs from 1.5 to 6.5 seconds and the second from 7 to 12, so they do not overlap in
    // the one picture and row they share.
    const Json questions = Json::Array(
        {ask("RabbitQuestion", "What does a rabbit eat?", 1.5f, 0), ask("CatQuestion", "What does a cat eat?", 7, 1)});

    bundle.AddTemplate(ui::PictureButton("Answer", "").With(kit.Type("ButtonParticle")));
    // Along the foot of the shot, below the dancer's face: the question between the effect choices and the angle dots,
    // the answers to the right of the dots. Upright the shot is a band only as wide as the screen, and the quiz grows
    // in it; the dots and the choices lie below the band then.
    Node& quiz = extras
                     .Add(GrownUpright(Node("Quiz").Size(0, 0).With("CanvasGroup"), kMiddle, {0, -290}, {0, -280},
                                       kUprightGrowth))
                     .Child("Quiz");
    // Empty, as each question names its own picture; the row of answers starts empty as well.
    quiz.Add(ui::Icon("QuestionPicture", ""));
    quiz.Add(ui::Row("Answers").At(250, 0));
    quiz.With(kit.Type("QuestionController"), {{"vpc", "Player"},
                                               {"questionLst", Json::Array({Json{{"qoLst", questions}}})},
                                               {"questionIMG", "QuestionPicture"},
                                               {"questionBtnGO", "@Answer"},
                                               {"answersPanel", "Answers"}});
}

void AddSeekObject(const Kit& kit, Node& extras) {
    kit.bundle.Add("ladybird", Emoji("🐞", 96))
        .Add("seekIntro", Panel(400, 72, kCream).Text("Find the ladybird!", {}, 32));
    extras.Add(GrownUpright(ui::Image("Ladybird", "ladybird", 96, 96)
                                .With(kit.Type("SeekObj"), {{"particleEffectGO", kit.Burst("Found", kRed, 160)}}),
                            kMiddle, {400, 60}, {380, 60}, kUprightGrowth));
    // With these numbers the ladybird has from second 5 to second 9. "SeekIntro" is the node that
    // AddSeekIntro adds, so the two functions belong together.
    extras.With(kit.Type("TimeCodeDrivenGameObject"), {{"vpc", "Player"},
                                                       {"isHiddenByDefault", true},
                                                       {"timeCodeGO", "Ladybird"},
                                                       {"spawnTime", 5},
                                                       {"duration", 4},
                                                       {"introIMG", "SeekIntro"},
                                                       {"introFillIMG", "SeekIntro"}});
}

/// The words that ask for the ladybird, above the rub reveal's cards, which may be open as they show: drawn over
/// everything else, as while they show they also catch the touches that would reach what lies under them. Upright
/// they grow with the band as the quiz does, over the part's title as sideways.
void AddSeekIntro(Node& extras) {
    constexpr float kAboveTheCards = 280, kUprightAboveTheCards = 284;
    Node intro = ui::Untouchable(ui::Image("SeekIntro", "seekIntro", 400, 72));
    // Starts fully transparent, so that the words are unseen until their alpha is raised.
    intro.Set("Image", {{"color", kWhite.WithAlpha(0)}});
    extras.Add(
        GrownUpright(std::move(intro), kMiddle, {0, kAboveTheCards}, {0, kUprightAboveTheCards}, kUprightGrowth));
}

Node ScratchCards(const Kit& kit) {
    kit.bundle.Add("cover", Panel(200, 200, kGrey).Text("Rub me", {}, 40, kWhite));
    Node cards = Node("Cards").Size(0, 0).At(-150, 0).With(kit.Type("Scratch.InteractiveOverlayManager"));
    for (const auto& [name, emoji] : {std::pair{"Gift", "🎁"}, {"Cake", "🎂"}}) {
        kit.bundle.Add(name, Tile(emoji, kWhite, 260));
        // Each picture carries its card as a child, so the cover is drawn over what it hides.
        cards.Add(ui::Image(name, name, 260, 260))
            .Add(ui::RawImage("Card", 260, 260))
            .With("MusicVideo.ScratchCard", {{"cover", "cover"}, {"brushRadius", 22}});
    }
    return cards;
}

/// Paints a starry night wherever the mask that the reveal rubs away is still opaque.
constexpr std::string_view kNightShader = R"(
vec4 Shade(Surface s) {
    vec2 cell = floor(s.uv * 7.0);
    float lit = step(0.7, fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453));
    float star = lit * (1.0 - smoothstep(0.08, 0.16, length(fract(s.uv * 7.0) - 0.5)));
    vec3 sky = mix(vec3(0.1, 0.13, 0.38), vec3(1.0, 0.92, 0.55), star);
    return vec4(sky, BaseColor(s).a);
}
)";

Node NightSky(const Kit& kit) {
    kit.bundle.Add("moon", Picture(260, 260, kBlue).Emoji("🌙", {}, 190));
    // The shader splits the picture into 7 by 7 cells, each about 37 units wide here, and puts a
    // star in the middle of those whose hash reaches 0.7. The hash depends on the cell alone, so
    // the stars keep their places.
    const std::string night = AddShader(kit.bundle, "NightCover", kNightShader);
    Node sky = ui::Image("Sky", "moon", 260, 260).At(150, 0);
    // The cover has the size of the moon picture and lies over it. A touch calls Scratch on the
    // same node, and where the mask turns transparent the shader's alpha falls with it, so that
    // the moon shows through.
    sky.Add(ui::Image("Night", "", 260, 260).Anchor(0, 0).Pivot(0, 0))
        .Set("Image", {{"material", AddMaterial(kit.bundle, "mask", night)}})
        .With(kit.Type("RevealMask"), {{"scratchRadius", 28}})
        .With(kit.Type("UITouchListener"))
        .On(kit.Type("UITouchListener"), "OnTouch", Call(".", "Scratch"));
    return sky;
}

void AddDemonstrations(const Kit& kit, Node& extras) {
    Node& rub = extras.Add(Node("RubReveal").Size(0, 0).At(0, 90).Inactive());
    rub.Holding({ScratchCards(kit), NightSky(kit)});
    // One click makes two calls, and their order counts: the card in view is reset before the
    // index moves on to the next.
    rub.Add(GrownUpright(ui::RoundButton("NextCard", ">", Call("Cards", "ResetCurrentRubObject"))
                             .On("Button", "onClick", Call("Cards", "IncrementIndex")),
                         kMiddle, {-340, 0}, {-370, 0}, kUprightGrowth));

    kit.bundle.Add("light", Disc(240, kWhite.WithAlpha(0.5f)));
    extras.Add(ui::Icon("SpotLight", "light", 240).Inactive()).With(kit.Type("FollowFinger"));

    constexpr float kSwitch = 80;
    // The upright offset grows with the buttons: a growth of 1.5 makes them 120 wide and puts
    // their centre 120 from the edge, which leaves 60 free.
    const float growth = FingerGrowth(kSwitch);
    Node& switches = extras.Add(GrownUpright(ui::Column("Switches"), {0, 0.5f}, {72, 0}, {kSwitch * growth, 0}, growth))
                         .Child("Switches");
    // "Quiz" does not exist yet at this point, since AddQuiz runs after this function; the name is
    // enough.
    switches.With(kit.Type("FrameworkDemo"),
                  {{"rubRevealGO", "RubReveal"}, {"questionGO", "Quiz"}, {"spotLightGO", "SpotLight"}});
    for (const auto& [method, emoji] :
         {std::pair{"ToggleRubReveal", "🎁"}, {"ToggleSpotLight", "🔦"}, {"ToggleQuestion", "❓"}}) {
        // One string serves as the picture's name, the button's name and the method called on
        // "Switches", so it cannot be changed for one of them alone.
        kit.bundle.Add(method, Tile(emoji, kWhite, kSwitch));
        switches.Add(ui::PictureButton(method, method, Call("Switches", method), kSwitch));
    }
}

}  // namespace

void AddTouchEffects(const Kit& kit, Node& canvas) {
    const std::string plain = kit.Burst("PlainBurst", kWhite, 120);
    // EffectChoice names "TapBurst" as its player, so the two have to be renamed together.
    kit.Sparkling(canvas.Add("TapBurst"), plain, {{"allowParticleSpam", true}});
    kit.Sparkling(canvas.Add("TrailBurst"), plain, {{"allowParticleSpam", true}});
    canvas.Child("Video")
        .With("EventTrigger")
        .With(kit.Type("TouchEffectManager"), {{"buttonParticle", "TapBurst"}, {"vpc", "Player"}})
        .With(kit.Type("TrailEffectManager"), {{"buttonParticle", "TrailBurst"}, {"vpc", "Player"}});

    Node& extras = canvas.Child("Extras");
    const Node choices =
        ui::Row("Choices", {EffectChoice(kit, "Teal", kTeal), EffectChoice(kit, "Red", kRed)})
            .With(kit.Type("ButtonParticleEffectManager"),
                  {{"startingButtonParticleEffect", "Teal"}, {"buttonsLst", Json::Array({"Teal", "Red"})}});
    extras.Add(GrownUpright(choices, {0, 0}, {116, 60}, FingerGrowth(kChoiceSize)));
    // Outlined, as it may lie over the video or over the bars beside it.
    extras.Add(GrownUpright(
        ui::Title("Clock", "0:00", 36).With(kit.Type("TestOutput"), {{"vpc", "Player"}, {"timeCodeText", "."}}), {0, 1},
        {190, -72}));
}

void AddInteractiveFeatures(const Kit& kit, Node& canvas) {
    Node& extras = canvas.Child("Extras");
    AddSeekObject(kit, extras);
    AddDemonstrations(kit, extras);
    AddQuiz(kit, extras);
    // The intro has to come last, as later children are drawn over earlier ones.
    AddSeekIntro(extras);
}

}  // namespace MusicVideo::Sample

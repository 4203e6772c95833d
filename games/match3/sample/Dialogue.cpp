#include "games/match3/sample/SampleParts.h"

#include "tools/content/Graph.h"
#include "tools/content/Picture.h"
#include "tools/content/Sketch.h"
#include "tools/content/Widgets.h"

namespace match3sample {
namespace {

using namespace content;

constexpr const char* kPoses[] = {"IDLE", "HANDS_GESTURE", "HANDS_BEHIND", "HANDS_HIPS", "HANDS_FOLDED"};
constexpr const char* kMoods[] = {"IDLE", "SURPRISED", "EXCITED", "FROWN"};

/// A pose layer and a face layer, each state tagged with its name and entered by "MATCH3_" and that name.
std::string CharacterGraph(content::Bundle& bundle) {
    Graph graph("CharacterPoses");
    graph.Fade(0.15f);
    for (const char* pose : kPoses) {
        graph
            .State(std::string("Pose ") + pose,
                   pose == std::string_view("IDLE") ? Clip::Still() : Clip::Wiggle(0.8f, 6))
            .Tag(pose)
            .OnTrigger(std::string("MATCH3_") + pose);
    }
    graph.Layer("Face");
    for (const char* mood : kMoods) {
        graph
            .State(std::string("Face ") + mood,
                   mood == std::string_view("IDLE") ? Clip::Still() : Clip::Pulse(0.6f, 1.06f))
            .Tag(mood)
            .OnTrigger(std::string("MATCH3_") + mood);
    }
    return graph.AddTo(bundle);
}

constexpr float kCharacterSize = 300;
/// Held upright, the speakers grow by less than the box, so that the two stand side by side within the width.
constexpr float kUprightCharacterScale = 1.6f;
constexpr float kUprightCharactersApart = 660;  ///< Between their middles, before growing.
/// The box held upright, before growing: narrow enough to grow to the width, tall enough for the button under the text.
constexpr engine::Vec2 kUprightBox{680, 300};
/// Sideways, the width of the line about the box's middle, which leaves the box's right end to Next.
constexpr float kTextWidth = 540;

/// The speakers stand up to 768 pixels tall in a dialogue held upright on a large tablet, so they are drawn that size.
constexpr int kCharacterPixels = 768;

/// Veska: a round brown owl with ear tufts, a cream front, large eyes in pale rings and an orange beak and feet.
Picture OwlPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kFeathers = engine::Color::Hex(0x8A5A3C), kWings = engine::Color::Hex(0x6B4329),
                            kFront = engine::Color::Hex(0xF3E1C2), kRings = engine::Color::Hex(0xFFF4DC);
    Picture owl(pixels, pixels);
    const std::vector<engine::Vec2> tuft = {at(-150, 150), at(-176, 246), at(-80, 186)};
    const std::vector<engine::Vec2> wing = {at(-150, 90), at(-206, -20), at(-186, -150), at(-120, -170)};
    owl.Polygon(tuft, kWings).Polygon(at.Mirrored(tuft), kWings);
    owl.Ellipse(at(0, 10), at(360, 460), kFeathers);
    owl.Polygon(wing, kWings).Polygon(at.Mirrored(wing), kWings);
    owl.Ellipse(at(0, -80), at(210, 250), kFront);
    for (const float side : {-1.f, 1.f}) {
        owl.Disc(at(side * 72, 96), 70 * at.unit, kRings)
            .Disc(at(side * 72, 92), 40 * at.unit, kInk)
            .Disc(at(side * 84, 106), 13 * at.unit, kWhite)
            .Line({at(side * 40, -226), at(side * 40, -250)}, kOrange, 22 * at.unit)
            .Line({at(side * 40, -226), at(side * 64, -248)}, kOrange, 18 * at.unit);
        for (const float y : {-50.f, -110.f})
            owl.Line({at(side * 48 - 18, y), at(side * 48, y - 16), at(side * 48 + 18, y)}, kWings, 8 * at.unit);
    }
    owl.Polygon({at(-24, 52), at(24, 52), at(0, 0)}, kOrange);
    return owl;
}

/// Brisa: a white rabbit with long ears pink inside, a pink nose and cheeks, dark eyes and a painter's red beret.
Picture RabbitPicture(int pixels) {
    const Sketch at = Sketch::For(pixels);
    constexpr engine::Color kFur = engine::Color::Hex(0xF7F3F0), kShadow = engine::Color::Hex(0xD9D0CC),
                            kInside = engine::Color::Hex(0xF7A8C4);
    Picture rabbit(pixels, pixels);
    for (const float side : {-1.f, 1.f}) {
        rabbit.Ellipse(at(side * 70, 128), at(96, 250), kShadow)
            .Ellipse(at(side * 70, 128), at(80, 234), kFur)
            .Ellipse(at(side * 70, 128), at(40, 180), kInside);
    }
    rabbit.Ellipse(at(0, -150), at(300, 200), kShadow).Ellipse(at(0, -150), at(284, 186), kFur);
    rabbit.Disc(at(0, -10), 128 * at.unit, kShadow).Disc(at(0, -10), 120 * at.unit, kFur);
    rabbit.Ellipse(at(0, 104), at(190, 56), kRed).Disc(at(0, 138), 16 * at.unit, kRed);
    for (const float side : {-1.f, 1.f}) {
        rabbit.Disc(at(side * 48, 12), 20 * at.unit, kInk)
            .Disc(at(side * 54, 20), 7 * at.unit, kWhite)
            .Disc(at(side * 80, -40), 22 * at.unit, engine::Color::Hex(0xFBC6D8))
            .Line({at(side * 24, -44), at(side * 110, -30)}, kGrey, 5 * at.unit)
            .Line({at(side * 24, -54), at(side * 110, -62)}, kGrey, 5 * at.unit);
    }
    rabbit.Polygon({at(-16, -30), at(16, -30), at(0, -48)}, kPink)
        .Line({at(0, -48), at(0, -70)}, kInk, 5 * at.unit)
        .Line({at(-30, -66), at(-14, -82), at(0, -70), at(14, -82), at(30, -66)}, kInk, 5 * at.unit);
    return rabbit;
}

}  // namespace

void AddCharacterArt(content::Bundle& bundle) {
    bundle.Add("character_veska", OwlPicture(kCharacterPixels)).Add("character_brisa", RabbitPicture(kCharacterPixels));
    bundle.Add("speech_box", Panel(900, 210, {1, 0.98f, 0.92f, 1}, 28));
    CharacterGraph(bundle);
}

Node Character(content::Bundle&, std::string name, std::string_view picture, int id, float size) {
    return ui::Icon(std::move(name), picture, size)
        .With("Animator", {{"graph", "@CharacterPoses"}})
        .With(Type("CharacterController"), {{"id", id}, {"m_animator", "."}});
}

void AddDialogue(content::Bundle& bundle, content::Scene& scene, Node& canvas, std::string_view nextScene) {
    // The conversation stands on the bottom of the screen, whatever its shape. Held upright, where the canvas keeps its
    // sideways width over fewer pixels, the box narrows and grows to the width, its button goes under the text, and the
    // speakers stand closer together above it.
    Node& characters = canvas.Add(ui::Group("DialogueCharacters"));
    characters.Add(ui::Shade("DialogueShade", {0, 0, 0, 0.4f}));
    // Each speaker stands on a place of its own, which the upright layout grows: the speaker's animator owns its scale.
    for (const float side : {-1.f, 1.f}) {
        const bool left = side < 0;
        Node& place = characters.Add(Node(left ? "LeftCharacterPlace" : "RightCharacterPlace")
                                         .Anchor(0.5f, 0)
                                         .Size(kCharacterSize, kCharacterSize)
                                         .At(side * 440, 380));
        Upright(place, {side * kUprightCharactersApart / 2, 960}, kUprightCharacterScale, {0.5f, 0});
        place.Add(Character(bundle, left ? "LeftCharacter" : "RightCharacter",
                            left ? "character_veska" : "character_brisa", left ? 0 : 1, kCharacterSize));
    }

    Node& talk = canvas.Add(ui::Group("DialogueUi"));
    Node& box = talk.Add(ui::Panel("DialogueBox", 900, 210)).Anchor(0.5f, 0).At(0, 130);
    Upright(box, {0, 310}, kUprightPopupScale, {0.5f, 0}).Set("UprightLayout", {{"size", kUprightBox}});
    // The line stands in the middle of the box, a short one too, and Next in the corner beside it.
    Upright(box.Add(ui::Paragraph("DialogueText", "", kTextWidth, 150, 34)), {0, 45})
        .Set("UprightLayout", {{"size", engine::Vec2{620, 170}}});
    Upright(box.Add(ui::Button("Continue", "Next", Call("Dialogue", "OnContinueClick")).Size(150, 80).At(360, -40)),
            {220, -95});
    const struct {
        const char* name;
        engine::Color color;
        float side;
    } speakers[] = {{"LeftSpeaker", {0.95f, 0.8f, 0.45f, 1}, -1}, {"RightSpeaker", {0.7f, 0.85f, 1, 1}, 1}};
    for (const auto& [name, color, side] : speakers) {
        Node& label = talk.Add(ui::Panel(name, 260, 64, color).Holding({ui::Label("Name", "", 32)}));
        Upright(label.Anchor(0.5f, 0).At(side * 300, 255), {side * 340, 625}, kUprightPopupScale, {0.5f, 0});
    }

    Node& dialogue = scene.Add("Dialogue");
    dialogue.With(Type("DialogueController"), {{"m_leftSpeakerLabel", "LeftSpeaker"},
                                               {"m_rightSpeakerLabel", "RightSpeaker"},
                                               {"m_dialogueText", "DialogueText"},
                                               {"m_dialogueBox", "DialogueBox"},
                                               {"m_leftCharacter", "LeftCharacter"},
                                               {"m_rightCharacter", "RightCharacter"}});
    Json popup{{"m_dialogueUi", "DialogueUi"}, {"m_characters", "DialogueCharacters"}, {"m_dialogueController", "."}};
    if (!nextScene.empty()) {
        dialogue.With("Varnel.Core.SceneTransition", {{"scene", nextScene}});
        popup.Set("m_sceneTransition", ".");
    }
    dialogue.With(Type("DialoguePopupController"), popup);
}

}  // namespace match3sample

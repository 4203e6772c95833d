#include "games/match3/sample/SampleParts.h"

#include "tools/content/Graph.h"
#include "tools/content/Picture.h"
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

}  // namespace

void AddCharacterArt(content::Bundle& bundle) {
    bundle.Add("character_veska", Emoji("🦉", 256)).Add("character_brisa", Emoji("🐰", 256));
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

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
    // The conversation stands on the bottom of the screen, whatever its shape.
    Node& characters = canvas.Add(ui::Group("DialogueCharacters"));
    characters.Add(ui::Shade("DialogueShade", {0, 0, 0, 0.4f}));
    characters.Add(Character(bundle, "LeftCharacter", "character_veska", 0, 300)).Anchor(0.5f, 0).At(-440, 380);
    characters.Add(Character(bundle, "RightCharacter", "character_brisa", 1, 300)).Anchor(0.5f, 0).At(440, 380);

    Node& talk = canvas.Add(ui::Group("DialogueUi"));
    Node& box = talk.Add(ui::Panel("DialogueBox", 900, 210)).Anchor(0.5f, 0).At(0, 130);
    box.Add(ui::Paragraph("DialogueText", "", 620, 150, 34)).At(-110, 0);
    box.Add(ui::Button("Continue", "Next", Call("Dialogue", "OnContinueClick")).Size(200, 80).At(330, -40));
    talk.Add(ui::Panel("LeftSpeaker", 260, 64, {0.95f, 0.8f, 0.45f, 1}).Holding({ui::Label("Name", "", 32)}))
        .Anchor(0.5f, 0)
        .At(-300, 255);
    talk.Add(ui::Panel("RightSpeaker", 260, 64, {0.7f, 0.85f, 1, 1}).Holding({ui::Label("Name", "", 32)}))
        .Anchor(0.5f, 0)
        .At(300, 255);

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

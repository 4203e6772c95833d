#pragma once

#include "games/detective/mystery/Places.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace NivraOstrell {

using Sprites = std::vector<engine::Ref<engine::Sprite>>;

/// TRAIL lays the objects along the stage's path, and MISSING shows them as blue shadows. The rest play alike.
enum class GameplayType { NONE, QUANTITY, SPECIFIC, HIDDEN, TRAIL, MISSING };
enum class LevelEndType { BASIC, QUIZ, SPECIAL };

struct VOLine {
    static void Describe(engine::Type<VOLine>& type);

    std::string voFile;
    std::string voText;  ///< May be empty.
};
using VOLines = std::vector<VOLine>;

struct HiddenObject {
    static void Describe(engine::Type<HiddenObject>& type);

    engine::Ref<engine::Sprite> objectSprite;
    bool isSpecialObject = false;  ///< It stands at the stage's special location `positionIndex`.
    int positionIndex = 0;
    bool isContainerObject = false;  ///< The stage shows a container in its place, which opens when it is picked.
    engine::Ref<engine::Sprite> closedSprite;
    engine::Ref<engine::Sprite> openSprite;
};

struct QuizGame {
    static void Describe(engine::Type<QuizGame>& type);

    int correctIndex = 0;
    std::vector<float> objectScale{1, 1, 1};
    Sprites objects;
    std::string objectName;
    VOLines introVOLines;
    VOLines failVOLines;
    VOLines exitVOLines;
};

/// One stage of an authored mystery.
struct LevelScript {
    static void Describe(engine::Type<LevelScript>& type);

    MYSTERY_WORLDS levelType = MYSTERY_WORLDS::BIKESHOP;
    GameplayType gameplayType = GameplayType::NONE;
    VOLines entryVOLines;
    std::vector<std::string> correctVO;
    VOLines completionVOLines;
    std::vector<HiddenObject> hiddenObjects;  ///< In the order of the notebook.
    std::vector<HiddenObject> distractorObjects;
    LevelEndType endingType = LevelEndType::BASIC;
    QuizGame quiz;

    // Content may set these; nothing reads them.
    bool hasSnack = false;
    std::vector<std::string> incorrectVO;
};

/// An authored mystery. It lies below "Main/Mysteries" in the first scene.
class MysteryScript final : public engine::Component {
public:
    static void Describe(engine::Type<MysteryScript>& type);

    int mysteryIndex = 0;  ///< Orders the home screen's pages.
    VOLines introVOLines;
    std::vector<LevelScript> levels;
    engine::Ref<engine::Sprite> foundItem;
    VOLines exitVOLines;
};

}  // namespace NivraOstrell

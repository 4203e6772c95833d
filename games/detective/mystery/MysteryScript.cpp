/*
 * Registers the fields of the mystery data by name, so that content can fill them. The types nest:
 * a mystery holds its levels, and a level holds its spoken lines, its objects and a quiz. A member
 * without an entry here keeps its default from the header.
 */
#include "games/detective/mystery/MysteryScript.h"

namespace NivraOstrell {

void VOLine::Describe(engine::Type<VOLine>& type) {
    type.Field("voFile", &VOLine::voFile).Field("voText", &VOLine::voText);
}

// `positionIndex` matters for a special object, and the closed and open pictures for a container;
// the flags say which of them apply.
void HiddenObject::Describe(engine::Type<HiddenObject>& type) {
    type.Field("objectSprite", &HiddenObject::objectSprite)
        .Field("isSpecialObject", &HiddenObject::isSpecialObject)
        .Field("positionIndex", &HiddenObject::positionIndex)
        .Field("isContainerObject", &HiddenObject::isContainerObject)
        .Field("closedSprite", &HiddenObject::closedSprite)
        .Field("openSprite", &HiddenObject::openSprite);
}

// A quiz that leaves out `objectScale` keeps three scales of 1.
void QuizGame::Describe(engine::Type<QuizGame>& type) {
    type.Field("correctIndex", &QuizGame::correctIndex)
        .Field("objectScale", &QuizGame::objectScale)
        .Field("objects", &QuizGame::objects)
        .Field("objectName", &QuizGame::objectName)
        .Field("introVOLines", &QuizGame::introVOLines)
        .Field("failVOLines", &QuizGame::failVOLines)
        .Field("exitVOLines", &QuizGame::exitVOLines);
}

// `LoadTargetMystery` copies `levelType` into the list of stages, so a level that leaves it out is
// played at BIKESHOP, the default.
void LevelScript::Describe(engine::Type<LevelScript>& type) {
    type.Field("levelType", &LevelScript::levelType)
        .Field("gameplayType", &LevelScript::gameplayType)
        .Field("hasSnack", &LevelScript::hasSnack)
        .Field("entryVOLines", &LevelScript::entryVOLines)
        .Field("correctVO", &LevelScript::correctVO)
        .Field("incorrectVO", &LevelScript::incorrectVO)
        .Field("completionVOLines", &LevelScript::completionVOLines)
        .Field("hiddenObjects", &LevelScript::hiddenObjects)
        .Field("distractorObjects", &LevelScript::distractorObjects)
        .Field("endingType", &LevelScript::endingType)
        .Field("quiz", &LevelScript::quiz);
}

// The order of `levels` is the order of play. Without levels the list of stages is empty, and
// launching leads to the menu.
void MysteryScript::Describe(engine::Type<MysteryScript>& type) {
    type.Field("mysteryIndex", &MysteryScript::mysteryIndex)
        .Field("introVOLines", &MysteryScript::introVOLines)
        .Field("levels", &MysteryScript::levels)
        .Field("foundItem", &MysteryScript::foundItem)
        .Field("exitVOLines", &MysteryScript::exitVOLines);
}

}  // namespace NivraOstrell

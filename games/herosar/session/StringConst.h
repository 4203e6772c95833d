/*
 * Holds the texts by which the code names scenes, asset bundles, animator parameters, robot
 * sequences and analytics entries. Each is a compile-time constant with one definition, shared by
 * the sources that include it. A text that names something in a scene or bundle has to match it
 * letter for letter, and the compiler cannot notice when it does not.
 */
#pragma once

namespace com::lantermoss::kestroar {

namespace StringConst {

namespace Scenes {
inline constexpr const char* Title = "TitleScreen";
inline constexpr const char* FaceTrack = "FaceTrackScene";
inline constexpr const char* CharacterSelect = "CharacterSelectScene";
inline constexpr const char* TargetRange = "TargetRangeScene";
}  // namespace Scenes

namespace Bundles {
// The four names below spell this prefix out again, so a change here has to be made in them too.
inline constexpr const char* BundlePrefix = "lmkestroar_";
inline constexpr const char* TitleBundle = "lmkestroar_main";
inline constexpr const char* FaceTrackBundle = "lmkestroar_selfie";
inline constexpr const char* CharacterSelectBundle = "lmkestroar_select";
inline constexpr const char* TargetRangeBundle = "lmkestroar_targets";
}  // namespace Bundles

/// Parameters of the animators in the scenes.
namespace Anim {
inline constexpr const char* Blink = "Blink";
inline constexpr const char* KestroSense = "KestroSense";
// The text, and not the constant's name, is what has to match the animator: this one and the next
// say "Idle" where the constants say "Expression".
inline constexpr const char* ExpressionTrigger = "IdleTrigger";
inline constexpr const char* Expression = "IdleAnim";
}  // namespace Anim

/// The robot's sequences.
namespace TessikAnim {
inline constexpr const char* PindleDefault = "default";
inline constexpr const char* PindleIdle = "idle";
inline constexpr const char* PindleBlink = "idleBlink";
inline constexpr const char* PindleAnim1 = "pose1";
inline constexpr const char* PindleAnim2 = "pose2";
inline constexpr const char* PindleJumpStart = "jumpStart";
inline constexpr const char* PindleJumpMid = "jump";
inline constexpr const char* PindleJumpEnd = "jumpLand";
inline constexpr const char* PindleFlip = "turn";
inline constexpr const char* PindleToWall = "upWall";
inline constexpr const char* PindleWalkStart = "intoWalk";
inline constexpr const char* PindleWalk = "walk";
}  // namespace TessikAnim

namespace Analytics {
inline constexpr const char* GameName = "Zorbinauts";
inline constexpr const char* CatChar = "Character";
inline constexpr const char* CatMode = "Mode";
inline constexpr const char* CatLevel = "Level";
// Several texts differ from their constants, so search for the text when matching a recorded entry
// to the code.
inline constexpr const char* CharKestro = "Kestrovan";
inline constexpr const char* CharWynde = "WyndeSkeel";
inline constexpr const char* CharRuvik = "Ruvik";
inline constexpr const char* CharZan = "ProfZan";
inline constexpr const char* CharWraxle = "GreenWraxle";
inline constexpr const char* CharTuskor = "Tuskor";
inline constexpr const char* ModeFace = "RolePlay";
inline constexpr const char* ModeTarget = "ThreadSwingAR";
}  // namespace Analytics

}  // namespace StringConst

}  // namespace com::lantermoss::kestroar

/*
 * Fills the type registry with the component classes, once for each copy, so that a scene can ask
 * for a class by copy and name. Register walks the table of copies and hands each one to
 * RegisterCopy, which adds a common set and then the families that the copy's flags allow.
 * CopyTypes builds the names and attaches the preset that tells a copy-dependent component which
 * copy it serves. A class left out of a copy's families has no name there.
 */
#include "frameworks/musicvideo/Register.h"

#include "frameworks/musicvideo/angles/AngleButtons.h"
#include "frameworks/musicvideo/angles/Pagination.h"
#include "frameworks/musicvideo/angles/SwitchLinks.h"
#include "frameworks/musicvideo/angles/ToggleUV.h"
#include "frameworks/musicvideo/audio/PlayAudio.h"
#include "frameworks/musicvideo/audio/TimeOut.h"
#include "frameworks/musicvideo/effects/ButtonParticle.h"
#include "frameworks/musicvideo/effects/EffectChoice.h"
#include "frameworks/musicvideo/effects/TouchEffects.h"
#include "frameworks/musicvideo/interactive/Fingers.h"
#include "frameworks/musicvideo/interactive/FrameworkDemo.h"
#include "frameworks/musicvideo/interactive/Quiz.h"
#include "frameworks/musicvideo/interactive/Scratching.h"
#include "frameworks/musicvideo/interactive/SeekObj.h"
#include "frameworks/musicvideo/interactive/TestOutput.h"
#include "frameworks/musicvideo/interactive/TimeCodeDrivenGameObject.h"
#include "frameworks/musicvideo/layout/Bookends.h"
#include "frameworks/musicvideo/layout/ScreenFit.h"
#include "frameworks/musicvideo/menus/ButtonFeedback.h"
#include "frameworks/musicvideo/menus/CallToAction.h"
#include "frameworks/musicvideo/menus/Creators.h"
#include "frameworks/musicvideo/menus/Fades.h"
#include "frameworks/musicvideo/menus/ImageChange.h"
#include "frameworks/musicvideo/menus/Relays.h"
#include "frameworks/musicvideo/player/PauseController.h"
#include "frameworks/musicvideo/player/VideoPlayerController.h"
#include "frameworks/musicvideo/preload/PreloadController.h"
#include "frameworks/musicvideo/preload/VideoPreloader.h"
#include "frameworks/musicvideo/scenes/Maintenance.h"
#include "frameworks/musicvideo/scenes/Navigation.h"

namespace MusicVideo {

using namespace engine;

namespace {

/// Registers classes under one copy's namespace.
struct CopyTypes {
    template <class... Classes>
    void Add() {
        (AddAs<Classes>(ShortNameOf<Classes>()), ...);
    }

    // Takes the name as given, for classes whose registered name is not their own short name.
    template <class Class>
    void AddAs(std::string_view name) {
        // Only a CopyComponent declares the "copy" property, so other classes get an empty preset.
        const bool differsByCopy = std::derived_from<Class, CopyComponent>;
        types.Alias<Class>(fmt::format("{}.{}", copy.name, name), differsByCopy ? presets : Json());
    }

    template <class Class>
    static std::string_view ShortNameOf() {
        // The returned view points into this string, so it must be static; each class has its own.
        // With no dot in the name, npos + 1 wraps to 0 and the whole name is kept.
        static const std::string full = ContentNameOf(typeid(Class));
        return std::string_view(full).substr(full.rfind('.') + 1);
    }

    TypeRegistry& types;
    const Copy& copy;
    // Must stay below copy: members are initialised in the order of declaration, and this one
    // reads copy.name.
    Json presets = {{"copy", copy.name}};
};

void RegisterCopy(CopyTypes types) {
    types.Add<VideoPreloader, PreloadController, LoadingStyle>();
    types.Add<GoToScene, Redirect, LastScene, GameSettings, ClearCache, ClearStoredSettings>();
    // Runs again for each copy, so it has to bear repeated calls.
    Redirect::DeclareStoredRecords();
    types.Add<VideoPlayerController, GenerateRenderTexture, PauseController, PlayAudio>();
    types.Add<ToggleUV, PopulateButtonClickEvents, FullScreenButtonOverride, SpriteScaler, InitialYPlacement>();
    types.Add<AnimateBtnScale, BlowUpButton, CallToAction, BorderFlash>();
    types.Add<ButtonParticle, ParticleStopper, CornerEffect>();

    const Families& has = types.copy.has;
    if (has.fades) {
        types.Add<Fader, Opacity, DisableInteraction>();
        // The copy's row supplies this name, so it can differ between copies that have fades.
        types.AddAs<ReverseTween>(types.copy.reverseTweenName);
    } else {
        // Registered only for copies without fades, in place of the whole fade family.
        types.Add<XReplacement>();
    }
    if (has.themes) {
        types.Add<ImageSprite, ButtonSprites, PanelSprite, ImageCreator, ButtonCreator, PanelCreator>();
        types.Add<AnimationSpriteInjector, IncludeCheck, IncludeChecker, Builder>();
        types.Add<AudioTracks, ParticleReference, AspectRatioCalc, BookendAdjustX>();
    }
    if (has.imageChange) types.Add<ImageChange>();
    if (has.switchLinks) {
        types.Add<SwitchLinkButton, SwitchLinkButtonController, PopulateSwitchLink, AudioEnded, TimeOut>();
    }
    if (has.switchEffect) types.Add<VideoSwitchEffect>();
    if (has.pagination) types.Add<Pagination>();
    if (has.touchEffects) {
        types.Add<TouchEffect, TouchEffectManager, TrailEffectManager, TestOutput>();
        types.Add<ButtonParticleEffect, ButtonParticleEffectManager>();
    }
    if (has.interactive) {
        types.Add<Question, QuestionController, TimeCodeDrivenGameObject, SeekObj, FlipbookHelper>();
        types.Add<FollowFinger, UITouchListener, RevealMask, FrameworkDemo, SmartBackground, OrvantEventHelper>();
        // The name keeps an inner "Scratch." part, which ShortNameOf would cut off because it
        // keeps only what follows the last dot.
        types.AddAs<InteractiveOverlayManager>("Scratch.InteractiveOverlayManager");
    }
}

}  // namespace

void Register(TypeRegistry& types) {
    for (const Copy& copy : Copies()) RegisterCopy({types, copy});
    // Belongs to no copy, so it is added once, outside the loop and without a copy's prefix.
    types.Add<ScratchCard>();
}

}  // namespace MusicVideo

/*
 * Fills the type registry for the game, starting with the app shell's types through Quillstep and
 * going on to the game's own. Content records come first, then components and panels, and last the
 * parts of a recorded session. Types such as AudioLoop and EffectControl pair their entry here
 * with a Describe function that names their fields.
 */
#include "games/dj/Register.h"

#include "frameworks/appshell/Register.h"

#include "games/dj/effects/EffectControl.h"
#include "games/dj/effects/EffectPanel.h"
#include "games/dj/effects/TrailLine.h"
#include "games/dj/flow/GameManager.h"
#include "games/dj/gallery/SessionGallery.h"
#include "games/dj/gallery/VenueGallery.h"
#include "games/dj/hud/GameplayHUD.h"
#include "games/dj/hud/HypeFeedback.h"
#include "games/dj/intro/Avatars.h"
#include "games/dj/intro/Cutscenes.h"
#include "games/dj/intro/IntroSequence.h"
#include "games/dj/menus/LevelCarousel.h"
#include "games/dj/menus/LevelSelectGrid.h"
#include "games/dj/menus/MainMenu.h"
#include "games/dj/menus/SongPanel.h"
#include "games/dj/music/AudioOut.h"
#include "games/dj/music/BeatTracker.h"
#include "games/dj/music/LoopButton.h"
#include "games/dj/music/LoopManager.h"
#include "games/dj/panels/HowToPlay.h"
#include "games/dj/panels/Panels.h"
#include "games/dj/requests/AudienceRequestUI.h"
#include "games/dj/session/RecordingTest.h"
#include "games/dj/session/SessionRecorder.h"

void Dj::Register(engine::TypeRegistry& types) {
    using Recorder = SessionRecorder;
    Quillstep::Register(types);  // the app's shell: its stub, splash, title, loading screen and save
    // This is a call on the recorder class, with no instance needed; the recorder's nested types
    // get their registry entries in the last Add.
    Recorder::DeclareStoredRecords();
    // Nested types are listed in their own right, as LoopTypeIcon is beside LoopIconMap, so a new
    // nested record needs its own entry too.
    types.Add<AudioLoop, SongData, AudienceRequestData, RequestScoreZone, LevelData, UnlockItem, Unlock,
              StoryProgression, Unlocks, LoopIconMap::LoopTypeIcon, LoopIconMap, CharacterIconMap::CharacterIcon,
              CharacterIconMap, DJAvatar, AvatarList, Scratcher, EndlessRequestSettings>();
    types.Add<AudioOut, EffectControl, EffectPanel, GameManager, StageReferences, GameplayHUD, LoopButton, LoopManager,
              AudienceRequestUI, IntroPanel, PauseMenu, ResultsPanel, UnlockPanelItem, UnlockPanel, EndGamePanel,
              SongPanel, SongButton, AvatarButton, MainMenu, LevelSelectGrid, LevelSelectGridElement, IntroSequence,
              DJNameSpinner, SessionGallery, GalleryButton, GallerySelectPanel, HypeFeedback, BeatTracker, BeatAction,
              AudioPins, VenueGallery, VenueButton, CutsceneManager, CutsceneManager::Cutscene, CutsceneSlide,
              TextReplacer, HowToPlaySequence, HTPAdvanceButton, HTPPanel, HTPAccessButton, HTPAccessPanel,
              ScoreFeedback, RecordingTest>();
    types.Add<UnlockData, UnlockCMSData, LooperUI, TrailLine>();
    types.Add<NameButton, SelectableImageComponents, LevelImage, LevelImageHandler, ImageSelectionUI>();
    // Here the registry name is spelled out, namespace included, while the Add calls leave the
    // name to the registry. Renaming the C++ type leaves this string as it is.
    types.Alias<SelectableImageAnimation>("Dj.SelectableImageAnimation");
    types.Add<Recorder::LoopVolumes, Recorder::SessionSample, Recorder::PlayOneshot, Recorder::SongChangeRequest,
              Recorder::SessionData>();
}

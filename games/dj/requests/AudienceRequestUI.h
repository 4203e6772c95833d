#pragma once

#include <vector>

#include "games/dj/requests/AudienceRequest.h"
#include "games/dj/requests/AudienceRequestManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Dj {

/// The icon of each loop type, for the request slots.
class LoopIconMap final : public engine::DataAsset {
public:
    struct LoopTypeIcon {
        static void Describe(engine::Type<LoopTypeIcon>& type);
        AudioLoopType Type = AudioLoopType::DRUMS;
        engine::Ref<engine::Sprite> Icon;
        engine::Color btnColor;
    };
    static void Describe(engine::Type<LoopIconMap>& type);
    /// Absent for a type without an entry.
    engine::Ref<engine::Sprite> GetLoopIcon(AudioLoopType type) const;

    std::vector<LoopTypeIcon> m_typeIcons;
};

/// The portrait of each member of the audience.
class CharacterIconMap final : public engine::DataAsset {
public:
    struct CharacterIcon {
        static void Describe(engine::Type<CharacterIcon>& type);
        CharacterEnum Character = CharacterEnum::ZELLA;
        engine::Ref<engine::Sprite> Icon;
    };
    static void Describe(engine::Type<CharacterIconMap>& type);
    engine::Ref<engine::Sprite> GetCharacterIcon(CharacterEnum character) const;

    std::vector<CharacterIcon> m_characterIcons;
};

/// One request slot on screen: who asks, what they want, and a timer fill coloured by the score that the request
/// would still earn. It shows green on a success and red when the request ran out, then hides once the slot is free.
class AudienceRequestUI final : public engine::Component {
public:
    static void Describe(engine::Type<AudienceRequestUI>& type);

    void Show(const RequestSlot& slot, const std::vector<RequestScoreZone>& zones);

    engine::Ref<engine::Image> m_playLoopIcon, m_stopLoopIcon, m_audienceMemberIcon, m_timerFill, m_panel, m_effectFill,
        m_loopBacking;
    engine::Ref<engine::SceneObject> m_effectIcon, m_goalTextParent, m_loopCounterParent;
    engine::Ref<engine::Text> m_goalText, m_loopCounterText;
    engine::Ref<LoopIconMap> m_loopIconMap;
    engine::Ref<CharacterIconMap> m_audienceIconMap;

private:
    void ShowRequest(const IAudienceRequest& request);
    void ShowProgress(int count, float effectShare);
    /// The white panel and its pop, as a request comes.
    void Arrive();
    /// The arrival, the success and the failure, each played once as the slot enters its state.
    void Animate(const RequestSlot& slot);

    const IAudienceRequest* shown = nullptr;  ///< Only compared, to notice a new request; never followed.
    RequestSlot::State animated = RequestSlot::State::NONE;
};

}  // namespace Dj

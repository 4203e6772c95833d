#pragma once

#include <optional>
#include <string>

#include "frameworks/vyk/core/Singleton.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/OrderedMap.h"

namespace VYK {

/// Finds mixer groups by "Mixer/Group", over the mixers that the audio manager lists. It outlasts scene loads.
class MixerManager final : public Singleton<MixerManager> {
public:
    static void Describe(engine::Type<MixerManager>& type);

    /// Fills the map from the audio manager's mixers; the first mixer with a key wins.
    void Init();
    /// Absent, with two errors that list the keys, for a key that no mixer has.
    std::optional<engine::AudioMixerGroup> GetMixerByName(const std::string& mixerName) const;
    /// The same through the instance, which is found or made.
    static std::optional<engine::AudioMixerGroup> GroupNamed(const std::string& mixerName);

private:
    void OnCreate() override;

    engine::OrderedMap<std::string, engine::AudioMixerGroup> m_mixerList;
};

}  // namespace VYK

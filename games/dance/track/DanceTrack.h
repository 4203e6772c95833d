#pragma once

#include <vector>

#include "platform/scene/Asset.h"

namespace Tressol::Nivra::DanceTracks {

inline constexpr int TRACKLENGTH = 6;

// Dances go by the numbers of `TrackConfig::AnimationType`, and these two.
inline constexpr int kEmptySlot = 0;
inline constexpr int kNoDance = -1;  ///< Never stored in a track.

/// A stage's dance: one number to each slot. Changes last until the game exits.
class DanceTrack final : public engine::DataAsset {
public:
    static void Describe(engine::Type<DanceTrack>& type);

    void Makenotes() { dances.clear(); }

    std::vector<int> dances;
    int tempo = 90;  ///< For the content's authors: the beat comes from `TrackConfig`.
};

/// A stage's settings.
class TrackConfig final : public engine::DataAsset {
public:
    enum class AnimationType {
        Idle,
        AnimSqawk,
        AnimMongooseFlop,
        AnimUpDownPony,
        AnimSparkleSplash,
        AnimLotusHandTurn,
        AnimClappingStomp,
        Special,
    };

    /// Content may give these, but they change nothing.
    struct DanceConfigs {
        static void Describe(engine::Type<DanceConfigs>& type);

        float AnimSpeed = 0;
        float OffSetTime = 0;
        AnimationType AnimId = AnimationType::Idle;
    };

    static void Describe(engine::Type<TrackConfig>& type);

    float TrackTime = 0;  ///< Seconds for one pass over the slots.
    float TracksCameraFov = 0;
    std::vector<DanceConfigs> danceConfig;
};

}  // namespace Tressol::Nivra::DanceTracks

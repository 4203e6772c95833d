/*
 * Declares the level select's two kinds of entry, a race row and a cup button, which only display
 * what they are told and decide nothing about unlocking. A race row is given its race before its
 * time or status.
 */
#pragma once

#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace TQVarlowRacer {

class RaceData;

/// A race's row in the level select.
class RaceListingController final : public engine::Component {
public:
    static void Describe(engine::Type<RaceListingController>& type);

    void SetData(engine::Ref<RaceData> race);
    void SetBestTime(std::string time);
    // Returns to the plain name; the old time stays in the hidden group until SetBestTime
    // overwrites it.
    void ResetListing() { ShowBestTime(false); }
    void SetStatus(bool unlocked);

    engine::Ref<engine::SceneObject> panel;  ///< With a canvas group.
    engine::Ref<engine::Text> raceNumberText, opponentNameText, opponentCompanyText;
    engine::Ref<engine::Image> thumbnail;
    engine::Ref<engine::SceneObject> lockImage, vsImage;
    engine::Ref<engine::Button> race_btn;
    engine::Ref<engine::Image> raceLabelImage;
    engine::Ref<engine::Sprite> raceSpritePrefab, lockedSpritePrefab;
    engine::Ref<engine::SceneObject> bestTimeGroup;  ///< With the texts "raceNumberText" and "clock".

private:
    void ShowBestTime(bool shown);

    // Null until SetData; SetBestTime and SetStatus read through it without a check.
    engine::Ref<RaceData> raceData;
};

class CupListingController final : public engine::Component {
public:
    static void Describe(engine::Type<CupListingController>& type);

    void SetStatus(bool unlocked) { lockImage->SetActive(!unlocked); }

    engine::Ref<engine::SceneObject> lockImage;
};

}  // namespace TQVarlowRacer

#pragma once

#include "platform/scene/Component.h"

namespace NivraOstrell {

// The small components of a stage's scene, which hold data and little else.

/// The texts of a random stage's opening lines.
class SwappableTextHolder final : public engine::Component {
public:
    static void Describe(engine::Type<SwappableTextHolder>& type);

    std::string levelIntro;
    std::vector<std::string> itemCountVOText_v1{"Help Me Find One Thing.",    "Help Me Find Two Things.",
                                                "Help Me Find Three Things.", "Help Me Find Four Things.",
                                                "Help Me Find Five Things.",  "Help Me Find Six Things.",
                                                "Help Me Find Seven Things.", "Help Me Find Eight Things."};
    std::vector<std::string> itemCountVOText_v2{
        "Can You Help Me Find One Thing?",    "Can You Help Me Find Two Things?",  "Can You Help Me Find Three Things?",
        "Can You Help Me Find Four Things?",  "Can You Help Me Find Five Things?", "Can You Help Me Find Six Things?",
        "Can You Help Me Find Seven Things?", "Can You Help Me Find Eight Things?"};
    std::string lookForSnacks = "Look Out For Special Treats For Zibbo and Quarro!";
};

/// Names the buttons of the stage's own canvas. A tap on the open scene must hit exactly one of that canvas's graphics.
class SecondaryCanvas final : public engine::Component {
public:
    static void Describe(engine::Type<SecondaryCanvas>& type);

    engine::Ref<engine::SceneObject> pauseButton;
    engine::Ref<engine::SceneObject> gyroButton;
    engine::Ref<engine::SceneObject> dragButton;
};

// Scenes may carry these three. They do nothing.
class SpecialEventBase : public engine::Component {
public:
    static void Describe(engine::Type<SpecialEventBase>& type);
};
class SpecialEvent1 final : public SpecialEventBase {};
class CollectionScreenClickable final : public engine::Component {};

}  // namespace NivraOstrell

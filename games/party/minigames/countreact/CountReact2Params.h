#pragma once

#include "games/party/minigames/countreact/CountReactRules.h"
#include "platform/scene/Component.h"

namespace QEL::CountReact {

/// The count-and-react tuning, on the scene object "Params".
class CountReact2Params final : public engine::Component {
public:
    static void Describe(engine::Type<CountReact2Params>& type);

    CountReactTuning tuning;
};

/// How the bots count, on the first child of "AI"; one for every bot.
class CountReact2AIParams final : public engine::Component {
public:
    static void Describe(engine::Type<CountReact2AIParams>& type);

    CountReactBotTuning tuning;
};

}  // namespace QEL::CountReact

#pragma once

#include <string>

#include "platform/animation/StateBehaviour.h"
#include "platform/scene/Component.h"

namespace Variables {

/// On an animator state: sends the graph event named `m_event` to every running graph as the state is entered.
class SendEventOnStateEnter final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<SendEventOnStateEnter>& type);

    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;

    std::string m_event;
};

/// On an animator state: sends the graph event named `m_event` to every running graph as the state is left.
class SendEventOnStateExit final : public engine::StateBehaviour {
public:
    static void Describe(engine::Type<SendEventOnStateExit>& type);

    void OnStateExit(engine::Animator& animator, const engine::StateInfo& state) override;

    std::string m_event;
};

/// Sends the graph event named `m_event` to every running graph each time it is enabled.
class SendGlobalEventOnEnable final : public engine::Component {
public:
    static void Describe(engine::Type<SendGlobalEventOnEnable>& type);

    std::string m_event;

private:
    void OnEnable() override;
};

}  // namespace Variables

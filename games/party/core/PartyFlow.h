#pragma once

namespace QEL {

/// Where the rules of a party or rush hand over to the screens. The screen router installs one for the launch; with
/// none installed, the requests are logged and dropped.
class PartyFlow {
public:
    virtual ~PartyFlow() = default;

    /// The end-of-party awards, which lead to the winner.
    virtual void OpenAwards() = 0;
    /// The final ranking of a rush.
    virtual void OpenWinner() = 0;

    static PartyFlow* Current();
    static void Install(PartyFlow* flow);
};

}  // namespace QEL

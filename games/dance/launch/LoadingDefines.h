/*
 * Names the bundles and the scenes that SceneLoader is asked for; entries of the same name in the
 * two structs belong together and are passed as a pair.
 */
#pragma once

namespace Tressol::Nivra::Loading {

struct LoadingDefines {
    struct Bundles {
        static constexpr char LOADING[] = "nivra_loading";
        static constexpr char LAUNCH[] = "nivra_launch";
        static constexpr char MAIN[] = "nivra_main";
    };
    struct Scenes {
        static constexpr char LOADING[] = "Loading";
        static constexpr char LAUNCH[] = "Launch";
        static constexpr char MAIN[] = "Main";
    };
};

}  // namespace Tressol::Nivra::Loading

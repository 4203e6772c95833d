#pragma once

#include "platform/scene/Component.h"

namespace StageKit {

/// Loads the menu when the scene loader has been initialised: for a first scene whose `Main` does not.
class Loader final : public engine::Component {
public:
    static void Describe(engine::Type<Loader>& type);

    void LoadGame();

private:
    void OnStart() override;
};

}  // namespace StageKit

#pragma once

#include "platform/scene/Component.h"

namespace Match3 {

/// A label authored with a string id as its text: on start it shows that id's text from the content.
class UiString final : public engine::Component {
public:
    static void Describe(engine::Type<UiString>& type);

private:
    void OnStart() override;
};

}  // namespace Match3

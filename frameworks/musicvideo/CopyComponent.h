#pragma once

#include "frameworks/musicvideo/copies/Copy.h"
#include "platform/scene/Component.h"

namespace MusicVideo {

/// A component that behaves differently from copy to copy. The name under which a scene makes it says which copy it
/// belongs to; one that code adds belongs to the reference copy.
class CopyComponent : public engine::Component {
public:
    static void Describe(engine::Type<CopyComponent>& type);

    const Copy& copy() const { return *row; }
    void SetCopy(const Copy& value) { row = &value; }

private:
    const Copy* row = &ReferenceCopy();  // The table lasts for the whole run.
};

}  // namespace MusicVideo

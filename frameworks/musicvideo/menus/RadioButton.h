#pragma once

#include "frameworks/musicvideo/CopyComponent.h"
#include "platform/ui/Image.h"

namespace MusicVideo {

/// The look of a button that stays down while it is the chosen one of its row.
class RadioButton : public CopyComponent {
public:
    static void Describe(engine::Type<RadioButton>& type);

    bool IsDown() const { return face().sprite == downState; }
    /// Lets it up.
    void Reset() { face().sprite = upState; }

    engine::Ref<engine::Sprite> upState;
    engine::Ref<engine::Sprite> downState;

protected:
    void PressDown() { face().sprite = downState; }
    void PopUp();

private:
    engine::Image& face() const;
};

}  // namespace MusicVideo

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Dj {

/// One picture that the player can take as their DJ avatar. Its asset name is what the save stores.
class DJAvatar final : public engine::DataAsset {
public:
    static void Describe(engine::Type<DJAvatar>& type);

    engine::Ref<engine::Sprite> m_icon;
};

/// The avatars to choose from, and the DJ names that the intro suggests.
class AvatarList final : public engine::DataAsset {
public:
    static void Describe(engine::Type<AvatarList>& type);

    /// Absent when no avatar has the name.
    engine::Ref<DJAvatar> Find(const std::string& name) const;

    std::vector<engine::Ref<DJAvatar>> m_avatarIcons;
    std::vector<std::string> m_avatarNames;
};

/// One avatar of the intro's avatar slide.
class AvatarButton final : public engine::Component {
public:
    static void Describe(engine::Type<AvatarButton>& type);

    void Setup(DJAvatar& avatar, std::function<void(AvatarButton&)> selected);
    void OnClick();
    engine::Ref<DJAvatar> Avatar() const { return avatar; }

    engine::Ref<engine::Image> m_avatarImage;

private:
    engine::Ref<DJAvatar> avatar;
    std::function<void(AvatarButton&)> m_buttonAction;
};

/// A button that offers one DJ name, for a screen that lists names.
class NameButton final : public engine::Component {
public:
    static void Describe(engine::Type<NameButton>& type);

    void Setup(const std::string& name, std::function<void(NameButton&)> selected);
    void OnClick();
    std::string DJName() const;

    engine::Ref<engine::Text> m_nameText;

private:
    std::function<void(NameButton&)> m_buttonAction;
};

}  // namespace Dj

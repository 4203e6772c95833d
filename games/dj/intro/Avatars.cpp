/*
 * Finds avatars by asset name and makes avatar and name buttons report their clicks. Setup stores
 * a callback and hooks the component's OnClick to the button on the same object. A click then
 * hands the component itself to the callback, which can read the choice from it.
 */
#include "games/dj/intro/Avatars.h"

#include <algorithm>

#include "frameworks/common/TextLabels.h"
#include "platform/ui/Button.h"

namespace Dj {

void DJAvatar::Describe(engine::Type<DJAvatar>& type) { type.Field("m_icon", &DJAvatar::m_icon); }

void AvatarList::Describe(engine::Type<AvatarList>& type) {
    type.Field("m_avatarIcons", &AvatarList::m_avatarIcons).Field("m_avatarNames", &AvatarList::m_avatarNames);
}

engine::Ref<DJAvatar> AvatarList::Find(const std::string& name) const {
    const auto found = std::ranges::find_if(
        m_avatarIcons, [&name](const engine::Ref<DJAvatar>& avatar) { return avatar && avatar->name() == name; });
    return found == m_avatarIcons.end() ? nullptr : *found;
}

namespace {

// The button on the same object calls `onClick`, once however often the component is set up.
template <class Listener>
void ListenToTheButton(Listener& listener, void (Listener::*onClick)()) {
    const engine::Ref<engine::Button> button = listener.template GetComponent<engine::Button>();
    // An object without a button still keeps its callback, so a direct call of OnClick works.
    if (!button) return;
    button->onClick.Remove(&listener, onClick);
    button->onClick.Add(&listener, onClick);
}

}  // namespace

void AvatarButton::Describe(engine::Type<AvatarButton>& type) {
    type.Field("m_avatarImage", &AvatarButton::m_avatarImage).Method("OnClick", &AvatarButton::OnClick);
}

void AvatarButton::Setup(DJAvatar& chosen, std::function<void(AvatarButton&)> selected) {
    avatar = chosen;
    m_buttonAction = std::move(selected);
    ListenToTheButton(*this, &AvatarButton::OnClick);
    if (m_avatarImage) m_avatarImage->sprite = chosen.m_icon;
}

void AvatarButton::OnClick() {
    // Calling an empty std::function throws, so a click before Setup must stop here.
    if (m_buttonAction) m_buttonAction(*this);
}

void NameButton::Describe(engine::Type<NameButton>& type) {
    type.Field("m_nameText", &NameButton::m_nameText).Method("OnClick", &NameButton::OnClick);
}

void NameButton::Setup(const std::string& name, std::function<void(NameButton&)> selected) {
    Common::SetText(m_nameText, name);
    ListenToTheButton(*this, &NameButton::OnClick);
    m_buttonAction = std::move(selected);
}

void NameButton::OnClick() {
    if (m_buttonAction) m_buttonAction(*this);
}

// The label is the only store of the name: without one the result is empty, and a change to its
// text changes the name.
std::string NameButton::DJName() const { return m_nameText ? m_nameText->text : std::string(); }

}  // namespace Dj

/*
 * Lets a tap on the main face step one part to its next variant, and mirrors the face onto up to
 * two characters. OnUpdate turns a touch into a ray, the collider it hits names the part, Cycle
 * moves that part's index, and UpdateChar copies the result to the characters. The face's indices
 * and hair flags are the state that the characters are redrawn from. Hair pieces change those
 * flags through UpdateHair as they are created and destroyed.
 */
#include "games/selfie/accessories/DressUp.h"

#include <string>

#include "container/Debug.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {

constexpr const char* kMidgroundCamera = "MIDGROUND Camera";
constexpr const char* kMainFace = "DMP_MainFace";
constexpr const char* kCharacter = "DressMorph_char(Clone)";
constexpr const char* kSecondCharacter = "DressMorph_char_pink(Clone)";

// Gives null while there is no inventory, so callers test the result; the main face simply asks
// again on a later frame.
engine::Ref<engine::SceneObject> Shared(const char* name) {
    const engine::Ref<SharedObjectInventory> inventory = SharedObjectInventory::Instance();
    return inventory ? inventory->getObject(name) : nullptr;
}

// Hides every variant before showing one, so an object listed twice still ends up visible. An
// index outside the list, or an empty slot, leaves the whole group hidden.
void ShowOnly(const std::vector<engine::Ref<engine::SceneObject>>& variants, int shown) {
    for (const auto& variant : variants) {
        if (variant) variant->SetActive(false);
    }
    if (shown >= 0 && shown < static_cast<int>(variants.size()) && variants[static_cast<std::size_t>(shown)]) {
        variants[static_cast<std::size_t>(shown)]->SetActive(true);
    }
}

}  // namespace

// Ties each part to its variant lists and its index through member pointers, so that Cycle, Copy
// and the first display share one loop. A new part needs an entry here, or taps on it change
// nothing.
const std::array<Dressmorph_Accessory::Group, 5> Dressmorph_Accessory::kGroups = {{
    {Dressmorph_FaceParts::LEFT_EYE, &Dressmorph_Accessory::m_leftEyes, &Dressmorph_Char::m_leftEyes,
     &Dressmorph_Accessory::m_leftEyeIndex},
    {Dressmorph_FaceParts::RIGHT_EYE, &Dressmorph_Accessory::m_rightEyes, &Dressmorph_Char::m_rightEyes,
     &Dressmorph_Accessory::m_rightEyeIndex},
    {Dressmorph_FaceParts::LEFT_EYEBROW, &Dressmorph_Accessory::m_leftEyeBrows, &Dressmorph_Char::m_leftEyeBrows,
     &Dressmorph_Accessory::m_leftEyeBrowIndex},
    {Dressmorph_FaceParts::Right_EYEBROW, &Dressmorph_Accessory::m_rightEyeBrows, &Dressmorph_Char::m_rightEyeBrows,
     &Dressmorph_Accessory::m_rightEyeBrowIndex},
    {Dressmorph_FaceParts::MOUTH, &Dressmorph_Accessory::m_mouths, &Dressmorph_Char::m_mouths,
     &Dressmorph_Accessory::m_mouthIndex},
}};

void Dressmorph_Collider::Describe(engine::Type<Dressmorph_Collider>& type) {
    type.Field("Part", &Dressmorph_Collider::Part);
}

void Dressmorph_Char::Describe(engine::Type<Dressmorph_Char>& type) {
    type.Field("m_leftEyes", &Dressmorph_Char::m_leftEyes)
        .Field("m_rightEyes", &Dressmorph_Char::m_rightEyes)
        .Field("m_leftEyeBrows", &Dressmorph_Char::m_leftEyeBrows)
        .Field("m_rightEyeBrows", &Dressmorph_Char::m_rightEyeBrows)
        .Field("m_mouths", &Dressmorph_Char::m_mouths)
        .Field("m_hair", &Dressmorph_Char::m_hair);
}

void Dressmorph_Accessory::Describe(engine::Type<Dressmorph_Accessory>& type) {
    using D = Dressmorph_Accessory;
    type.Field("m_leftEyes", &D::m_leftEyes)
        .Field("m_rightEyes", &D::m_rightEyes)
        .Field("m_leftEyeBrows", &D::m_leftEyeBrows)
        .Field("m_rightEyeBrows", &D::m_rightEyeBrows)
        .Field("m_mouths", &D::m_mouths)
        .Field("m_activeHairAccessories", &D::m_activeHairAccessories)
        .Method("UpdateChar", &D::UpdateChar);
}

// Runs in three steps: find the camera, find the characters, then handle a touch. Only the first
// touch counts, and only in the frame where it begins, so holding a finger down does not keep
// cycling.
void Dressmorph_Accessory::OnUpdate() {
    if (!m_midgroundCam) {
        if (const engine::Ref<engine::SceneObject> camera = Shared(kMidgroundCamera)) {
            m_midgroundCam = camera->GetComponent<engine::Camera>();
            // The face is first brought in line with its indices here, once the camera object
            // turns up; until then its variants stay as the scene set them.
            for (const Group& group : kGroups) ShowOnly(this->*group.face, this->*group.index);
        }
    }
    FindCharacters();
    const auto touches = engine::Input::Touches();
    if (touches.empty() || touches.front().phase != engine::TouchPhase::Began || !m_midgroundCam) return;
    const auto hit = engine::Physics::Raycast(m_midgroundCam->ScreenPointToRay(touches.front().position));
    if (!hit) return;
    if (const engine::Ref<Dressmorph_Collider> collider = hit->collider->GetComponent<Dressmorph_Collider>()) {
        Cycle(collider->Part);
    }
    FindCharacters();
    UpdateChar();
}

// A character already held is skipped, so the lookup costs little once both are found. A newly
// found one gets the face's current choice at once, not at the next tap.
void Dressmorph_Accessory::FindCharacters() {
    const auto find = [this](engine::Ref<Dressmorph_Char>& held, const char* name) {
        if (held) return;
        const engine::Ref<engine::SceneObject> shared = Shared(name);
        if (!shared || !(held = shared->GetComponent<Dressmorph_Char>())) return;
        UpdateChar();
    };
    find(character, kCharacter);
    find(secondcharacter, kSecondCharacter);
}

// The index wraps at the face's own count: with 3 variants, 2 becomes 3 and then 0. An empty list
// goes from 0 to 1 and back to 0, showing nothing. NONE matches no group, so such a collider
// changes nothing.
void Dressmorph_Accessory::Cycle(Dressmorph_FaceParts part) {
    for (const Group& group : kGroups) {
        if (group.part != part) continue;
        const Variants& variants = this->*group.face;
        std::int32_t& index = this->*group.index;
        ++index;
        if (index >= static_cast<int>(variants.size())) index = 0;
        ShowOnly(variants, index);
    }
}

void Dressmorph_Accessory::UpdateChar() {
    if (character) Copy(*character);
    if (secondcharacter) Copy(*secondcharacter);
}

// Uses the face's index on the character's own list, so a character with fewer variants shows none
// for an index past its end. Hair without a flag is hidden: with 4 pieces and 2 flags, pieces 2
// and 3 are switched off.
void Dressmorph_Accessory::Copy(Dressmorph_Char& onto) const {
    for (const Group& group : kGroups) ShowOnly(onto.*group.character, this->*group.index);
    for (std::size_t i = 0; i < onto.m_hair.size(); ++i) {
        const bool worn = i < m_activeHairAccessories.size() && m_activeHairAccessories[i];
        if (onto.m_hair[i]) onto.m_hair[i]->SetActive(worn);
    }
}

void Dressmorph_Accessory::UpdateHair(int index, bool value) {
    // A hair piece of a brand's bundle may name a flag that the face does not have.
    if (index < 0 || index >= static_cast<int>(m_activeHairAccessories.size()))
        return Debug::LogError("No hair flag " + std::to_string(index) + " on " +
                               engine::Strings::Excerpt(object().name()));
    m_activeHairAccessories[static_cast<std::size_t>(index)] = value;
    UpdateChar();
}

void Dressmorph_Hair::Describe(engine::Type<Dressmorph_Hair>& type) {
    type.Field("m_hairIndex", &Dressmorph_Hair::m_hairIndex);
}

// Keeps the face object so that OnDestroy clears the flag on the same face that was given it. If
// the face is not shared yet at this point, neither method touches a flag.
void Dressmorph_Hair::OnCreate() {
    m_face = Shared(kMainFace);
    if (!m_face) return;
    if (const auto face = m_face->GetComponent<Dressmorph_Accessory>()) face->UpdateHair(m_hairIndex, true);
}

void Dressmorph_Hair::OnDestroy() {
    if (!m_face) return;
    if (const auto face = m_face->GetComponent<Dressmorph_Accessory>()) face->UpdateHair(m_hairIndex, false);
}

}  // namespace Selfie

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

namespace Selfie {

/// The parts of the main face that a tap cycles in the dress-up mode.
enum class Dressmorph_FaceParts : std::int32_t { NONE = 0, LEFT_EYE, RIGHT_EYE, MOUTH, LEFT_EYEBROW, Right_EYEBROW };

/// On a collider of the main face: the part that a tap on it cycles.
class Dressmorph_Collider final : public engine::Component {
public:
    static void Describe(engine::Type<Dressmorph_Collider>& type);
    Dressmorph_FaceParts Part = Dressmorph_FaceParts::NONE;
};

/// A dress-up character: the variants of its face parts, indexed as the main face's, and its hair pieces.
class Dressmorph_Char final : public engine::Component {
public:
    using Variants = std::vector<engine::Ref<engine::SceneObject>>;
    static void Describe(engine::Type<Dressmorph_Char>& type);

    Variants m_leftEyes, m_rightEyes, m_leftEyeBrows, m_rightEyeBrows, m_mouths, m_hair;
};

/// The main face of the dress-up mode. A tap on one of its parts shows that part's next variant, round and round,
/// and up to two dress-up characters copy the face's choice; the characters also wear the hair of each hair piece
/// that is worn. The camera and the characters are looked up among the shared objects until they are found.
class Dressmorph_Accessory final : public engine::Component {
public:
    using Variants = Dressmorph_Char::Variants;
    static void Describe(engine::Type<Dressmorph_Accessory>& type);

    void UpdateChar();
    void UpdateHair(int index, bool value);

    Variants m_leftEyes, m_rightEyes, m_leftEyeBrows, m_rightEyeBrows, m_mouths;
    std::vector<bool> m_activeHairAccessories;  ///< One for each hair piece of the characters.
    std::int32_t m_leftEyeIndex = 0;
    std::int32_t m_rightEyeIndex = 0;
    std::int32_t m_leftEyeBrowIndex = 0;
    std::int32_t m_rightEyeBrowIndex = 0;
    std::int32_t m_mouthIndex = 0;

private:
    /// A part group: its variants on the face and on a character, and the face's index into them.
    struct Group {
        Dressmorph_FaceParts part;
        Variants Dressmorph_Accessory::* face;
        Variants Dressmorph_Char::* character;
        std::int32_t Dressmorph_Accessory::* index;
    };
    static const std::array<Group, 5> kGroups;

    void OnUpdate() override;
    void FindCharacters();
    void Cycle(Dressmorph_FaceParts part);
    void Copy(Dressmorph_Char& onto) const;

    engine::Ref<Dressmorph_Char> character;
    engine::Ref<Dressmorph_Char> secondcharacter;
    engine::Ref<engine::Camera> m_midgroundCam;
};

/// A hair piece, worn as an accessory: while it exists, the dress-up characters wear its hair.
class Dressmorph_Hair final : public engine::Component {
public:
    static void Describe(engine::Type<Dressmorph_Hair>& type);

    std::int32_t m_hairIndex = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    engine::Ref<engine::SceneObject> m_face;
};

}  // namespace Selfie

#pragma once

#include <bitset>
#include <initializer_list>

namespace Playset {

/// The kinds of object that attach points, containers and the dressing-room menus tell apart.
enum class Kind {
    Character,
    Edible,
    Holdable,
    Toy,
    Pet,
    Tool,
    Hat,
    Small,
    Medium,
    Large,
    Clothing,
    FaceItem,
};
inline constexpr int kKindCount = 12;

/// What an object is. Kinds read from prop data (edible, holdable, wearable, size, clothing) are only ever set
/// when the object has prop data; character, toy, pet and tool need none.
struct ObjectKinds {
    std::bitset<kKindCount> kinds;
    bool hasPropData = false;

    ObjectKinds& With(Kind kind) {
        kinds.set(static_cast<int>(kind));
        return *this;
    }
    bool Is(Kind kind) const { return kinds.test(static_cast<int>(kind)); }
};

/// Which objects a target takes. Lenient, it takes an object that has any accepted kind. Strict, it names one exact
/// combination: every accept flag must equal whether the object has that kind, and an object without prop data is
/// refused.
class ContainerFilter {
public:
    ContainerFilter() = default;
    ContainerFilter(std::initializer_list<Kind> accepted, bool strict = false);

    static ContainerFilter Everything();
    static ContainerFilter None() { return {}; }

    /// False for no object.
    bool AcceptFilter(const ObjectKinds* object) const;

    void SelectAll() { m_accepted.set(); }  ///< Strictness is left as it is, here and in `SelectNone`.
    void SelectNone() { m_accepted.reset(); }
    void SetAccepts(Kind kind, bool accepts) { m_accepted.set(static_cast<int>(kind), accepts); }
    bool Accepts(Kind kind) const { return m_accepted.test(static_cast<int>(kind)); }

    bool strictFiltering = false;

private:
    std::bitset<kKindCount> m_accepted;
};

}  // namespace Playset

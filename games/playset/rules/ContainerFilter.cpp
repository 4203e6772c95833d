/*
 * Holds the accepted kinds as one bit set and tests an object's kinds against it by overlap or by
 * equality.
 */
#include "games/playset/rules/ContainerFilter.h"

namespace Playset {

ContainerFilter::ContainerFilter(std::initializer_list<Kind> accepted, bool strict) : strictFiltering(strict) {
    for (Kind kind : accepted) SetAccepts(kind, true);
}

ContainerFilter ContainerFilter::Everything() {
    ContainerFilter filter;
    filter.SelectAll();
    return filter;
}

bool ContainerFilter::AcceptFilter(const ObjectKinds* object) const {
    if (!object) return false;
    // With no kind accepted the overlap is empty, so every object is refused.
    if (!strictFiltering) return (m_accepted & object->kinds).any();
    return object->hasPropData && m_accepted == object->kinds;
}

}  // namespace Playset

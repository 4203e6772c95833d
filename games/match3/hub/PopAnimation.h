#pragma once

#include "frameworks/appshell/motion/PopAnimation.h"

namespace Match3 {

/// The hub's pop, which eases in and out unless its scene gives other curves.
class PopAnimation : public Quillstep::PopAnimation {
public:
    PopAnimation() { m_popInAnimation = m_shrinkAnimation = engine::Curve::EaseInOut(0, 0, 1, 1); }
};

/// A location card's pop.
class LocationImageAnimation final : public PopAnimation {
public:
    static void Describe(engine::Type<LocationImageAnimation>& type) { type.Base<Quillstep::PopAnimation>(); }
};

/// The task list's pop, for its elements.
class TaskListAnimation final : public PopAnimation {
public:
    static void Describe(engine::Type<TaskListAnimation>& type) { type.Base<Quillstep::PopAnimation>(); }
};

}  // namespace Match3

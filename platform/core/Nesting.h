#pragma once

namespace engine {

/// Marks a call that content can make lead back to itself (a binding, a message, a clone), so that such a circle ends
/// in an exception and not in a stack overflow. Once one is too deep, all are refused until the outermost has returned:
/// a circle that forks would otherwise run for ages.
class Nesting {
public:
    Nesting();
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting();
};

}  // namespace engine

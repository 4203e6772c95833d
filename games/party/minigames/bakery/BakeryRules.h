#pragma once

#include <functional>
#include <string>
#include <vector>

namespace QEL::Bakery {

/// The wheel's order of ingredients: each of `ingredientsAmount` ingredients twice, mixed within each half so that
/// no ingredient meets itself across the ends or at the join. `randomInt(min, max)` draws inclusively.
std::vector<int> WheelOrder(int ingredientsAmount, const std::function<int(int, int)>& randomInt);

/// A player's recipe of the round: each ingredient taken once, by name and whatever its case.
class Recipe {
public:
    explicit Recipe(std::vector<std::string> ingredients);

    /// Takes the first untaken ingredient of that name; false when the recipe needs none.
    bool Take(const std::string& name);
    bool Complete() const;
    /// After a completed recipe: the tray empties and the recipe can be collected again.
    void Reset();

private:
    std::vector<std::string> m_ingredients;
    std::vector<bool> m_taken;
};

}  // namespace QEL::Bakery

#pragma once

#include <array>
#include <string>
#include <vector>

// The talent ids that the fighting power counts, as the talent catalogue lists them: the general list,
// the special list, and the class lists of Flower, Vegetable, Fruit, Mushroom and Succulent in that order.
struct FightingTalentLists {
    std::vector<std::string> general;
    std::vector<std::string> special;
    std::array<std::vector<std::string>, 5> classes;
};

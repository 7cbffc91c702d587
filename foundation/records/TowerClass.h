#pragma once

// The class of a tower; the second character of a tower id ("T201") is its class digit. None for what
// belongs to none.
enum class TowerClass { None = 0, Flower = 1, Vegetable = 2, Fruit = 3, Mushroom = 4, Succulent = 5 };

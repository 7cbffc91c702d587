#pragma once

// The five tower classes; None for what belongs to none.
enum class TowerClass { None = 0, Flower = 1, Vegetable = 2, Fruit = 3, Mushroom = 4, Succulent = 5 };

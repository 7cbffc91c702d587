#pragma once

// Where an opened chest or a prize window comes from.
enum class BoxFrom { None = 0, Shop = 1, HeroUp = 2, Farm = 3, Climb = 4, Sign = 5 };

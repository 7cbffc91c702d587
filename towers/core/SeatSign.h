#pragma once

// A mark on a seat. A seat marked Seedling (planted by a hero skill) builds for free.
enum class SeatSign { None = 0, Seedling = 1 };

#pragma once

// What a hero level-up costs.
enum class ConsumeType { None = 0, Gold = 1, Diamond = 2, AD = 3 };

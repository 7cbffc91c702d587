#pragma once

// The five heroes; End bounds the list.
enum class HeroClass { None = 0, Girl = 1, Hero2 = 2, Hero3 = 3, Hero4 = 4, Hero5 = 5, End = 6 };

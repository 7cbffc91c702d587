#pragma once

// Key of the per-chapter defeat counter. Callers pass the chapter number cast to it, so chapters 2 to 5
// are values without a member.
enum class SectionMap { Section01 = 1 };

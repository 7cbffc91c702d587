#pragma once

// The shape of a barrier; equal to the sub kind of its anchor cell.
enum class BarrierKind { None = 0, Single = 1, Horizontal = 2, Vertical = 3, Quadrate = 4 };

#pragma once

// The direction in which a finger moved across a pager.
enum class Dir { None = 0, Left = 1, Right = 2 };

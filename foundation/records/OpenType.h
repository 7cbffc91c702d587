#pragma once

// Why the in-battle battle-pass purchase window (5006) opens: from the settings window's super-speed
// switch, or from the auto-build button.
enum class OpenType { Speed = 0, AutoCruit = 1 };

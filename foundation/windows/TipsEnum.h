#pragma once

// What the lack-of-currency tip is about.
enum class TipsEnum { LackCoin = 0, LackDiamond = 1, LackTalentPiece = 2 };

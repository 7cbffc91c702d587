/*
 * Numbers the products from 0 without a gap, so that SDKInterface can also index its price and
 * name tables by token; None, at -1, fails its range check.
 */
#pragma once

// The store's products; the value is the index into Global::skuArray.
enum class PurchaseToken {
    None = -1,
    Diamond099 = 0,
    Diamond199 = 1,
    Diamond399 = 2,
    Diamond1999 = 3,
    PayHero = 4,
    PropGift = 5,
    NewBoyGift = 6,
    BattlePassVersionOne = 7,
    GirlSkinOne = 8,
    Hero2SkinOne = 9,
    Hero3SkinOne = 10,
    Hero5SkinOne = 11,
    SkinPackOne = 12,
    ChapterBP_1 = 13,
    ChapterBP_2 = 14,
    ChapterBP_3 = 15,
    ChapterBP_4 = 16,
    ChapterBP_5 = 17,
    PayHero_5 = 18,
    Hero4SkinTwo = 19,
    NewSkinAndHeroPack = 20,
};

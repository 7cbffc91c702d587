#pragma once

// The main panel's pages, created by UIMgr::LoadUIWindow. Main is never loaded.
enum class FirstWin { Main = 0, Shop = 1, Hero = 2, Game = 3, NewTalent = 4, DailyTask = 5 };

#pragma once

namespace lf {
class GameObject;
}

// The chapter screens' templates built in code: the carousel's parts under the game page's
// "uiChangeChapter", the chapter mark "imgChapter" of "ABPrefab/UI/UIGame", the chapter bar, and the
// picker "UIChapter" (2301) with its icon "IconChapter1" of "ABPrefab/UI/UICanvas".
class ChapterTemplates {
  public:
    // The carousel's parts and the component on `chapter`.
    static void BuildCarousel(lf::GameObject* chapter);
    // The chapter bar's parts and the component on `bar`.
    static void BuildBar(lf::GameObject* bar);
    static void RegisterAll();
};

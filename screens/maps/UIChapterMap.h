#pragma once

#include <array>
#include <map>
#include <memory>
#include <queue>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/windows/UIBase.h"

class UIHeadBar;
class UILevelItem;
namespace lf {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace lf

// The stage map of a real chapter 2 to 5 (3302 Stage), opened with the real chapter: up to 50 stage
// buttons on a 4400-high scrolling picture, of which only the buttons of the visible band (with 250
// below and 100 above it) are alive. The band is laid out again each time the content has moved more
// than 100 since the last layout, the buttons leaving it going back to a pool and those entering taken
// from it, so every stage in the band has one button and no button serves two stages, whatever the
// scroll's speed. The map opens at its bottom and, in the player's furthest chapter, scrolls to the next
// stage in 0.4 s. Its parts are found when it is created: "transBg", "transBg/scrView" (the scroll),
// "transBg/scrView/content" with "imgMapBg" and "stageFolder", "transBg/top" with "uiHeadBar" and
// "btnExit".
class UIChapterMap : public UIBase {
  public:
    static constexpr float kContentHeight = 4400;
    static constexpr float kBelowMargin = 250;
    static constexpr float kAboveMargin = 100;
    static constexpr float kOpenMargin = 150;
    static constexpr float kScrollTime = 0.4f;
    static constexpr const char* kButtonTemplate = "LevelPrefab_1";
    static constexpr const char* kTemplateBundle = "ABPrefab/UI/UIGame";

    int tempChapter = 0;
    std::vector<lf::Vector2> tempPosArray;
    std::array<bool, 5> initAlready{};
    int startIndex = 0;
    int endIndex = 0;
    int needNum = 0;
    lf::Vector2 contentPos;
    float startY = 0;
    float endY = 0;
    float freshDistance = 100;
    std::queue<lf::Ref<UILevelItem>> levelPool;
    std::queue<lf::Ref<lf::RectTransform>> rectPool;
    std::map<int, lf::Ref<UILevelItem>> levelDict;
    std::map<int, lf::Ref<lf::RectTransform>> rectDict;

    lf::Ref<lf::Transform> transBg;
    lf::Ref<lf::RectTransform> content;
    lf::Ref<lf::Transform> stageFolder;
    lf::Ref<lf::Image> imgMapBg;
    lf::Ref<UIHeadBar> uiHeadBar;
    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Text> txtExit;
    lf::Ref<lf::GameObject> levelPrefab;

    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;
    // The head bar's close: every stacked window closed, this one hidden at once.
    void CloseImmediately();
    void RefreshView();
    void StageInit();
    // The band for content anchored at y; contentPos becomes that position.
    void Band(float y);
    // The visible height in canvas units.
    static float VisibleHeight();

    UIChapterMap() = default;
    UIChapterMap(const UIChapterMap& other) : UIBase(other) {}

  protected:
    void OnCreate() override;
    void LateUpdate() override;
    void OnBeforeDestroy() override;

  private:
    void FindParts();
    void MakeButton();
    // Shows the stage i with a button from the pool (a new one when the pool is empty); a stage that
    // already has one keeps it.
    void ShowStage(int i);
    // Returns the stage i's button to the pool.
    void HideStage(int i);
    void ReturnAll();
    float StageY(int i) const { return tempPosArray[static_cast<size_t>(i)].y; }
    int Count() const { return static_cast<int>(tempPosArray.size()); }
    std::array<std::shared_ptr<const lf::Sprite>, 2> StarSprites() const;
};

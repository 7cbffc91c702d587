#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

// An endless vertical list: it never creates cells, it moves the cell that passes one end to the other
// end, and when the list slows down it snaps to a cell and reports the cell nearest a marker. Heights
// are local y positions of the content and of the cells.
class ScrollLoop : public lf::Component,
                   public lf::IBeginDragHandler,
                   public lf::IDragHandler,
                   public lf::IEndDragHandler {
  public:
    bool RunOnStart = true;
    float offestCellCount = 1;
    bool enableAdsorb = true;
    float adsorbLimit = 15;
    float adsorbSpeed = 90;
    lf::Ref<lf::GameObject> targetTr;
    lf::Ref<lf::ScrollRect> sRect;
    lf::Ref<lf::RectTransform> sContent;
    lf::Ref<lf::GridLayoutGroup> sGrid;
    lf::Ref<lf::ContentSizeFitter> sSizeFitter;
    float childHeight = 0;
    float childSpacing = 0;
    float movementLimit = 0;
    float valuePoint = 0;
    lf::Vector3 adsorbTarget;
    bool adsorbing = false;
    bool inDrag = false;
    bool needCheck = false;
    bool inited = false;
    bool Draged = false;
    bool isFirstChange = false;
    std::function<void(lf::GameObject*)> adsorbAc;
    int lastMoveDir = 0;
    int theIndex = 0;
    int toIndex = 0;

    float lastNormalizedPoint() const { return valuePoint; }

    void Init();
    void SetAdsorAc(std::function<void(lf::GameObject*)> ac) { adsorbAc = std::move(ac); }
    // Brings the cell "btnHero" + index to position toIndex (one further once the list was dragged).
    void SetCellToFirstSibling(int index, int toIndex);
    void ResetCellIndex() { Draged = false; }
    void MoveToTarget() {}
    void FixPoint() {}

    void OnBeginDrag(lf::PointerEventData& e) override;
    void OnDrag(lf::PointerEventData& e) override;
    void OnEndDrag(lf::PointerEventData& e) override;

    ScrollLoop() = default;
    ScrollLoop(const ScrollLoop& other);

  protected:
    void Start() override;
    void Update() override;

  private:
    void GetControl();
    void TakeDirection();
    void CheckAdsorb();
    void AdsorbStep();
    void CheckSwitch();
    float ContentY() const;
    void FirstToLast();
    void LastToFirst();
    void Reposition();
};

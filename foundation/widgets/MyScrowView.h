#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/pools/PrefabBase.h"

// Fills one list item from its data element.
using ItemDelegate = std::function<void(PrefabBase* item, const std::any& data)>;

// A vertical list over a long data list that shows it with about one screenful of item objects (plus
// one) from an interface pool: the item that leaves the viewport at one end moves to the other end and is
// filled again. The grid layout of "Viewport/Content" only gives cell size, spacing and margins; the list
// places its items itself in one centred column. Items are anchored at the content's top centre.
class MyScrowView : public lf::Component {
  public:
    // The list starts scrolled to its top (true) or its bottom (false).
    bool IsTopToBottom = true;
    lf::Ref<lf::GridLayoutGroup> layOutGroup;
    lf::Ref<lf::RectTransform> transContent;
    lf::Ref<lf::RectTransform> transViewPort;
    lf::Ref<lf::ScrollRect> ScrollRect;
    std::string prefabPath;
    std::vector<lf::Ref<lf::RectTransform>> objList;
    std::vector<lf::Ref<PrefabBase>> prefabBaseList;
    ItemDelegate myDelegate;
    int startIndex = 0;
    int endIndex = 0;
    int contentCount = 0;
    bool isInit = false;
    std::vector<std::any> mDataProviders;

    // (Re)builds the list from the start: items back to their pool, content sized to the data, the
    // first items taken and filled. The scroll handler is registered once, however often this runs.
    void Init(std::vector<std::any> data, ItemDelegate callback, std::string poolName);
    void OnClose() {}

    MyScrowView() = default;
    MyScrowView(const MyScrowView& other);

  private:
    void OnScroll();
    void PlaceAt(lf::RectTransform& item, int index) const;
    void Fill(int listIndex, int dataIndex);
    float CellHeight() const;

    int scrollListener_ = -1;
};

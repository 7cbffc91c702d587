/*
 * Shows a long list through a few pooled items. Init returns the old items, sizes the content for
 * all the data, then takes and fills enough items for the viewport; after that, scroll events move
 * an item from one end to the other and refill it. objList and prefabBaseList run in parallel, and
 * startIndex to endIndex is the data range they show, so all of them must change together.
 */
#include "foundation/widgets/MyScrowView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/pools/ObjectPoolManager.h"

using namespace lf;

MyScrowView::MyScrowView(const MyScrowView& other)
    : Component(other), IsTopToBottom(other.IsTopToBottom), prefabPath(other.prefabPath) {}

float MyScrowView::CellHeight() const {
    return layOutGroup ? layOutGroup->CellSize().y : 0;
}

void MyScrowView::PlaceAt(RectTransform& item, int index) const {
    Vector2 cell = layOutGroup->CellSize();
    float top = static_cast<float>(layOutGroup->Padding().top);
    float spacing = layOutGroup->Spacing().y;
    float i = static_cast<float>(index);
    // The half cell aims at the cell's middle, and y is negative below the content's top: cell
    // height 100, top margin 10 and spacing 5 put index 2 at -(250 + 10 + 10) = -270.
    item.SetAnchoredPosition({0, -((i + 0.5f) * cell.y + top + spacing * i)});
}

void MyScrowView::Fill(int listIndex, int dataIndex) {
    RectTransform* item = objList[static_cast<size_t>(listIndex)].Get();
    if (!item) return;
    item->GetGameObject().SetName(std::to_string(dataIndex));
    PlaceAt(*item, dataIndex);
    if (myDelegate && dataIndex >= 0 && dataIndex < static_cast<int>(mDataProviders.size()))
        myDelegate(prefabBaseList[static_cast<size_t>(listIndex)].Get(),
                   mDataProviders[static_cast<size_t>(dataIndex)]);
}

void MyScrowView::Init(std::vector<std::any> data, ItemDelegate callback, std::string poolName) {
    if (!isInit) {
        Transform* content = GetTransform().Find("Viewport/Content");
        Transform* viewport = GetTransform().Find("Viewport");
        if (content) {
            layOutGroup = content->GetGameObject().GetComponent<GridLayoutGroup>();
            transContent = dynamic_cast<RectTransform*>(content);
        }
        if (viewport) transViewPort = dynamic_cast<RectTransform*>(viewport);
        ScrollRect = GetGameObject().GetComponent<lf::ScrollRect>();
        isInit = true;
    }
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    std::vector<Ref<PrefabBase>> previous;
    // The member list is emptied before the pool takes the items back, so it keeps no reference to
    // a returned item.
    previous.swap(prefabBaseList);
    pools->ReturnObjToPool(&previous);
    objList.clear();

    mDataProviders = std::move(data);
    contentCount = static_cast<int>(mDataProviders.size());
    myDelegate = std::move(callback);
    prefabPath = std::move(poolName);
    if (!layOutGroup || !transContent || !transViewPort) {
        Debug::LogError("MyScrowView: the list has no Viewport/Content with a grid layout");
        return;
    }
    // An enabled grid would arrange the children itself and override the positions set by PlaceAt.
    layOutGroup->SetEnabled(false);

    Vector2 cell = layOutGroup->CellSize();
    Vector2 spacing = layOutGroup->Spacing();
    RectOffset pad = layOutGroup->Padding();
    float n = static_cast<float>(contentCount);
    // Ten cells of 100 with margins 10 + 10 and spacing 5 give 1000 + 20 + 45 = 1065.
    float height = cell.y * n + static_cast<float>(pad.top + pad.bottom) + spacing.y * (n - 1);
    transContent->SetSizeDelta({transContent->SizeDelta().x, height});
    float viewHeight = transViewPort->Size().y;
    transContent->SetAnchoredPosition(IsTopToBottom ? Vector2{0, 0} : Vector2{0, height - viewHeight});

    int rows = static_cast<int>(
        std::ceil((viewHeight - static_cast<float>(pad.top + pad.bottom)) / (cell.y + spacing.y)));
    int columns = static_cast<int>(std::floor(
        (transContent->Size().x - static_cast<float>(pad.left + pad.right)) / (cell.x + spacing.x)));
    // The extra item covers the partly visible row while scrolling: a view of 400 with margins of
    // 20 in all, cell 100 and spacing 5 gives ceil(380 / 105) = 4 rows, so one column needs 5
    // items.
    int needed = (columns == 0 ? 1 : columns) * (rows == 0 ? 1 : rows) + 1;
    // The last index shown never passes the data: a short list shows all of it and never recycles.
    int shown = std::min(needed, contentCount);
    startIndex = 0;
    endIndex = shown - 1;
    for (int i = 0; i < shown; ++i) {
        PrefabBase* pb = pools->GetObjectFromPool(prefabPath);
        if (!pb) break;
        auto* rt = dynamic_cast<RectTransform*>(&pb->GetTransform());
        if (!rt) {
            Debug::LogError("MyScrowView: the item of " + prefabPath + " has no rect transform");
            pools->ReturnObjToPool(pb);
            break;
        }
        rt->SetParent(transContent.Get(), false);
        rt->SetLocalScale({1, 1, 1});
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetSizeDelta(cell);
        pb->GetGameObject().SetActive(true);
        objList.push_back(rt);
        prefabBaseList.push_back(pb);
        Fill(static_cast<int>(objList.size()) - 1, i);
    }
    // The loop may stop early, so the end follows the items really held; with none it is -1.
    endIndex = static_cast<int>(objList.size()) - 1;
    if (ScrollRect && scrollListener_ < 0)
        scrollListener_ = ScrollRect->OnValueChanged().AddListener(*this, [this](Vector2) { OnScroll(); });
}

void MyScrowView::OnScroll() {
    if (objList.empty() || !transContent || !transViewPort || !layOutGroup) return;
    float half = CellHeight() * 0.5f;
    float contentY = transContent->AnchoredPosition().y;
    RectTransform* first = objList.front().Get();
    // The front item is recycled once its middle is more than half a cell above the top: with its
    // middle at -60 and cell height 100, that is when contentY passes 110.
    if (first && first->AnchoredPosition().y + contentY > half) {
        if (endIndex + 1 >= contentCount) return;
        // Both lists turn by the same step, front to back, to keep each transform beside its own
        // item.
        std::rotate(objList.begin(), objList.begin() + 1, objList.end());
        std::rotate(prefabBaseList.begin(), prefabBaseList.begin() + 1, prefabBaseList.end());
        ++startIndex;
        ++endIndex;
        Fill(static_cast<int>(objList.size()) - 1, endIndex);
    }
    RectTransform* last = objList.back().Get();
    // The mirror case at the bottom: a view of 400 and a half cell of 50 put the limit at -450,
    // and startIndex 0 means no earlier data is left to show.
    if (last && last->AnchoredPosition().y + contentY < -(transViewPort->Size().y + half) && startIndex > 0) {
        // Rotating through reverse iterators brings the last entry to the front: a, b, c becomes
        // c, a, b.
        std::rotate(objList.rbegin(), objList.rbegin() + 1, objList.rend());
        std::rotate(prefabBaseList.rbegin(), prefabBaseList.rbegin() + 1, prefabBaseList.rend());
        --startIndex;
        --endIndex;
        Fill(0, startIndex);
    }
}

/*
 * Puts one HeroItem card under each anchor and has every card read its hero again whenever the
 * page is initialised. OnCreate resolves the anchors, which LoadAndInstantiate needs in place when
 * it walks them; Init then works on the cards held in heroItems.
 */
#include "screens/heroes/UIHeroNew.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/windows/TemplateParts.h"
#include "screens/heroes/HeroItem.h"

void UIHeroNew::OnCreate() {
    lf::Transform& root = GetTransform();
    rectTrans = dynamic_cast<lf::RectTransform*>(&root);
    for (size_t i = 0; i < HeroTransPos.size(); ++i)
        if (!HeroTransPos[i]) HeroTransPos[i] = root.Find("scrHero/Content/btnHero" + std::to_string(i + 1));
    UIBase::OnCreate();
}

void UIHeroNew::LoadAndInstantiate() {
    itemPrefab = ABOperation::Load<lf::GameObject>("HeroItem", kBundle);
    heroItems.clear();
    for (const lf::Ref<lf::Transform>& anchor : HeroTransPos) {
        HeroItem* item = nullptr;
        if (itemPrefab && anchor)
            if (lf::GameObject* copy = lf::Instantiate(itemPrefab.Get(), anchor.Get()))
                item = copy->GetComponent<HeroItem>();
        // An empty entry is stored when the prefab, anchor or component is missing, so index i
        // keeps meaning hero i + 1 in Init.
        heroItems.emplace_back(item);
    }
}

void UIHeroNew::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), std::move(args));
    for (size_t i = 0; i < heroItems.size(); ++i)
        if (HeroItem* item = heroItems[i].Get()) item->Init(static_cast<HeroClass>(i + 1));
}

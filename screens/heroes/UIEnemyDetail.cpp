/*
 * Fills a panel with one enemy's record and animation. OnCreate finds the parts, and Init reads
 * the record and the skeleton data from its arguments, writes the texts and bars, restarts the
 * figure and sizes the background through BackgroundSize. A missing record gives empty texts and
 * empty bars.
 */
#include "screens/heroes/UIEnemyDetail.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/TemplateParts.h"

using Parts = TemplateParts;

void UIEnemyDetail::OnCreate() {
    lf::Transform& root = GetTransform();
    if (!imgBg) imgBg = Parts::Find<lf::Image>(root, "imgBg");
    lf::Transform& bg = imgBg ? imgBg->GetTransform() : root;
    if (!btnExit) btnExit = Parts::Find<lf::Button>(root, "btnExit");
    if (!aniEnemy) aniEnemy = Parts::Find<lf::SkeletonGraphic>(bg, "aniEnemy");
    if (!imgHp) imgHp = Parts::Find<lf::Image>(bg, "imgHp");
    if (!imgSpd) imgSpd = Parts::Find<lf::Image>(bg, "imgSpd");
    if (!txtDescribe) txtDescribe = Parts::Find<lf::Text>(bg, "txtDescribe");
    if (!txtName) txtName = Parts::Find<lf::Text>(bg, "txtName");
    UIBase::OnCreate();
}

void UIEnemyDetail::RegisterClickEvents() {
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
}

lf::Vector2 UIEnemyDetail::BackgroundSize(lf::Vector2 base, int characters) {
    // The division is whole, so the height moves in steps: from a base height of 557, 74
    // characters keep 557, 75 to 89 add 5 * 30 and give 707, and 90 give 737.
    if (characters < 75) return base;
    return {base.x, base.y + static_cast<float>((characters / 15) * 30)};
}

void UIEnemyDetail::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), args);
    baseHeight = {414, 557};
    enemyData = Arg<std::shared_ptr<const EnemyData>>(args, 0).value_or(nullptr);
    const std::shared_ptr<const lf::SkeletonData> art =
        Arg<std::shared_ptr<const lf::SkeletonData>>(args, 1).value_or(nullptr);
    const std::string descr = enemyData ? enemyData->GetDescr() : "";
    if (txtName) RVLocalization::SetText(txtName.Get(), enemyData ? enemyData->GetName() : "");
    // The ratings are out of 100; the cast keeps the fraction, so 80 fills 0.8 of the bar instead
    // of 0.
    if (imgHp) imgHp->SetFillAmount(enemyData ? static_cast<float>(enemyData->showHp) / 100 : 0);
    if (imgSpd) imgSpd->SetFillAmount(enemyData ? static_cast<float>(enemyData->showSpeed) / 100 : 0);
    if (txtDescribe) RVLocalization::SetText(txtDescribe.Get(), descr);
    if (aniEnemy) {
        aniEnemy->SetSkeletonData(art);
        aniEnemy->Initialize(true);
    }
    // The length is counted in characters, not bytes, as a Chinese character takes three bytes in
    // UTF-8 and would stretch the panel too far.
    if (auto* rect = imgBg ? dynamic_cast<lf::RectTransform*>(&imgBg->GetTransform()) : nullptr)
        rect->SetSizeDelta(BackgroundSize(baseHeight, lf::Utf8::Length(descr)));
}

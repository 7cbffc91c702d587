#include "battle/hud/UIStaticInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"

void UIStaticInfo::Awake() {
    lf::Transform& root = GetTransform();
    if (lf::Transform* t = root.Find("talentStatisticalGo")) talentStatisticalGo = &t->GetGameObject();
    if (lf::Transform* t = root.Find("btnStatisticalOpen"))
        btnStatisticalOpen = t->GetGameObject().GetComponent<lf::Button>();
    if (lf::Transform* t = root.Find("btnStatisticalClose"))
        btnStatisticalClose = t->GetGameObject().GetComponent<lf::Button>();
}

void UIStaticInfo::Init(const TalentStatistical& data) {
    lf::GameObject* panel = talentStatisticalGo.Get();
    if (!panel) return;
    lf::Transform& p = panel->GetTransform();
    // 1.
    if (lf::Transform* t = p.Find("TxtTitle"))
        if (lf::Text* title = t->GetGameObject().GetComponent<lf::Text>())
            RVLocalization::SetText(title, RVLocalization::GetText("UI_UIManagerText_TALENT_ADD"));
    // 2. The two buttons (bound once; the bindings end with them).
    if (!bound_) {
        bound_ = true;
        if (btnStatisticalOpen) btnStatisticalOpen->OnClick().AddListener(*this, [this] { Open(); });
        if (btnStatisticalClose) btnStatisticalClose->OnClick().AddListener(*this, [this] { Close(); });
    }
    // 3. - 4. A row per bonus above 0.
    struct Row {
        const char* path;
        const char* key;
        float value;
    };
    const Row rows[] = {{"bgAtk/TxtAtk", "UI_UIManagerText_ATKDES", data.atkValue},
                        {"bgAsp/TxtASp", "UI_UIManagerText_ASPDES", data.speedValue},
                        {"bgCrit/TxtCrit", "UI_UIManagerText_CRITDES", data.critValue},
                        {"bgCDamage/TxtCDamage", "UI_UIManagerText_CDAMAGEDES", data.critDamageValue},
                        {"bgRange/TxtRange", "UI_UIManagerText_RANGEDES", data.rangeValue}};
    shown_ = 0;
    for (const Row& row : rows) {
        lf::Transform* t = p.Find(row.path);
        if (!t) continue;
        lf::GameObject& line = t->Parent() ? t->Parent()->GetGameObject() : t->GetGameObject();
        if (row.value <= 0) {
            line.SetActive(false);
            continue;
        }
        ++shown_;
        line.SetActive(true);
        if (lf::Text* text = t->GetGameObject().GetComponent<lf::Text>())
            RVLocalization::SetText(text, lf::TextFormat::Format(RVLocalization::GetText(row.key), "cyan",
                                                                 lf::TextFormat::ToText(row.value, "p1")));
    }
    // 5. Nothing to show: the whole block hides; else the panel is shortened by the hidden rows.
    const int hidden = 5 - shown_;
    if (lf::Transform* block = p.Parent()) block->GetGameObject().SetActive(shown_ > 0);
    if (shown_ > 0)
        if (auto* rect = dynamic_cast<lf::RectTransform*>(&p))
            if (lf::GridLayoutGroup* grid = panel->GetComponent<lf::GridLayoutGroup>())
                rect->SetSizeDelta(
                    {rect->SizeDelta().x, rect->SizeDelta().y - grid->CellSize().y * (hidden / 2)});
    // 6.
    if (GetGameObject().ActiveInHierarchy()) StartCoroutine(Fit());
}

lf::Routine UIStaticInfo::Fit() {
    co_await lf::EndOfFrame{};
    if (!talentStatisticalGo) co_return;
    if (auto* rect = dynamic_cast<lf::RectTransform*>(&talentStatisticalGo->GetTransform()))
        if (lf::GridLayoutGroup* grid = talentStatisticalGo->GetComponent<lf::GridLayoutGroup>())
            rect->SetSizeDelta({260, grid->PreferredHeight()});
}

void UIStaticInfo::Open() {
    Helper::SoundCommonDown();
    if (talentStatisticalGo) talentStatisticalGo->SetActive(true);
    if (btnStatisticalOpen) btnStatisticalOpen->GetGameObject().SetActive(false);
    if (GetGameObject().ActiveInHierarchy()) StartCoroutine(Fit());
}

void UIStaticInfo::Close() {
    Helper::SoundCommonDown();
    if (talentStatisticalGo) talentStatisticalGo->SetActive(false);
    if (btnStatisticalOpen) btnStatisticalOpen->GetGameObject().SetActive(true);
}

/*
 * Shows a battle's talent bonuses in a panel that the player can open and fold. Init writes the
 * five values into their rows, hides those without a bonus and hides the whole block if none is
 * left. The panel's height is first reduced by the hidden rows, then set from its measured content
 * by FitNow, either directly or through the Fit coroutine at the end of the frame. Awake must come
 * before Init, which needs the panel and the buttons.
 */
#include "battle/hud/UIStaticInfo.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"

using Parts = TemplateParts;

// References already set are kept; the search by name fills just the empty ones.
void UIStaticInfo::Awake() {
    lf::Transform& root = GetTransform();
    if (!talentStatisticalGo) talentStatisticalGo = Parts::FindObject(root, "talentStatisticalGo");
    if (!btnStatisticalOpen) btnStatisticalOpen = Parts::Find<lf::Button>(root, "btnStatisticalOpen");
    if (!btnStatisticalClose) btnStatisticalClose = Parts::Find<lf::Button>(root, "btnStatisticalClose");
}

// Can be called again with new data. Without the panel it returns before binding the buttons, so a
// later call can still bind them.
void UIStaticInfo::Init(const TalentStatistical& data) {
    lf::GameObject* panel = talentStatisticalGo.Get();
    if (!panel) return;
    lf::Transform& grid = panel->GetTransform();
    // The panel's title.
    RVLocalization::GetText(Parts::Find<lf::Text>(grid, "TxtTitle").Get(), "UI_UIManagerText_TALENT_ADD",
                            false, false);
    // The buttons, bound once however often the panel is filled.
    if (!bound_) {
        if (btnStatisticalOpen) btnStatisticalOpen->OnClick().AddListener(*this, [this] { OnOpen(); });
        if (btnStatisticalClose) btnStatisticalClose->OnClick().AddListener(*this, [this] { OnFold(); });
        bound_ = true;
    }
    // The rows: a positive bonus as a percentage with one decimal in cyan, any other hidden.
    const std::array<std::pair<const char*, const char*>, 5> rows = {
        {{"bgAtk/TxtAtk", "UI_UIManagerText_ATKDES"},
         {"bgAsp/TxtASp", "UI_UIManagerText_ASPDES"},
         {"bgCrit/TxtCrit", "UI_UIManagerText_CRITDES"},
         {"bgCDamage/TxtCDamage", "UI_UIManagerText_CDAMAGEDES"},
         {"bgRange/TxtRange", "UI_UIManagerText_RANGEDES"}}};
    // Same order as rows: entry i here is written into the text at rows[i], so a new bonus must be
    // added at the same place in both.
    const std::array<float, 5> values = {data.atkValue, data.speedValue, data.critValue, data.critDamageValue,
                                         data.rangeValue};
    // Counted afresh on each call, since rows hidden by an earlier one may now be shown.
    hidden_ = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        lf::Ref<lf::Text> text = Parts::Find<lf::Text>(grid, rows[i].first);
        // A row whose text is missing is not counted as hidden, so the block then stays visible.
        if (!text) continue;
        // The text's parent is switched, so the row's background goes with it.
        lf::Transform* row = text->GetTransform().Parent();
        const bool shown = values[i] > 0;
        if (row) row->GetGameObject().SetActive(shown);
        if (!shown) {
            ++hidden_;
            continue;
        }
        // The inner call turns 0.125 into 12.5 percent; the localized pattern then takes the
        // colour name as argument 0 and that figure as argument 1.
        RVLocalization::SetText(text.Get(),
                                lf::TextFormat::Format(RVLocalization::GetText(rows[i].second), "cyan",
                                                       lf::TextFormat::Format("{0:p1}", values[i])));
    }
    // All hidden: the whole block goes; otherwise a cell height off for every two hidden rows.
    if (lf::Transform* block = grid.Parent())
        block->GetGameObject().SetActive(hidden_ < static_cast<int>(rows.size()));
    if (hidden_ == static_cast<int>(rows.size())) return;
    auto* rect = dynamic_cast<lf::RectTransform*>(&grid);
    auto* layout = panel->GetComponent<lf::GridLayoutGroup>();
    if (rect && layout) {
        // Integer division: one hidden row removes nothing, two or three remove one cell height,
        // four remove two. This is relative to the present size, and FitNow later replaces it with
        // an absolute one.
        const lf::Vector2 size = rect->SizeDelta();
        rect->SetSizeDelta({size.x, size.y - layout->CellSize().y * static_cast<float>(hidden_ / 2)});
    }
    // Fitted to the grid at the end of the frame.
    if (IsActiveAndEnabled()) StartCoroutine(Fit());
}

// Sets a fixed width and the preferred size along axis 1, the height. It does not depend on the
// former size, so repeated calls do not add up.
void UIStaticInfo::FitNow() {
    lf::GameObject* panel = talentStatisticalGo.Get();
    if (!panel) return;
    if (auto* rect = dynamic_cast<lf::RectTransform*>(&panel->GetTransform()))
        rect->SetSizeDelta({kPanelWidth, lf::LayoutUtility::GetPreferredSize(*rect, 1)});
}

// Waits until the end of the frame so that the measurement sees the rows as the frame's changes
// leave them.
lf::Routine UIStaticInfo::Fit() {
    co_await lf::EndOfFrame{};
    FitNow();
}

void UIStaticInfo::OnOpen() {
    Helper::SoundCommonDown();
    // Shown before it is measured, then fitted at once and again at the end of the frame.
    if (talentStatisticalGo) talentStatisticalGo->SetActive(true);
    if (btnStatisticalOpen) btnStatisticalOpen->GetGameObject().SetActive(false);
    FitNow();
    if (IsActiveAndEnabled()) StartCoroutine(Fit());
}

// The open button returns as the way back to the panel. No fitting is needed, as OnOpen does it
// again.
void UIStaticInfo::OnFold() {
    Helper::SoundCommonDown();
    if (talentStatisticalGo) talentStatisticalGo->SetActive(false);
    if (btnStatisticalOpen) btnStatisticalOpen->GetGameObject().SetActive(true);
}

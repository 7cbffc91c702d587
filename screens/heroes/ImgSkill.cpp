/*
 * Shows a skill's tip while a pointer is held on it. Awake finds the parts; the first press with a
 * skillId set loads the record into hs and writes both texts, and later presses reuse them, so the
 * load and the layout run once. If the load fails, hs stays null and the next press tries again.
 */
#include "screens/heroes/ImgSkill.h"

#include "engine/core/GameObject.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/TemplateParts.h"
#include "screens/heroes/SkillText.h"
#include "units/hero/Hero.h"

void ImgSkill::Awake() {
    lf::Transform& root = GetTransform();
    if (!descr) descr = TemplateParts::FindObject(root, "descr");
    if (!txtName) txtName = TemplateParts::Find<lf::Text>(root, "descr/txtName");
    if (!txtDescr) txtDescr = TemplateParts::Find<lf::Text>(root, "descr/txtDescr");
}

void ImgSkill::OnPointerDown(lf::PointerEventData&) {
    if (skillId.empty()) return;
    if (!hs) {
        hs = ABOperation::Load<HeroSkill>(
            skillId, "ABPrefab/Hero/" + std::string(lf::EnumNames::NameOf(Hero::currHero).value_or("None")));
        if (hs) {
            if (txtName) RVLocalization::SetText(txtName.Get(), RVLocalization::GetText(hs->SkillName));
            if (txtDescr) {
                RVLocalization::SetText(txtDescr.Get(), SkillText::MainDescr(hs, 1));
                // Measured after the text is set: a preferred height of 80 gives a box 100 high,
                // and the width stays.
                if (auto* rect = dynamic_cast<lf::RectTransform*>(&txtDescr->GetTransform()))
                    rect->SetSizeDelta({rect->SizeDelta().x, txtDescr->PreferredHeight() + 20});
            }
        }
    }
    if (descr) descr->SetActive(true);
}

void ImgSkill::OnPointerUp(lf::PointerEventData&) {
    if (!skillId.empty() && hs && descr) descr->SetActive(false);
}

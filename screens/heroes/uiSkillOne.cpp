/*
 * Fills one skill row from a skill record and the hero table, blanking whatever has no source.
 */
#include "screens/heroes/uiSkillOne.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/records/HeroDataCollection.h"
#include "foundation/records/HeroSkill.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"

void uiSkillOne::FindParts() {
    lf::Transform& root = GetTransform();
    if (!imgIcon) imgIcon = TemplateParts::Find<lf::Image>(root, "imgIcon");
    if (!txtName) txtName = TemplateParts::Find<lf::Text>(root, "txtName");
    if (!txtDes) txtDes = TemplateParts::Find<lf::Text>(root, "txtDes");
}

void uiSkillOne::Awake() {
    FindParts();
}

void uiSkillOne::SetBaseMsg(const std::shared_ptr<HeroSkill>& skill, HeroClass hero, int index,
                            const HeroDataCollection* table) {
    // Repeated here because the row may be filled before it wakes; parts already found are kept.
    FindParts();
    // A null skill clears the icon and name, so a reused row does not keep the previous skill's.
    // The description depends on the table alone, looked up by hero and index, not by the skill's
    // id.
    if (imgIcon) imgIcon->SetSprite(skill ? Helper::GetSkillIcon(skill->Id) : nullptr);
    if (txtName)
        RVLocalization::SetText(txtName.Get(), skill ? RVLocalization::GetText(skill->SkillName) : "");
    if (txtDes) RVLocalization::SetText(txtDes.Get(), table ? table->GetMiniDecsr(hero, index) : "");
}

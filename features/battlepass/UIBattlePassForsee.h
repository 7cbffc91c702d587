#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/records/Award.h"
#include "foundation/windows/UIBase.h"
#include "foundation/windows/UIOpenOrCloseEnum.h"

namespace lf {
class Button;
class GridLayoutGroup;
class Text;
class Transform;
}  // namespace lf
class UICommonProp;

// The menu's preview of a chapter pass (3309), opened from the detail window with the real chapter: every
// paid reward of the pass, summed by award type and item key, as award icons from the interface pool.
// It opens and closes at once.
class UIBattlePassForsee : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIBattlePassForsee";
    static constexpr const char* kTemplate = "UIBattlePassForsee";
    static constexpr const char* kIconPool = "ABPrefab/UI/CommonPrefab/uiCommonProp";

    lf::Ref<lf::Button> btnExit;
    lf::Ref<lf::Transform> transAni;
    lf::Ref<lf::Transform> transParent;
    lf::Ref<lf::GridLayoutGroup> gridGroup;
    lf::Ref<lf::Text> txtTitle;
    lf::Ref<lf::Text> txtDescribe;
    std::vector<lf::Ref<lf::Text>> txtPrivilege;
    int currentChapter = 1;
    std::vector<Award> cacluteAward;
    std::vector<lf::Ref<UICommonProp>> propList;

    void OnCreate() override;
    void RegisterClickEvents() override;
    void Init(Callback callback, std::vector<std::any> args) override;
    void OnClose() override;

    // Sums the pass's paid rewards of currentChapter into cacluteAward, in row order.
    void CacluteCurrentBpResources();
    // The position in cacluteAward of the reward of that type and item key; -1 for none.
    int GetIndex(AwardType type, std::string_view thingType) const;

  protected:
    // The chapter shown: the first argument here, the battle's chapter in the battle's preview.
    virtual int ChapterOf(const std::vector<std::any>& args) const;
    virtual UIOpenOrCloseEnum OpenKind() const { return UIOpenOrCloseEnum::None; }
    void FindParts();
    void SetPrivilegeTexts();
};

// The battle's preview of the current chapter's pass (5010), opened from the battle's pass offer without
// arguments: the same sums for Global::currChapter, opened and closed with the centre-born animation.
class UIBattlePassForseeInGame : public UIBattlePassForsee {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/FUIBPDetail";
    static constexpr const char* kTemplate = "FUIBPDetail";

    void OnCreate() override;

  protected:
    int ChapterOf(const std::vector<std::any>& args) const override;
    UIOpenOrCloseEnum OpenKind() const override { return UIOpenOrCloseEnum::CenterBorn; }
};

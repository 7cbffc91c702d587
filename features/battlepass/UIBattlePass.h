#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/core/ModuleState.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "features/battlepass/BattlePassConfig.h"
#include "foundation/pools/PrefabBase.h"
#include "foundation/windows/UIBase.h"

namespace lf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace lf
class MyScrowView;
class PurchaseButtonPayBattlePass;
class UICommonProp;
class uiBattlePassShow;
class uiPropNormalItem;
class uiPropSuperItem;

// The older star pass's window: one pass for the whole game whose rows unlock by the player's total
// stars, with its purchase button (BattlePassVersionOne). It has no window id and nothing opens it; it is
// kept because its cells are the base of the chapter cells. Its template is "UIBattlePass" of
// "ABPrefab/UI/UIBattlePass".
class UIBattlePass : public UIBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIBattlePass";
    static constexpr const char* kTemplate = "UIBattlePass";
    static constexpr const char* kRowPool = "ABPrefab/UI/UIBattlePass/uiBattlePassItem";

    lf::Ref<MyScrowView> listRend;
    lf::Ref<uiBattlePassShow> battlePassShow;
    lf::Ref<PurchaseButtonPayBattlePass> purchaseButton;
    lf::Ref<lf::Text> txtBattlePass;
    lf::Ref<lf::Text> txtFree;
    std::shared_ptr<const BattlePassConfig> battlePassConfig;
    BattlePassReward limitReward;
    bool isInit = false;

    static UIBattlePass* Instance() { return State().instance.Get(); }

    // The last row that the star total `totalStar` reaches: row i when the total is at or above its need
    // and below the next row's; the last row when the total reaches it; else the all-zero row.
    static BattlePassReward GetLimitReward(const BattlePassConfig& table, int totalStar);

    void OnCreate() override;
    void Init(Callback callback, std::vector<std::any> args) override;
    void BattlePassFresh();
    void SkipToTarget(int index);
    void FreshShow(int showIndex);
    void ContentDisppear();
    const BattlePassReward& LimitReward() const { return limitReward; }

  private:
    void FindParts();
    // Stores the tuning's pass version when the profile has none, and writes the profile in every case.
    void ChangeBattlePassVersion();

    struct RunState {
        lf::Ref<UIBattlePass> instance;
    };
    static RunState& State() { return lf::ModuleState<RunState>(); }
};

// A row of the older star pass: the stars the row needs, the paid and free cells, and the marks of a row
// the star total has reached. The row of the limit reward shows the star button (the star total's pop-up).
class uiBattlePassItem : public PrefabBase {
  public:
    lf::Ref<uiPropSuperItem> propLeft;
    lf::Ref<uiPropNormalItem> propRight;
    lf::Ref<lf::Text> txtLevel;
    lf::Ref<lf::GameObject> objLimit;
    lf::Ref<lf::Text> txtStar;
    lf::Ref<lf::Image> imgBg;
    std::vector<lf::Ref<lf::GameObject>> objDes;
    lf::Ref<lf::Button> btnCurrentStar;

    void Init(const std::any& data) override;
    void OnRenderer(const BattlePassReward& reward);
    void BaseShow(const BattlePassReward& reward);
    void OnStarClick();

  protected:
    void Awake() override;

  private:
    void FindParts();
};

// The older star pass's next-reward panel: one previewed paid reward and the skip to its row, at most
// once in 0.5 s of real time.
class uiBattlePassShow : public lf::Component {
  public:
    lf::Ref<UICommonProp> commonProp;
    lf::Ref<lf::Text> txtShow;
    lf::Ref<lf::Button> btnSkipTo;
    lf::Ref<lf::GameObject> objContent;
    int index = 0;
    double lastTime = -1e300;
    std::shared_ptr<const BattlePassConfig> battlePassConfig;

    void Show(const BattlePassReward& reward);
    void ContentDisppear();
    void OnSkipClick();
    lf::Routine Disappear();

  protected:
    void Awake() override;

  private:
    void FindParts();
};

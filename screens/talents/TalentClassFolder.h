#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "foundation/events/IMsgReceiver.h"
#include "foundation/events/QMsgDispatcher.h"
#include "screens/talents/SortStrategy.h"

class UINewSingleTalent;
namespace lf {
class GameObject;
class GridLayoutGroup;
class RectTransform;
class Text;
}  // namespace lf

// One folder of the talent wall: a grid of tiles of four per row on the folder's own rectangle, and a lock
// text shown while the wall is closed. Tiles come from the interface pool and go back to it when the folder
// shrinks. Every tile's red dot is read again when a talent upgrade succeeds. The kinds (TalentFolderKinds)
// add a title, a count and an order.
class TalentClassFolder : public lf::Component, public IMsgReceiver {
  public:
    static constexpr int kAllStages = 2147483647;

    lf::Ref<lf::Text> txtLock;
    lf::Ref<lf::RectTransform> tranBg;
    lf::Ref<lf::GridLayoutGroup> layOutGroup;
    lf::Ref<lf::RectTransform> rectViewPot;
    lf::Ref<lf::RectTransform> rectContent;
    lf::Ref<lf::GameObject> talentItem;
    std::vector<lf::Ref<UINewSingleTalent>> scriptSingleTalent;
    TalentAssets talentList;
    std::vector<int> lvList;
    std::vector<bool> canLevelUpList;

    // Shows or hides the lock text "UI_UINewTalentText_UNOPEN".
    virtual void InitLock(bool isLock);
    virtual void RegisterClickEvents() {}
    // Fills the folder with the talents of `ids`; nothing for a missing or empty list.
    virtual void Init(const std::vector<std::string>* ids);
    virtual void InitOther() {}
    // The kind's own source of talents in the catalogue; the base has none.
    virtual void LoadTalent(TalentAssets& talents, std::vector<int>& levels);
    // Takes or returns pooled tiles until there is one per talent, shows each, and sizes the folder to its
    // grid; ends one frame later.
    virtual lf::Routine CreateTalentItem(TalentAssets talents);
    // Refills the folder with these talents: tiles and count.
    void Init(const TalentAssets& talents);

    // The handler of OnNormalTalentUpSuccess: every tile's red dot.
    void RefreshRed(const QMsgDispatcher::ParamList& = {});

    TalentClassFolder() = default;
    TalentClassFolder(const TalentClassFolder& other) : lf::Component(other), IMsgReceiver(other) {}

  protected:
    void Awake() override;
    void OnDestroy() override;
    // The talent assets of `ids`, every talent counting as available; missing ones are left out.
    static TalentAssets AssetsOf(const std::vector<std::string>& ids);
};

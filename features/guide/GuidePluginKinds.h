/*
 * Declares the plug-ins that guide steps carry, in three families that hand control back in
 * different ways. A listener keeps the runner waiting until it calls its callback, a ready plug-in
 * has done its part when Init returns, and a premise answers with a bool that steers which step
 * follows. Read takes a kind's settings from JSON into its public fields, and Init works on a
 * battle GuideStep or a menu UIGuideStep. The tempStr handed to Init is the menu runner's own
 * string, so text put there reaches later steps.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subscription.h"
#include "engine/render/Vector3Int.h"
#include "features/guide/GuideData.h"
#include "features/guide/GuidePlugin.h"
#include "foundation/records/TowerClass.h"

class Barrier;
class Enemy;

// The step plug-ins, each a kind of the plug-in factory under its class name (features/README.md lists
// them). Listeners hold their subscription and drop it in Dispose.

// ---- Listeners (battle) ----
class OnRoundChangeEventListenr : public GuideEventListenr {
  public:
    using GuideEventListenr::Init;
    // Overriding one Init overload hides the base's others from name lookup; the using line above
    // keeps them callable on this type.
    void Init(const GuideStep& step, std::function<void()> callback, std::string& tempStr) override;
    void Dispose() override;
    void OnRoungChange(int round);

  private:
    // A member and not a local of Init, because the subscription has to outlive Init and last
    // until Dispose.
    lf::Subscription sub_;
};

class EnemyDeadEventListener : public GuideEventListenr {
  public:
    using GuideEventListenr::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const GuideStep& step, std::function<void()> callback, std::string& tempStr) override;
    void Dispose() override;
    void Listenr(Enemy* enemy);
    // Kept as a field because Listenr is handed the enemy alone and has no step to look the name
    // up in.
    std::string targetName;

  private:
    lf::Subscription sub_;
};

class BarrierBreakeEventListener : public GuideEventListenr {
  public:
    using GuideEventListenr::Init;
    void Init(const GuideStep& step, std::function<void()> callback, std::string& tempStr) override;
    void Dispose() override;
    void Listenr(Barrier* barrier);
    // This class has no Read of its own, so unlike EnemyDeadEventListener::targetName the cell is
    // not a setting that it reads from JSON itself.
    lf::Vector3Int targetV3;

  private:
    lf::Subscription sub_;
};

class FirstPauseListenr : public GuideEventListenr {
  public:
    using GuideEventListenr::Init;
    void Init(const GuideStep& step, std::function<void()> callback, std::string& tempStr) override;
    void Dispose() override;

  private:
    lf::Subscription sub_;
};

// ---- Ready plug-ins ----
#define LF_GUIDE_BATTLE_READY(Name)                                      \
    class Name : public GuideEventReady {                                \
      public:                                                            \
        using GuideEventReady::Init;                                     \
        void Init(const GuideStep& step, std::string& tempStr) override; \
    };
// These kinds differ in name and in the body of Init alone. They override no Read and add no
// fields, so a kind that needs a setting must be written out as a class, as SetAutoNextRoundReady
// is.
LF_GUIDE_BATTLE_READY(PauseGameReady)
LF_GUIDE_BATTLE_READY(ResumeGameReady)
LF_GUIDE_BATTLE_READY(StartRoundReady)
LF_GUIDE_BATTLE_READY(ContinueRoundReady)
LF_GUIDE_BATTLE_READY(UnTowerOperationReady)
#undef LF_GUIDE_BATTLE_READY

class SetAutoNextRoundReady : public GuideEventReady {
  public:
    using GuideEventReady::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const GuideStep& step, std::string& tempStr) override;
    bool autoNext = false;
};

class GuideRaycastReady : public GuideEventReady {
  public:
    using GuideEventReady::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const GuideStep& step, std::string& tempStr) override;
    bool useRaycast = false;
    std::string target;
};

class GoActiveReady : public GuideEventReady {
  public:
    using GuideEventReady::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const GuideStep& step, std::string& tempStr) override;
    bool active = false;
    // One active flag serves the whole list, so switching some objects on and others off takes two
    // steps.
    std::vector<std::string> targetList;
};

class Create2DSprite : public GuideEventReady {
  public:
    using GuideEventReady::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const GuideStep& step, std::string& tempStr) override;
    lf::Vector3 seat;
    std::string spName = "GG01SP";
};

class WinOrLoseComeBackBtnReady : public GuideEventReady {
  public:
    using GuideEventReady::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const GuideStep& step, std::string& tempStr) override;
    std::string VictoryBackBtn, DefeatBackBtn;
};

class GuideSetSibling : public GuideEventReady {
  public:
    using GuideEventReady::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const GuideStep& step, std::string& tempStr) override;
    // Starts at -1 so that a missing setting stays distinct from 0, which is a real place in the
    // order.
    int index = -1;
};

class ImageMaskReady : public GuideEventReady {
  public:
    using GuideEventReady::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const GuideStep& step, std::string& tempStr) override;
    std::string targetPath, parentPath, spName, spResourceName;
};

class PointFarmUnlockReady : public GuideEventReady {
  public:
    // Both overloads are overridden here, for battle and menu steps alike, so nothing of the base
    // is hidden and no using line is needed.
    void Init(const GuideStep& step, std::string& tempStr) override;
    void Init(const UIGuideStep& step, std::string& tempStr) override;
    // Static, so it can be called without a plug-in object and depends on no step or setting.
    static void Send();
};

class UISetActiveReady : public GuideEventReady {
  public:
    void Read(const lf::JsonReader& reader) override;
    void Init(const GuideStep& step, std::string& tempStr) override;
    void Init(const UIGuideStep& step, std::string& tempStr) override;
    // Takes no step and changes no field: it works from the settings below, which lets both Init
    // overloads share it whichever runner is active.
    void Apply() const;
    bool setActive = false;
    std::string canvasName = "CanvasParent";
    std::vector<std::string> uiPath;
};

#define LF_GUIDE_MENU_READY(Name)                                          \
    class Name : public GuideEventReady {                                  \
      public:                                                              \
        using GuideEventReady::Init;                                       \
        void Init(const UIGuideStep& step, std::string& tempStr) override; \
    };
// The menu twin of the battle macro: it overrides the UIGuideStep overload, and a battle step
// given to such a kind lands in the base's Init.
LF_GUIDE_MENU_READY(SetLooperCellReady)
#undef LF_GUIDE_MENU_READY

class MaxStageCheckReady : public GuideEventReady {
  public:
    using GuideEventReady::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const UIGuideStep& step, std::string& tempStr) override;
    int checkChapter = 0, checkStage = 0;
    // Init returns nothing, so an outcome can travel on through tempStr: the menu runner puts that
    // string in place of the target name when a later step's targetName is "TempStr".
    std::string resultTrue, resultFalse;
};

class HeroUnlockTypeReady : public GuideEventReady {
  public:
    using GuideEventReady::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const UIGuideStep& step, std::string& tempStr) override;
    std::string HeroName2, HeroName3, HeroName4, HeroName5;
};

class UIDragScrReady : public GuideEventReady {
  public:
    using GuideEventReady::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const UIGuideStep& step, std::string& tempStr) override;
    std::string scrPath;
    float value = 0;
};

class UIMoveCanvasReady : public GuideEventReady {
  public:
    using GuideEventReady::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const UIGuideStep& step, std::string& tempStr) override;
    // The two defaults name different canvases. UIGuideManager::FindTarget tries a path below both
    // menu canvases, so a path relative to the canvas still resolves after its element has changed
    // sides.
    UIGuideData::CanvasLayout oriCanvasType = UIGuideData::CanvasLayout::canvasMain;
    UIGuideData::CanvasLayout canvasType = UIGuideData::CanvasLayout::canvasAbove;
};

class UIBaseCloseReady : public GuideEventReady {
  public:
    using GuideEventReady::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const UIGuideStep& step, std::string& tempStr) override;
    std::string uiName;
};

class CreateUIEventReady : public GuideEventReady {
  public:
    using GuideEventReady::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const UIGuideStep& step, std::string& tempStr) override;
    // No reference to a made object is kept here. DestroyUIEventReady carries just a resourName as
    // well, so a create step and its destroy step have to agree on that name.
    std::string resourName, abName, parentName;
};

class DestroyUIEventReady : public GuideEventReady {
  public:
    using GuideEventReady::Init;
    void Read(const lf::JsonReader& reader) override;
    void Init(const UIGuideStep& step, std::string& tempStr) override;
    std::string resourName;
};

// ---- Premises ----
class BarrierAllowPremise : public GuideEventPremise {
  public:
    using GuideEventPremise::Init;
    void Read(const lf::JsonReader& reader) override;
    bool Init(const GuideStep& step, std::string& tempStr) override;
    lf::Vector3 seat;
};

class PadScreenPremise : public GuideEventPremise {
  public:
    using GuideEventPremise::Init;
    void Read(const lf::JsonReader& reader) override;
    // On false the menu runner adds the step's targetValue, cut to a whole number, to the index
    // before the usual advance by one. At index 3 with targetValue 2, true leads to step 4 and
    // false to step 6.
    bool Init(const UIGuideStep& step, std::string& tempStr) override;
    float width = 0, height = 0;
};

class FreeDiamondBoxPremise : public GuideEventPremise {
  public:
    using GuideEventPremise::Init;
    // No Read and no fields: the answer cannot be tuned from this kind's JSON.
    bool Init(const UIGuideStep& step, std::string& tempStr) override;
};

class MainPanelIndexPremise : public GuideEventPremise {
  public:
    using GuideEventPremise::Init;
    void Read(const lf::JsonReader& reader) override;
    bool Init(const UIGuideStep& step, std::string& tempStr) override;
    int useIndex = 0;
};

class TowerLevelPremise : public GuideEventPremise {
  public:
    using GuideEventPremise::Init;
    void Read(const lf::JsonReader& reader) override;
    bool Init(const UIGuideStep& step, std::string& tempStr) override;
    int targetLv = 0;
    // None is the value until Read has run, so a plug-in made in code must set both the class and
    // the level itself.
    TowerClass tClass = TowerClass::None;
};

class TempScrEqualPremise : public GuideEventPremise {
  public:
    using GuideEventPremise::Init;
    void Read(const lf::JsonReader& reader) override;
    bool Init(const UIGuideStep& step, std::string& tempStr) override;
    // Missing (none read) and empty differ: a missing list holds too.
    bool hasList = false;
    // An empty vector alone cannot tell the two cases apart, so test hasList before looking at the
    // names.
    std::vector<std::string> ignoreNameArray;
};

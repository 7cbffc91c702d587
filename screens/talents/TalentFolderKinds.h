#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/talents/TalentClassFolder.h"

namespace lf {
class Button;
}

// The talent wall's folder kinds. The wall fills each place through Init and never asks LoadTalent, which
// names each kind's own source in the catalogue. The template puts an unlocked-talent kind at place 0,
// CollectButLockTalent at place 1 and LockedTalent at place 2.

// The unlocked talents: a count "<key>：n/total" and a sort button switching between the level-up order
// (the default) and the quality order; the label names the order a tap switches to.
class UnLockTalent : public TalentClassFolder {
  public:
    lf::Ref<lf::Text> txtUnlockCount;
    lf::Ref<lf::Button> btnSort;
    lf::Ref<lf::Text> txtSortType;
    // The folder's talents in level-up order.
    TalentAssets sortByCanLevelUp;
    bool isSortByQuality = false;

    // With true, also drops every listener of the sort button; with false, hooks it again.
    void InitLock(bool isLock) override;
    void RegisterClickEvents() override;
    // Logs "天赋列表为空" for a missing or empty list; otherwise fills the folder in its current order.
    void Init(const std::vector<std::string>* ids) override;
    using TalentClassFolder::Init;
    void InitOther() override;
    void LoadTalent(TalentAssets& talents, std::vector<int>& levels) override;
    // Flips the order and refills the folder.
    void Resort();
    // The count key of this kind.
    virtual const char* CountKey() const { return "UI_UINewTalentText_UNLOCK_TALENT"; }
    void SetText();
    // The folder's talents in the order in force.
    TalentAssets GetSortTalents() const;

    UnLockTalent() = default;
    UnLockTalent(const UnLockTalent& other) = default;

  protected:
    void Awake() override;
    // The talents as the wall gave them (catalogue order).
    TalentAssets givenList;
};

// The same folder with its order kept as a SortStrategy object, made anew at each Init and Resort; its sort
// button is hooked by its template.
class UnlockTalentStrategyVersion : public UnLockTalent {
  public:
    std::shared_ptr<SortStrategy> sortStrategy;

    void RegisterClickEvents() override {}
    void Init(const std::vector<std::string>* ids) override;
    using TalentClassFolder::Init;
    const char* CountKey() const override { return "UIAlly_UnlockAlly"; }
    void SetSortStrategy(std::shared_ptr<SortStrategy> strategy) { sortStrategy = std::move(strategy); }
    TalentAssets Sort() const;
    void Resort();

    UnlockTalentStrategyVersion() = default;
    UnlockTalentStrategyVersion(const UnlockTalentStrategyVersion& other) = default;
};

// The talents the player has pieces of but cannot activate yet.
class CollectButLockTalent : public TalentClassFolder {
  public:
    lf::Ref<lf::Text> txtTitle;
    void InitLock(bool isLock) override;
    void InitOther() override;
    CollectButLockTalent() = default;
    CollectButLockTalent(const CollectButLockTalent& other) = default;

  protected:
    void Awake() override;
};

// The talents not collected yet.
class LockedTalent : public TalentClassFolder {
  public:
    lf::Ref<lf::Text> txtTitle;
    void InitLock(bool isLock) override;
    void LoadTalent(TalentAssets& talents, std::vector<int>& levels) override;
    LockedTalent() = default;
    LockedTalent(const LockedTalent& other) = default;

  protected:
    void Awake() override;
};

// Folders of the whole catalogue by reach, every talent counting as available.
class SuperPowerTalent : public TalentClassFolder {
  public:
    void LoadTalent(TalentAssets& talents, std::vector<int>& levels) override;
};
class ClassTalent : public TalentClassFolder {
  public:
    void LoadTalent(TalentAssets& talents, std::vector<int>& levels) override;
};
class CommonTalent : public TalentClassFolder {
  public:
    void LoadTalent(TalentAssets& talents, std::vector<int>& levels) override;
};

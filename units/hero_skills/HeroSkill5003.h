#pragma once

#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Vector3Int.h"
#include "units/hero_skills/HeroSkillBehaviour.h"

namespace lf {
class Camera;
class Text;
}  // namespace lf
class Tower;
class TowerBuffInstance;

// Hero5's neighbour stacks (passive): upgrading a tower from the upgrade ring gives each of its four
// neighbours ((x, y + 1), (x, y - 1), (x - 1, y), (x + 1, y), with a tower not being recycled) one more
// stack of a lasting attack buff of value1 a stack; each stacked tower shows its count on a label. A
// sold tower's stacks pass, when its tree completes (skill 5001), to the towers about its seat.
class HeroSkill5003 : public HeroSkillBehaviour {
  public:
    HeroSkill5003() = default;
    HeroSkill5003(const HeroSkill5003& other) : HeroSkillBehaviour(other) {}

    lf::Ref<lf::GameObject> buffSingPrefab;
    // By tower component instance id: the tower's stack record (layoutCount = stacks) and its label text.
    std::map<int, std::shared_ptr<TowerBuffInstance>> dict;
    std::map<int, lf::Ref<lf::Text>> txtDict;
    lf::Ref<lf::Transform> EUIParent;
    lf::Ref<lf::Camera> mainCam;
    bool inited = false;

    void Init(Hero* h, int level, std::vector<std::string>& useTowerList, int slot) override;
    std::string GetMainDescr(int level) override;
    void GetPrefab() override;
    void ResetValue() override;
    virtual void SetEUI(Tower* tower, int count);

    void OnUIGrowClick(Tower* tower, lf::Vector3Int cell);
    void SendBuff(Tower* tower, int count);
    // The sold tower `towerId` of `cell`: its stacks go to the neighbours of the cell, its label away.
    void OnRecycle(int towerId, lf::Vector3Int cell);
    // The counting neighbours of `cell`, in order.
    static std::vector<Tower*> Neighbours(lf::Vector3Int cell);

  private:
    bool subscribed_ = false;
};

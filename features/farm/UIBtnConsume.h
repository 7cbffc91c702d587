#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "features/farm/QuestConfig.h"
#include "foundation/pools/PrefabBase.h"

namespace lf {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace lf

// One tower slot of a farm task row, a pooled item of "ABPrefab/UI/UIFarm/btnConsume": empty (the add
// icon and the slot's label; a tap opens the tower picker for it) or filled with a tower (its icon and
// name). Its parts are the template's children "img" and "txt" and its own button.
class UIBtnConsume : public PrefabBase {
  public:
    static constexpr const char* kBundle = "ABPrefab/UI/UIFarm";
    static constexpr const char* kTemplate = "btnConsume";
    static constexpr const char* kPath = "ABPrefab/UI/UIFarm/btnConsume";

    lf::Ref<lf::GameObject> obj;
    lf::Ref<lf::Image> img;
    lf::Ref<lf::Button> btn;
    lf::Ref<lf::Text> txt;
    bool filled = false;
    QuestRequireType requireType = QuestRequireType::None;
    std::string requireValue;
    // The id of the tower put into the slot.
    std::string questId;
    // The click handler is bound.
    bool isInit = false;

    // A slot of a waiting task: empty, labelled with what it asks for, open to the picker.
    void TaskNotStart(QuestRequireType type, const std::string& value);
    // A slot of a started task: its tower shown, not tappable.
    void TaskStartAlready(const std::string& towerId);

    void FindParts();

  protected:
    void Awake() override { FindParts(); }

  private:
    void OnClick();
};

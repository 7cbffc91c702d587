#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"

// Single sprites and an atlas cache, a service of ComponentMgr. Five seconds of game time after it wakes,
// one sweep drops the atlases last used five or more seconds before (by the game clock).
class ResouceMgrComponent : public lf::Component {
  public:
    // Atlas name -> last use (Global::DateTimeNow).
    std::map<std::string, lf::DateTime> atlasDataDict;
    // Cached atlases by name.
    std::map<std::string, std::shared_ptr<lf::SpriteAtlas>> atlasDict;
    std::shared_ptr<lf::SpriteAtlas> tempAtlas;
    std::shared_ptr<const lf::Sprite> tempSprite;

    // The sprite asset `spName` of the bundle "ABAtlas/" + folderName; not cached.
    std::shared_ptr<const lf::Sprite> GetSingleSprite(const std::string& spName,
                                                      const std::string& folderName);
    // The sprite `spName` of the atlas `spAtlas` (cached, from "ABAtlas/" + spAtlas); each use stamps the
    // atlas. A missing atlas or sprite is logged and gives none.
    std::shared_ptr<const lf::Sprite> GetSprite(const std::string& spName, const std::string& spAtlas);

  protected:
    void Awake() override;

  private:
    lf::Routine StartCheckResouce();
};

/*
 * Swaps four images of a window for one hero's sprites, looked up by name. Awake fills the image
 * references that Init reads, so Init skips an image that has not been found by then.
 */
#include "screens/UIBGControl.h"

#include <array>

#include "engine/ui/Image.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"

void UIBGControl::Awake() {
    imgBG = TemplateParts::Find<lf::Image>(GetTransform(), "imgBG");
    imgDes1 = TemplateParts::Find<lf::Image>(GetTransform(), "imgDes1");
    imgDes2 = TemplateParts::Find<lf::Image>(GetTransform(), "imgDes2");
    imgDes3 = TemplateParts::Find<lf::Image>(GetTransform(), "imgDes3");
}

void UIBGControl::Init(HeroClass heroClass) {
    std::array<const char*, 4> names{};
    switch (heroClass) {
        case HeroClass::Hero2:
            names = {"hero_43", "hero_44", "hero_44", "hero_44"};
            break;
        case HeroClass::Hero3:
            names = {"hero_40", "hero_39", "hero_39", "hero_39"};
            break;
        case HeroClass::Hero4:
            names = {"hero_42", "hero_41", "hero_41", "hero_41"};
            break;
        case HeroClass::Hero5:
            names = {"hero_47", "hero_46", "hero_45", "hero_46"};
            break;
        default:
            // The names are still null here, so returning also keeps null names away from
            // GetMainIcon.
            return;
    }
    // Same order as the names, background first: Hero5 puts hero_47 on imgBG, hero_46 on imgDes1,
    // hero_45 on imgDes2 and hero_46 on imgDes3.
    const std::array<lf::Ref<lf::Image>*, 4> images{&imgBG, &imgDes1, &imgDes2, &imgDes3};
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (lf::Image* image = images[i]->Get()) {
            image->SetSprite(Helper::GetMainIcon(names[i]));
            // Must follow SetSprite, because the size is taken from the sprite now set.
            image->SetNativeSize();
        }
    }
}

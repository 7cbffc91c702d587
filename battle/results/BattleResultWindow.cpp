#include "battle/results/BattleResultWindow.h"

#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "foundation/startup/HeroState.h"
#include "foundation/text/RVLocalization.h"
#include "foundation/windows/Helper.h"
#include "profile/SaveData.h"

void BattleResultWindow::Listen(std::function<void(int)> choose) {
    if (pending_) AnswerSafely("opened again");
    choose_ = std::move(choose);
    pending_ = static_cast<bool>(choose_);
}

void BattleResultWindow::Answer(int choice, bool final) {
    if (final) pending_ = false;
    if (choose_) {
        // A copy: the callback may open this window again (and replace choose_) while it runs.
        std::function<void(int)> choose = choose_;
        choose(choice);
    }
}

void BattleResultWindow::OnClose() {
    UIBase::OnClose();
    if (pending_) AnswerSafely("closed");
}

void BattleResultWindow::OnBeforeDestroy() {
    if (pending_) AnswerSafely("destroyed");
}

void BattleResultWindow::AnswerSafely(const char* why) {
    lf::Debug::LogWarning(WindowLabel() + ": " + why + " without an answer; answers " +
                          std::to_string(kSafeChoice));
    Answer(kSafeChoice);
}

void BattleResultWindow::ShowHeroEnd(lf::SkeletonGraphic* view, EndAni endAni) {
    if (!view) return;
    const HeroClass hero = HeroState::Get().currHero;
    view->SetSkeletonData(Helper::GetHeroEndAni(hero, SaveData::GetHeroWearSuit(hero), endAni));
    view->unscaledTime = true;
    view->Initialize();
    if (lf::AnimationState* state = view->State())
        state->SetAnimation(0, endAni == EndAni::Victory ? "victory" : "defeat", true);
}

void BattleResultWindow::ShowBanner(lf::Image* image, const char* english, const char* chinese) {
    if (!image) return;
    const bool isEnglish = RVLocalization::GetCurrentLangauage() == RVLocalization::LANGUAGE_ENGLISH;
    std::shared_ptr<const lf::Sprite> banner = Helper::GetGeneralIcon(isEnglish ? english : chinese);
    image->SetSprite(banner);
    // The banner's picture carries its own colours; only the shape without art keeps the template's. Asked
    // without decoding the picture (the battle runner never draws it): one whose pixels prove broken is
    // drawn as a white shape.
    if (banner && banner->texture) image->SetColor(lf::Color::White());
    image->SetNativeSize();
}

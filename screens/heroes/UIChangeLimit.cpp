/*
 * Confirms a change of hero and then starts a stage. Init turns the two text arguments into
 * currChapter and currStage, which OnHeroChangeClick reads to switch the hero, save the profile
 * and load the scene. The figures are made in LoadAndInstantiate and started in Init, so
 * skeHeroAni has to be filled before Init runs. Closing only deactivates the window object.
 */
#include "screens/heroes/UIChangeLimit.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "foundation/pools/ABOperation.h"
#include "foundation/records/HeroClass.h"
#include "foundation/startup/Global.h"
#include "foundation/startup/SceneMgr.h"
#include "foundation/windows/Helper.h"
#include "foundation/windows/TemplateParts.h"
#include "profile/SaveData.h"
#include "units/hero/Hero.h"

using Parts = TemplateParts;

namespace {
// A whole number written as text; none for anything else.
std::optional<int> WholeNumber(const std::string& text) {
    // The whole text has to be used up: "12" gives 12, while "12a" stops before its end, "" has no
    // digits and a number too large for int reports an error, so those three give none.
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}
}  // namespace

void UIChangeLimit::OnCreate() {
    lf::Transform& root = GetTransform();
    if (!transBg) transBg = root.Find("transBg");
    lf::Transform& bg = transBg ? *transBg.Get() : root;
    if (!btnSure) btnSure = Parts::Find<lf::Button>(bg, "btnSure");
    if (!btnExit) btnExit = Parts::Find<lf::Button>(bg, "btnExit");
    if (transHeroAni.empty())
        for (const char* name : {"transHeroAni0", "transHeroAni1"})
            if (lf::Transform* anchor = bg.Find(name)) transHeroAni.emplace_back(anchor);
    UIBase::OnCreate();
}

void UIChangeLimit::RegisterClickEvents() {
    if (btnSure) btnSure->OnClick().AddListener(*this, [this] { OnHeroChangeClick(); });
    if (btnExit) btnExit->OnClick().AddListener(*this, [this] { OnClose(); });
}

void UIChangeLimit::LoadAndInstantiate() {
    // Two null slots come first, so Init finds empty entries to pass over when the prefab does not
    // load or an anchor is missing.
    skeHeroAni.assign(2, nullptr);
    preHeroAni = ABOperation::Load<lf::GameObject>("HeroAni", kBundle);
    if (!preHeroAni) return;
    for (size_t i = 0; i < transHeroAni.size() && i < skeHeroAni.size(); ++i) {
        if (!transHeroAni[i]) continue;
        lf::GameObject* copy = lf::Instantiate(preHeroAni.Get(), transHeroAni[i].Get());
        skeHeroAni[i] = copy->GetComponent<lf::SkeletonGraphic>();
        copy->SetName(preHeroAni->Name());
        copy->GetTransform().SetLocalScale({0.25f, 0.25f, 0.25f});
    }
}

void UIChangeLimit::Init(Callback callback, std::vector<std::any> args) {
    UIBase::Init(std::move(callback), args);
    GetTransform().SetAsLastSibling();
    Helper::UIOpenAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    const std::optional<int> chapter = WholeNumber(Arg<std::string>(args, 0).value_or(""));
    const std::optional<int> stage = WholeNumber(Arg<std::string>(args, 1).value_or(""));
    // A bad argument does not stop the window: it is logged and the number becomes 0.
    if (!chapter || !stage) lf::Debug::LogError(WindowLabel() + ": 章节或关卡不是整数");
    currChapter = chapter.value_or(0);
    currStage = stage.value_or(0);
    for (const lf::Ref<lf::SkeletonGraphic>& view : skeHeroAni)
        if (view) view->Initialize(true);
}

void UIChangeLimit::OnHeroChangeClick() {
    // Only a chapter that names a hero changes the hero in use; any other leaves it as it is.
    if (currChapter >= static_cast<int>(HeroClass::Girl) &&
        currChapter <= static_cast<int>(HeroClass::Hero5)) {
        // Both holders of the hero in use are set before the write and the scene load, so the
        // profile and the running game agree.
        Hero::currHero = static_cast<HeroClass>(currChapter);
        SaveData::currHero = Hero::currHero;
        SaveData::Write();
    }
    SceneMgr::LoadScene(Global::isChallenge() ? "ChallengeStage" : "NormalStage", currChapter, currStage,
                        true, false);
}

void UIChangeLimit::OnClose() {
    UIBase::OnClose();
    // The Ref is tested when the animation ends, since the window may be gone by then. Without a
    // tween nothing would call finish, so it is called directly.
    lf::Ref<UIChangeLimit> self = this;
    auto finish = [self] {
        if (self) self->GetGameObject().SetActive(false);
    };
    lf::TweenHandle closing = Helper::UICloseAni(transBg.Get(), UIOpenOrCloseEnum::CenterBorn);
    if (closing)
        closing.OnComplete(finish);
    else
        finish();
}

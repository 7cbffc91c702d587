#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/NativeSide.h"
#include "engine/platform/ScriptedNativeSide.h"
#include "engine/ui/Button.h"
#include "foundation/bridge/SDKInterface.h"
#include "foundation/config/GlobalConfig.h"
#include "foundation/startup/Global.h"
#include "foundation/windows/TipsEnum.h"
#include "foundation/windows/UIProperty.h"
#include "monetisation/UIShop.h"
#include "monetisation/chests/ChestTemplates.h"
#include "monetisation/rewards/PrizeTemplates.h"
#include "profile/SaveData.h"
#include "tests/foundation/WindowTest.h"

namespace lf::test {

// A menu with the shop's, the chests' and the rewards' templates, a scripted native side, the server time
// known and a profile loaded; the shop page is opened by its registry id as the main panel loads it.
class ShopTest : public WindowTest {
  protected:
    using Callbacks = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override {
        WindowTest::SetUp();
        auto scripted = std::make_unique<ScriptedNativeSide>();
        side = scripted.get();
        Native::Install(std::move(scripted));
        SaveData::Load();
        Global::LoginTimeIsReady = true;
        PrizeTemplates::RegisterAll();
        ChestTemplates::RegisterAll();
        // The lack-of-currency tip records what it was opened for.
        TestTemplate("UICommonTips");
        menu = Menu();
        SDKInterface::Instance();
    }

    static void OpenTalentSystem() {
        SaveData::SaveGuideInfo("GG10");
        SaveData::SaveGuideInfo("GG11");
    }
    static void SetBalance(ResourceType type, int amount) {
        SaveData::SaveResourceCount(type, amount, 0, false);
    }
    // A tuning asset changed for one test.
    template <class F>
    static void Tune(F change) {
        auto tuning = std::make_shared<GlobalConfig>(*Global::GetGlobalConfig());
        change(*tuning);
        Global::SetGlobalConfig(tuning);
    }

    // The shop page loaded by its registry id under the canvas, and entered.
    UIShop* OpenShop() {
        UIBase* page = menu->LoadUIWindow(FirstWin::Shop, &canvas->GetTransform());
        auto* shop = dynamic_cast<UIShop*>(page);
        if (shop) shop->Init(nullptr, {});
        Step();
        return shop;
    }

    // A tap as the player makes one: only on a shown button that responds.
    static bool Tap(const Ref<Button>& button) {
        if (!button || !button->GetGameObject().ActiveInHierarchy() || !button->Interactable()) return false;
        button->OnClick().Invoke();
        return true;
    }
    static bool Shown(const Ref<Button>& button) {
        return button && button->GetGameObject().ActiveInHierarchy();
    }

    void VideoReady() {
        side->Respond("HasVideo", "OnHasVideoResult", "True");
        side->Send("OnHasVideoResult", "True");
        Step();
    }
    // The next videos end after 1 s of real time, watched to the end or closed early.
    void VideoAnswers(bool watched) {
        const Callbacks answer = watched ? Callbacks{{"OnVideoRewardCallBack", ""}, {"OnVideoCompleted", ""}}
                                         : Callbacks{{"OnVideoCompleted", ""}};
        side->Respond(
            "ShowVideoAd", [answer](const std::optional<std::string>&) { return answer; }, 1);
    }

    // The tips opened so far, by what they were about.
    std::optional<TipsEnum> LastTip() const {
        auto found = menu->CommonWinDict.find(CommonUI::CommonTips);
        if (found == menu->CommonWinDict.end()) return std::nullopt;
        RecordingWindow* tip = Rec(found->second->uiScript.Get());
        if (!tip || tip->received.empty()) return std::nullopt;
        return std::any_cast<TipsEnum>(tip->received[0]);
    }
    // Analytics reports of a video button shown at a placement.
    int ShownReports(const std::string& position) const {
        int n = 0;
        for (const ScriptedNativeSide::Record& r : side->Calls())
            n += r.method == "SimpleEvent" && r.argument &&
                 r.argument->find("Kx_ad_button_show") != std::string::npos &&
                 r.argument->find(position) != std::string::npos;
        return n;
    }

    UIMgr* menu = nullptr;
    ScriptedNativeSide* side = nullptr;
};

}  // namespace lf::test

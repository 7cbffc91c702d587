/*
 * Binds each language button to Choose, which stores the language in Global and then asks for the
 * next scene; a button that is not set is skipped.
 */
#include "foundation/startup/BeforceFowardScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "foundation/log/Debuger.h"
#include "foundation/log/LogManager.h"
#include "foundation/startup/Global.h"

void BeforceFowardScene::Start() {
    Debuger::DebugEnable = true;
    // The file log starts only once per run, whichever of the two first scenes asks first.
    LogManager::Init(true, true, 1);
    if (lf::Button* b = btnChinese.Get())
        b->OnClick().AddListener(*this, [this] { Choose(lf::SystemLanguage::ChineseSimplified); });
    if (lf::Button* b = btnEnglish.Get())
        b->OnClick().AddListener(*this, [this] { Choose(lf::SystemLanguage::English); });
}

void BeforceFowardScene::Choose(lf::SystemLanguage language) {
    Global::DefuatLanguage = language;
    // Both buttons are switched off before the scene change is requested, so a second press cannot
    // choose again.
    for (lf::Button* b : {btnChinese.Get(), btnEnglish.Get()})
        if (b) b->SetInteractable(false);
    lf::SceneManager::LoadScene("FowardScene");
}

#include "foundation/windows/SettingSwitches.h"

#include "foundation/audio/AudioController.h"
#include "foundation/windows/Helper.h"
#include "profile/SaveData.h"

namespace {

// The button sound and the profile written, once the setting and its effect are in place.
bool Done(bool value) {
    Helper::SoundCommonDown();
    SaveData::Write();
    return value;
}

}  // namespace

bool SettingSwitches::Sound(bool wasOn) {
    SaveData::useSound = !wasOn;
    if (wasOn) AudioController::Instance()->SoundAllStop();
    return Done(!wasOn);
}

bool SettingSwitches::Music(bool wasOn, bool forceResume) {
    SaveData::useBGM = !wasOn;
    if (wasOn)
        AudioController::Instance()->BGMPause();
    else
        AudioController::Instance()->BGMResume(forceResume);
    return Done(!wasOn);
}

bool SettingSwitches::Vibrate(bool wasOn) {
    SaveData::useVibrate = !wasOn;
    return Done(!wasOn);
}

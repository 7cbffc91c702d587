/*
 * Takes the form's hit sound from the base's shared hero rule.
 */
#include "towers/kinds/TowerHSAuto1.h"

AudioName TowerHSAuto1::HitAudioOf(const std::string& id) const {
    return SharedHitAudio(id);
}

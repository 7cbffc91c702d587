#include "towers/kinds/TowerHSAuto1.h"

#include "foundation/records/HeroClass.h"
#include "units/hero/Hero.h"

AudioName TowerHSAuto1::HitAudioOf(const std::string& id) const {
    switch (Hero::currHero) {
        case HeroClass::Hero5:
            return AudioName::HS5002_hit;
        case HeroClass::Girl:
            return AudioName::Null;
        default: {
            AudioName sound = AudioName::Null;
            TryParseAudioName(id + "_hit", sound);
            return sound;
        }
    }
}

/*
 * Casts the golden apple through two entries that share one launch: the paid cast goes through the
 * base class and reports the use, the free one goes straight to the launch. Init must run first,
 * since it loads the apple's template and builds the stun record that the launch needs. After the
 * launch, callbacks drive the rest: the tween's end restarts the spawner, and the apple's relay
 * passes its contacts to WhenTouch.
 */
#include "units/props/ItemSkill03.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "foundation/records/EnemyBuffInstance.h"
#include "foundation/records/EnemyConfig.h"
#include "towers/launchers/BulletTrigger.h"
#include "units/enemies/Enemy.h"
#include "units/enemies/EnemyManager.h"
#include "units/props/GoldApple.h"

ItemSkill03::Data ItemSkill03::Data::Read(const lf::JsonReader& r) {
    constexpr auto kNeed = lf::JsonReader::Need::Required;
    Data d;
    ItemSkillData::ReadInto(r, d);
    d.applePrefab = r.String("applePrefab", d.applePrefab, kNeed);
    d.goldAppleStartPosition = r.Vec3("goldAppleStartPosition", d.goldAppleStartPosition, kNeed);
    d.goldAppleEndPosition = r.Vec3("goldAppleEndPosition", d.goldAppleEndPosition, kNeed);
    return d;
}

void ItemSkill03::Init(Hero* hero, int index) {
    ItemSkill::Init(hero, index);
    bulletParent = FindBulletParent();
    // Without the asset record applePrefab stays empty, and an empty applePrefab is what makes
    // both casts refuse later.
    if (const Data* data = AssetAs<Data>()) applePrefab = LoadPropTemplate(data->applePrefab);
    // The prop is made for this battle, so its stun starts without units.
    buff = std::make_shared<EnemyBuffInstance>();
    buff->buffType = EnemyBuffType::Dazed;
    buff->dazedKind = 0;
    buff->buffDuration = value3();
}

bool ItemSkill03::CastSkill(lf::Vector3 upPosition) {
    // An apple that cannot fly spends nothing.
    if (!applePrefab) return Refuse();
    if (!ItemSkill::CastSkill(upPosition)) return Refuse();
    if (!Launch()) return false;
    ReportUse();
    return true;
}

bool ItemSkill03::FreeCastSkill() {
    if (!applePrefab) return Refuse();
    return Launch();
}

bool ItemSkill03::Launch() {
    const Data* data = AssetAs<Data>();
    if (!data) return false;
    // The apple, made once.
    if (!bombNow) {
        bombNow = MakeNamed(applePrefab.Get(), bulletParent.Get(), data->goldAppleStartPosition);
        if (!bombNow) return false;
        trigger = bombNow->GetComponent<BulletTrigger>();
        if (trigger) trigger->action = HitAction(this, &ItemSkill03::WhenTouch);
        ga = bombNow->GetComponent<GoldApple>();
        if (ga) ga->Init(lf::AssetStore::LoadTemplate("ABPrefab/Effect/Common", kBurst));
    }
    // Its flight at constant speed; the spawner's clock goes on when it ends.
    flight.Kill(false);
    bombNow->GetTransform().SetPosition(data->goldAppleStartPosition);
    bombNow->SetActive(true);
    flight = lf::Tweens::Move(&bombNow->GetTransform(), data->goldAppleEndPosition, value2());
    // The callback captures nothing and looks the spawner up when it fires, so it holds no pointer
    // that may be stale by then.
    flight.SetEase(lf::Ease::Linear).OnComplete([] {
        if (EnemyManager* spawner = EnemyManager::Instance()) spawner->pause = false;
    });
    // The spawner waits while the apple flies; every enemy on the board takes the stun.
    EnemyManager* spawner = EnemyManager::Instance();
    if (spawner) {
        spawner->pause = true;
        for (const lf::Ref<Enemy>& enemy : spawner->GetTotalEnemyTarget())
            if (enemy) enemy->TakeBuff(buff);
    }
    // The bursts along the apple's flight.
    if (ga) ga->CreateEffect(bulletParent.Get(), value2());
    return true;
}

void ItemSkill03::WhenTouch(IUnit* unit, int /*kind*/, bool /*isCrit*/, lf::Vector3 /*position*/) {
    // Barriers and units already dead leave here; the null test has to come first because the
    // other two dereference unit.
    if (!unit || unit->IsDead() || !unit->GetTransform().GetGameObject().CompareTag("Enemy")) return;
    const EnemyConfig* config = unit->GetEnemyConfig();
    // A missing config counts as an ordinary enemy and takes 99999, while a config with isBoss set
    // takes value1.
    unit->TakeDamage(config && config->isBoss ? value1() : kOrdinaryDamage, KillCredit(), false);
}

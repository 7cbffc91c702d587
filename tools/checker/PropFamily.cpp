/*
 * Loads the battle props into index.props and checks each one against the slot that its asset name
 * implies. Load files a prop under its name only if it was loaded, so Check never meets a null
 * entry and a missing prop is reported once. Check runs the shared tests on every prop, then finds
 * the concrete data type by a cast for the fields that only one prop has.
 */
#include "tools/checker/PropFamily.h"

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "units/props/ItemSkill01.h"
#include "units/props/ItemSkill02.h"
#include "units/props/ItemSkill03.h"

void PropFamily::Load(ContentIndex& index, ContentProblems& problems) {
    const char* bundle = ItemSkillData::kBundle;
    // The parameter is a pointer to the shared base, so one lambda serves all three data types.
    // The object keeps its real type behind it, and the casts in Check rely on that.
    auto load = [&](const char* name, std::shared_ptr<const ItemSkillData> asset) {
        if (asset)
            index.props[name] = std::move(asset);
        else
            problems.Add(std::string(bundle) + "/" + name, "", "the battle prop is missing");
        index.ClaimAsset(bundle, std::string(name) + ".json");
    };
    load("ItemSkill01", lf::AssetStore::Load<ItemSkill01::Data>(bundle, "ItemSkill01"));
    load("ItemSkill02", lf::AssetStore::Load<ItemSkill02::Data>(bundle, "ItemSkill02"));
    load("ItemSkill03", lf::AssetStore::Load<ItemSkill03::Data>(bundle, "ItemSkill03"));
}

void PropFamily::Check(const ContentIndex& index, ContentProblems& problems) const {
    for (const auto& [name, prop] : index.props) {
        const std::string asset = std::string(ItemSkillData::kBundle) + "/" + name;
        // The last character of the name drives the expected values: "ItemSkill02" gives '2',
        // hence the PropType of value 2 and the icon id "I02". This holds only while names end in
        // a single digit from 1 to 9.
        const char digit = name.back();
        const PropType slot = static_cast<PropType>(digit - '0');
        if (prop->type != slot)
            problems.Add(asset, "type", "is not the prop's own PropType " + std::string(1, digit));
        if (prop->Id != std::string("I0") + digit)
            problems.Add(asset, "Id", "is not the prop's icon id I0" + std::string(1, digit));
        // Pairs each field's name with a pointer to its string, so both keys share one test and
        // the problem still names the right field.
        for (const auto& [field, key] :
             {std::pair<const char*, const std::string*>{"Name", &prop->Name}, {"Descr", &prop->Descr}})
            if (!index.HasTextKey(*key)) problems.Add(asset, field, "text key \"" + *key + "\" has no text");
        if (!(prop->coolDown > 0)) problems.Add(asset, "coolDown", "is not above 0");
        if (!(prop->value1 > 0)) problems.Add(asset, "value1", "is not above 0");
        // The cast gives null for a prop of another type, which skips the block. The value2 and
        // value3 of this type are tested here because they mean something else in the next one.
        if (const auto* bomb = dynamic_cast<const ItemSkill02::Data*>(prop.get())) {
            if (!(bomb->value2 > 0)) problems.Add(asset, "value2", "the barrier damage is not above 0");
            if (!(bomb->value3 > 0)) problems.Add(asset, "value3", "the blast radius is not above 0");
            if (!index.HasTemplate(bomb->bombPrefab))
                problems.Add(asset, "bombPrefab", "template \"" + bomb->bombPrefab + "\" does not exist");
        }
        if (const auto* apple = dynamic_cast<const ItemSkill03::Data*>(prop.get())) {
            if (!(apple->value2 > 0)) problems.Add(asset, "value2", "the flight time is not above 0");
            if (!(apple->value3 > 0)) problems.Add(asset, "value3", "the stun time is not above 0");
            if (!index.HasTemplate(apple->applePrefab))
                problems.Add(asset, "applePrefab", "template \"" + apple->applePrefab + "\" does not exist");
        }
    }
}

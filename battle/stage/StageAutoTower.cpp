/*
 * Turns a stage's auto-build JSON into three pairs of seat and tower lists and answers which tower
 * is planned for a seat. Read only fills the lists, without comparing their lengths; that is left
 * to CheckError, which works on the raw lists. Lookups go through Map, which pairs a group's lists
 * once, so later changes to those lists don't reach a map already built.
 */
#include "battle/stage/StageAutoTower.h"

#include <algorithm>

#include "engine/json/JsonReader.h"

namespace {
constexpr auto kNeed = lf::JsonReader::Need::Required;

// A list of cells, each [x, y, z] of whole numbers; a bad cell is logged and kept as (0, 0, 0).
std::vector<lf::Vector3Int> ReadCells(const lf::JsonReader& r, const std::string& key) {
    std::vector<lf::Vector3Int> cells;
    if (!r.Has(key)) {
        r.Problem("missing field '" + key + "'");
        return cells;
    }
    const lf::Json& list = (*r.Node())[key];
    if (!list.is_array()) {
        r.Problem("'" + key + "' is not a list");
        return cells;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const lf::Json& c = list[i];
        lf::Vector3Int cell;
        bool ok = c.is_array() && c.size() == 3;
        // Stops at the first failure, so no element is indexed unless the cell is an array of
        // three.
        for (std::size_t k = 0; ok && k < 3; ++k)
            ok = c[k].is_number_integer();
        if (ok)
            cell = {c[0].get<int>(), c[1].get<int>(), c[2].get<int>()};
        else
            r.Problem(key + "[" + std::to_string(i) + "] is not a cell of three whole numbers");
        // Pushed even when bad, so later cells keep their index and still pair with their own
        // towers.
        cells.push_back(cell);
    }
    return cells;
}
}  // namespace

StageAutoTower StageAutoTower::Read(const lf::JsonReader& r) {
    StageAutoTower p;
    p.pos_1 = ReadCells(r, "pos_1");
    p.pos_2 = ReadCells(r, "pos_2");
    p.pos_3 = ReadCells(r, "pos_3");
    p.tower_1 = r.List<std::string>("tower_1", kNeed);
    p.tower_2 = r.List<std::string>("tower_2", kNeed);
    p.tower_3 = r.List<std::string>("tower_3", kNeed);
    p.init = r.Bool("init", p.init, kNeed);
    return p;
}

// The group indexes the arrays unchecked and must be 0, 1 or 2.
const StageAutoTower::SeatMap& StageAutoTower::Map(int group) const {
    if (!built_[group]) {
        const std::vector<lf::Vector3Int>* seats[3] = {&pos_1, &pos_2, &pos_3};
        const std::vector<std::string>* towers[3] = {&tower_1, &tower_2, &tower_3};
        // Five seats and four towers give four pairs; the fifth seat gets no entry.
        const std::size_t n = std::min(seats[group]->size(), towers[group]->size());
        for (std::size_t k = 0; k < n; ++k)
            posTowerDIct_[group].Set((*seats[group])[k], (*towers[group])[k]);
        // A separate flag, so an empty group also counts as built.
        built_[group] = true;
    }
    return posTowerDIct_[group];
}

std::string StageAutoTower::GetPosTower(lf::Vector3Int cell) const {
    // A seat listed in two groups gets the lower group's tower.
    for (int group = 0; group < 3; ++group)
        if (const std::string* id = Map(group).Find(cell)) return *id;
    return {};
}

bool StageAutoTower::CheckError() const {
    if (pos_1.size() != tower_1.size() || pos_2.size() != tower_2.size() || pos_3.size() != tower_3.size())
        return true;
    if (pos_1.size() <= 2 || pos_2.size() <= 2 || pos_3.size() <= 3) return true;
    // The smallest groups that get this far, 3 + 3 + 4 = 10 seats, still fail here.
    return pos_1.size() + pos_2.size() + pos_3.size() < 20;
}

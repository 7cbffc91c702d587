#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/render/Tilemap.h"

namespace lf::detail {
namespace {

using Kind = ColliderShape::Kind;

float Clampf(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

bool CircleCircle(Vector2 c1, float r1, Vector2 c2, float r2) {
    float rr = r1 + r2;
    return (c1 - c2).SqrMagnitude() <= rr * rr;
}

bool CircleBox(Vector2 c, float r, Vector2 bmin, Vector2 bmax) {
    Vector2 closest{Clampf(c.x, bmin.x, bmax.x), Clampf(c.y, bmin.y, bmax.y)};
    return (c - closest).SqrMagnitude() <= r * r;
}

bool BoxBox(Vector2 amin, Vector2 amax, Vector2 bmin, Vector2 bmax) {
    return amin.x <= bmax.x && bmin.x <= amax.x && amin.y <= bmax.y && bmin.y <= amax.y;
}

bool SimpleOverlap(const ColliderShape& a, const ColliderShape& b) {
    if (a.kind == Kind::Circle && b.kind == Kind::Circle)
        return CircleCircle(a.center, a.radius, b.center, b.radius);
    if (a.kind == Kind::Circle) return CircleBox(a.center, a.radius, b.Min(), b.Max());
    if (b.kind == Kind::Circle) return CircleBox(b.center, b.radius, a.Min(), a.Max());
    return BoxBox(a.Min(), a.Max(), b.Min(), b.Max());
}

// The first contact of a circle of radius `R` moving from `o` along the unit `d` (or standing, when `d`
// is zero) with a circle (c, r).
bool CastCircle(Vector2 o, Vector2 d, float maxT, float R, Vector2 c, float r, float& t, Vector2& normal) {
    float rr = R + r;
    Vector2 m = o - c;
    float mm = m.SqrMagnitude();
    if (mm <= rr * rr) {
        t = 0;
        normal = d.SqrMagnitude() > 0 ? -d : (mm > 0 ? m.Normalized() : Vector2{0, 1});
        return true;
    }
    if (d.SqrMagnitude() == 0) return false;
    float b = Vector2::Dot(m, d);
    if (b > 0) return false;
    float disc = b * b - (mm - rr * rr);
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    if (t > maxT) return false;
    if (t < 0) t = 0;
    normal = (o + d * t - c).Normalized();
    return true;
}

bool CastBox(Vector2 o, Vector2 d, float maxT, float R, Vector2 bmin, Vector2 bmax, float& t,
             Vector2& normal) {
    Vector2 closest{Clampf(o.x, bmin.x, bmax.x), Clampf(o.y, bmin.y, bmax.y)};
    if ((o - closest).SqrMagnitude() <= R * R) {
        t = 0;
        normal = d.SqrMagnitude() > 0 ? -d : Vector2{0, 1};
        return true;
    }
    if (d.SqrMagnitude() == 0) return false;
    Vector2 emin = bmin - Vector2{R, R}, emax = bmax + Vector2{R, R};
    float tEnter = 0, tExit = maxT;
    int axis = -1;
    float o2[2] = {o.x, o.y}, d2[2] = {d.x, d.y}, lo[2] = {emin.x, emin.y}, hi[2] = {emax.x, emax.y};
    for (int k = 0; k < 2; ++k) {
        if (d2[k] == 0) {
            if (o2[k] < lo[k] || o2[k] > hi[k]) return false;
            continue;
        }
        float t1 = (lo[k] - o2[k]) / d2[k], t2 = (hi[k] - o2[k]) / d2[k];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            axis = k;
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    if (axis < 0) return false;  // the origin is inside the expanded box but outside the rounded one
    Vector2 p = o + d * tEnter;
    if (R > 0 && (p.x < bmin.x || p.x > bmax.x) && (p.y < bmin.y || p.y > bmax.y)) {
        Vector2 corner{p.x < bmin.x ? bmin.x : bmax.x, p.y < bmin.y ? bmin.y : bmax.y};
        return CastCircle(o, d, maxT, R, corner, 0, t, normal);
    }
    t = tEnter;
    normal = axis == 0 ? Vector2{d.x > 0 ? -1.0f : 1.0f, 0} : Vector2{0, d.y > 0 ? -1.0f : 1.0f};
    return true;
}

// Visits the set tiles of a tile map whose cells meet the world box [min, max] as world boxes.
template <class Fn>
bool ForTilesIn(const Tilemap& map, Vector2 min, Vector2 max, Fn&& fn) {
    Vector3Int lo, hi;
    if (!map.UsedBounds(lo, hi)) return false;
    Vector3Int a = map.WorldToCell({min.x, min.y, 0}), b = map.WorldToCell({max.x, max.y, 0});
    int x0 = std::max(std::min(a.x, b.x), lo.x), x1 = std::min(std::max(a.x, b.x), hi.x);
    int y0 = std::max(std::min(a.y, b.y), lo.y), y1 = std::min(std::max(a.y, b.y), hi.y);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!map.HasTile({x, y, 0})) continue;
            Vector3 c0 = map.CellToWorld({x, y, 0}), c1 = map.CellToWorld({x + 1, y + 1, 0});
            Vector2 tmin{std::min(c0.x, c1.x), std::min(c0.y, c1.y)},
                tmax{std::max(c0.x, c1.x), std::max(c0.y, c1.y)};
            if (fn(tmin, tmax)) return true;
        }
    return false;
}

// Watches a transform and all its ancestors: a later move of any of them moves
// Transform::WatchedChanges on, whether or not anyone has read the world placement since.
void WatchChain(Transform* t) {
    for (; t; t = t->Parent())
        t->WatchPlacement();
}

// The world position of a local point and the world scale (x, y) of a transform of which neither it nor
// any ancestor is turned, by Collider2D::WorldPlacement's arithmetic, so that both give equal shapes;
// false if one is turned (a zero angle of the other sign included: it merely takes the long way). Every
// transform on the way is watched, so that the step's reading needs no world matrix to stay current: a
// move of any of them is counted, a new parent included.
inline bool PlaceUnturned(Transform* t, Vector2 local, Vector2& world, Vector2& scale) {
    Vector2 p = local, s{1, 1};
    for (; t; t = t->Parent()) {
        if (std::bit_cast<uint32_t>(t->LocalEulerAngles().z) != 0) return false;
        t->WatchPlacement();
        const Vector3 lp = t->LocalPosition(), ls = t->LocalScale();
        p = {lp.x + ls.x * p.x, lp.y + ls.y * p.y};
        s = {s.x * ls.x, s.y * ls.y};
    }
    world = p;
    scale = s;
    return true;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::AddHook(FramePhase::FixedStep, [] { Get().Step(); });
        Engine::AddResetHandler([] { Get().Reset(); });
    }
    return world;
}

PhysicsWorld::PhysicsWorld() {
    std::fill(std::begin(masks_), std::end(masks_), 0xFFFFFFFFu);
    cells_.resize(32);
    SpanTables();
}

void PhysicsWorld::Reset() {
    for (Body& b : bodies_)
        if (b.collider) b.collider->body_ = -1;
    bodies_.clear();
    hot_.clear();
    free_.clear();
    dirty_.clear();
    testing_.clear();
    notices_.clear();
    ++noticeRound_;
    for (auto& layer : cells_)
        layer.clear();
    for (auto& members : members_)
        members.clear();
    for (LooseGrid& grid : loose_)
        grid = LooseGrid{};
    unfiled_ = 0;
    std::fill(std::begin(masks_), std::end(masks_), 0xFFFFFFFFu);
    std::fill(std::begin(layerCounts_), std::end(layerCounts_), 0);
    std::fill(std::begin(lastChange_), std::end(lastChange_), 0);
    stepStamp_ = 0;
    present_ = 0;
    area_ = {-20, -20, 40, 40};
    cellSize_ = 1;
    inverseCell_ = 1;
    nx_ = ny_ = 40;
    SpanTables();
    liveBodies_ = 0;
    contactCount_ = 0;
    stepping_ = false;
    queriesHitTriggers = true;
    layerChangesSeen_ = ~uint64_t{0};
    watchedChangesSeen_ = ~uint64_t{0};
    tiled_.clear();
}

// ---- layers and grid ----

void PhysicsWorld::SetIgnore(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Debug::LogError("Physics2D.IgnoreLayerCollision: layer out of range");
        return;
    }
    if (ignore) {
        masks_[a] &= ~(1u << b);
        masks_[b] &= ~(1u << a);
    } else {
        masks_[a] |= 1u << b;
        masks_[b] |= 1u << a;
    }
    LayerChanged(a);
    LayerChanged(b);
    // Pairs that were overlapping on now-ignored layers end at the next step.
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (bodies_[i].collider && (bodies_[i].layer == a || bodies_[i].layer == b))
            MarkDirty(static_cast<int>(i));
}

bool PhysicsWorld::Ignored(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return !(masks_[a] & (1u << b));
}

uint32_t PhysicsWorld::Mask(int layer) const {
    return layer >= 0 && layer < 32 ? masks_[layer] : 0;
}

void PhysicsWorld::SetMask(int layer, uint32_t mask) {
    if (layer < 0 || layer >= 32) return;
    for (int other = 0; other < 32; ++other)
        SetIgnore(layer, other, !(mask & (1u << other)));
}

void PhysicsWorld::SetGrid(Rect area, float cellSize) {
    if (!(cellSize > 0) || !(area.width > 0) || !(area.height > 0)) {
        Debug::LogError("Physics2D.SetGrid: area and cell size must be positive");
        return;
    }
    area_ = area;
    cellSize_ = cellSize;
    inverseCell_ = 1 / cellSize;
    nx_ = std::max(1, static_cast<int>(std::ceil(area.width / cellSize)));
    ny_ = std::max(1, static_cast<int>(std::ceil(area.height / cellSize)));
    SpanTables();
    for (auto& layer : cells_)
        layer.clear();
    for (LooseGrid& grid : loose_)
        grid.builtAt = ~uint64_t{0};
    unfiled_ = ~0u;
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Body& b = bodies_[i];
        if (!b.collider) continue;
        b.gridLayer = -1;
        b.filedLayer = -1;
        b.margin = -1;
        Regrid(static_cast<int>(i));
    }
}

std::vector<PhysicsWorld::Cell>& PhysicsWorld::Cells(int layer) {
    auto& cells = cells_[layer];
    if (cells.empty()) cells.resize(static_cast<size_t>(nx_) * ny_);
    return cells;
}

// Clamped without branches (the moving bodies cross these tests every step): max(0, v) also turns NaN
// into 0, and any v from the last column's left edge on truncates to the last column.
int PhysicsWorld::CellX(float x) const {
    float v = std::max(0.0f, (x - area_.x) * inverseCell_);
    return static_cast<int>(std::min(v, static_cast<float>(nx_ - 1)));
}

int PhysicsWorld::CellY(float y) const {
    float v = std::max(0.0f, (y - area_.y) * inverseCell_);
    return static_cast<int>(std::min(v, static_cast<float>(ny_ - 1)));
}

// The group a body whose first cell is (fx, fy) belongs to in cell (cx, cy) (see Cell).
int PhysicsWorld::Cell::Group(int fx, int fy, int cx, int cy) {
    bool column = fx == cx, row = fy == cy;
    return column ? (row ? 1 : 0) : (row ? 2 : 3);
}

void PhysicsWorld::Cell::Insert(int index, int group) {
    // Each later group hands its first entry to its end, which opens a slot at the end of `group`.
    bodies.push_back(index);
    size_t hole = bodies.size() - 1;
    for (int k = 2; k >= group; --k) {
        bodies[hole] = bodies[start[k]];
        hole = start[k]++;
    }
    bodies[hole] = index;
}

void PhysicsWorld::Cell::Erase(int index) {
    auto it = std::find(bodies.begin(), bodies.end(), index);
    if (it == bodies.end()) return;
    size_t hole = static_cast<size_t>(it - bodies.begin());
    int group = 0;
    while (group < 3 && hole >= start[group])
        ++group;
    // The reverse of Insert: each group from this one on fills the gap with its last entry.
    for (int k = group; k < 3; ++k) {
        bodies[hole] = bodies[start[k] - 1];
        hole = --start[k];
    }
    bodies[hole] = bodies.back();
    bodies.pop_back();
}

void PhysicsWorld::Unbucket(int index) {
    Body& b = bodies_[index];
    if (b.filedLayer < 0) return;
    auto& cells = cells_[b.filedLayer];
    for (int cy = b.fy0; cy <= b.fy1; ++cy)
        for (int cx = b.fx0; cx <= b.fx1; ++cx)
            cells[static_cast<size_t>(cy) * nx_ + cx].Erase(index);
    b.filedLayer = -1;
}

void PhysicsWorld::Join(int index, int layer) {
    bodies_[index].member = static_cast<int>(members_[layer].size());
    members_[layer].push_back(index);
    unfiled_ |= 1u << layer;
}

void PhysicsWorld::Leave(int index) {
    Body& b = bodies_[index];
    if (b.member < 0) return;
    std::vector<int>& members = members_[b.layer];
    const int last = members.back();
    members[b.member] = last;
    bodies_[last].member = b.member;
    members.pop_back();
    b.member = -1;
}

void PhysicsWorld::Regrid(int index) {
    Body& b = bodies_[index];
    const Hot& h = hot_[index];  // center and extent: Min() and Max() without the kind test
    // A centre well inside the box that keeps every edge in its cells keeps the cells: four comparisons
    // (bitwise, one branch) instead of computing four cells; near a border, for another extent, or for
    // NaN, the cells are computed.
    const Stay& st = b.stay;
    if (b.gridLayer == b.layer && h.extent == b.stayExtent &&
        (h.center.x > st.lo[0]) & (h.center.x < st.hi[0]) & (h.center.y > st.lo[1]) & (h.center.y < st.hi[1]))
        return;
    float x0 = h.center.x - h.extent.x, x1 = h.center.x + h.extent.x;
    float y0 = h.center.y - h.extent.y, y1 = h.center.y + h.extent.y;
    int cx0 = CellX(x0), cx1 = CellX(x1), cy0 = CellY(y0), cy1 = CellY(y1);
    if (b.gridLayer == b.layer && cx0 == b.cx0 && cx1 == b.cx1 && cy0 == b.cy0 && cy1 == b.cy1) {
        PlaceStay(index);
        return;
    }
    MoveCells(index, cx0, cy0, cx1, cy1);
}

void PhysicsWorld::PlaceStay(int index) {
    // Each edge keeps its cell while it stays inside the cell's span shrunk by the safety gap (see
    // SpanTables), turned here into a box for the centre at this extent (the rounding of that sum is far
    // below the gap).
    Body& b = bodies_[index];
    const Vector2 e = hot_[index].extent;
    b.stayExtent = e;
    b.stay.lo[0] = std::max(spanLoX_[b.cx0] + e.x, spanLoX_[b.cx1] - e.x);
    b.stay.hi[0] = std::min(spanHiX_[b.cx0] + e.x, spanHiX_[b.cx1] - e.x);
    b.stay.lo[1] = std::max(spanLoY_[b.cy0] + e.y, spanLoY_[b.cy1] - e.y);
    b.stay.hi[1] = std::min(spanHiY_[b.cy0] + e.y, spanHiY_[b.cy1] - e.y);
}

void PhysicsWorld::SpanTables() {
    // A cell's span shrunk by a safety gap far above the rounding of CellX, so that any edge strictly
    // inside it maps to that cell; the border cells reach out without end, as CellX clamps.
    stayGap_ = StayGap();
    const float inf = std::numeric_limits<float>::infinity();
    auto fill = [&](int n, float origin, std::vector<float>& lo, std::vector<float>& hi) {
        lo.resize(static_cast<size_t>(n));
        hi.resize(static_cast<size_t>(n));
        for (int c = 0; c < n; ++c) {
            lo[c] = c == 0 ? -inf : origin + static_cast<float>(c) * cellSize_ + stayGap_;
            hi[c] = c == n - 1 ? inf : origin + static_cast<float>(c + 1) * cellSize_ - stayGap_;
        }
    };
    fill(nx_, area_.x, spanLoX_, spanHiX_);
    fill(ny_, area_.y, spanLoY_, spanHiY_);
}

void PhysicsWorld::MoveCells(int index, int cx0, int cy0, int cx1, int cy1) {
    // The cell lists follow when they are next read (FileLayer).
    Body& b = bodies_[index];
    b.margin = -1;  // the margin holds in the cells it was taken in
    b.gridLayer = static_cast<int16_t>(b.layer);
    b.cx0 = cx0;
    b.cx1 = cx1;
    b.cy0 = cy0;
    b.cy1 = cy1;
    PlaceStay(index);
    unfiled_ |= 1u << b.layer;
}

void PhysicsWorld::FileCells(int index) {
    Body& b = bodies_[index];
    auto& cells = Cells(b.layer);
    auto inside = [](int x, int y, int x0, int y0, int x1, int y1) {
        return x >= x0 && x <= x1 && y >= y0 && y <= y1;
    };
    if (b.filedLayer == b.layer && b.fx0 == b.cx0 && b.fy0 == b.cy0) {
        // Only the far edges crossed a cell border: the body keeps its first cell, so its groups in the
        // cells it keeps stay right, and only the cells it left and those it entered change.
        for (int cy = b.fy0; cy <= b.fy1; ++cy)
            for (int cx = b.fx0; cx <= b.fx1; ++cx)
                if (!inside(cx, cy, b.cx0, b.cy0, b.cx1, b.cy1))
                    cells[static_cast<size_t>(cy) * nx_ + cx].Erase(index);
        for (int cy = b.cy0; cy <= b.cy1; ++cy)
            for (int cx = b.cx0; cx <= b.cx1; ++cx)
                if (!inside(cx, cy, b.fx0, b.fy0, b.fx1, b.fy1))
                    cells[static_cast<size_t>(cy) * nx_ + cx].Insert(index,
                                                                     Cell::Group(b.cx0, b.cy0, cx, cy));
    } else {
        Unbucket(index);
        for (int cy = b.cy0; cy <= b.cy1; ++cy)
            for (int cx = b.cx0; cx <= b.cx1; ++cx)
                cells[static_cast<size_t>(cy) * nx_ + cx].Insert(index, Cell::Group(b.cx0, b.cy0, cx, cy));
    }
    b.filedLayer = b.layer;
    b.fx0 = b.cx0;
    b.fy0 = b.cy0;
    b.fx1 = b.cx1;
    b.fy1 = b.cy1;
}

// Brings a layer's cell lists up to date with its bodies' cells, before a search or query reads them.
void PhysicsWorld::FileLayer(int layer) {
    if (!(unfiled_ & (1u << layer))) return;
    unfiled_ &= ~(1u << layer);
    for (int m : members_[layer]) {
        const Body& b = bodies_[m];
        if (b.gridLayer != b.layer) continue;  // its cells are not known yet
        if (b.filedLayer != b.layer || b.fx0 != b.cx0 || b.fy0 != b.cy0 || b.fx1 != b.cx1 || b.fy1 != b.cy1)
            FileCells(m);
    }
}

const PhysicsWorld::LooseGrid& PhysicsWorld::BuildLoose(int layer) {
    LooseGrid& grid = loose_[layer];
    grid.builtAt = changes_[layer];
    // A counting sort of the members by bucket: count, sum (each bucket's count turning into where it
    // ends), then place from the last member back (each bucket's end moving down to where it starts, and
    // the entries of a bucket keeping the members' order).
    const std::vector<int>& members = members_[layer];
    const size_t cells = static_cast<size_t>(nx_) * ny_;
    const bool byRow = members.size() * 4 < cells;
    grid.columns = byRow ? 1 : nx_;
    const size_t buckets = byRow ? static_cast<size_t>(ny_) : cells;
    std::vector<uint32_t>& start = grid.start;
    start.assign(buckets + 1, 0);
    bucketOf_.resize(members.size());
    grid.large.clear();
    const Hot* hot = hot_.data();
    float reachX = 0, reachY = 0;
    const float half = 0.5f * cellSize_;
    for (size_t k = 0; k < members.size(); ++k) {
        const Hot& h = hot[members[k]];
        // Large: reaching further than half a cell (NaN extents too: no cell can hold them).
        if (!((h.extent.x <= half) & (h.extent.y <= half))) {
            bucketOf_[k] = UINT32_MAX;
            grid.large.push_back({h, members[k], 0});
            continue;
        }
        const int row = CellY(h.center.y);
        const uint32_t bucket = static_cast<uint32_t>(byRow ? row : row * nx_ + CellX(h.center.x));
        bucketOf_[k] = bucket;
        ++start[bucket];
        reachX = std::max(reachX, h.extent.x);
        reachY = std::max(reachY, h.extent.y);
    }
    grid.reach = {reachX, reachY};
    for (size_t c = 1; c < buckets; ++c)
        start[c] += start[c - 1];
    start[buckets] = start[buckets - 1];
    grid.entries.resize(start[buckets]);
    for (size_t k = members.size(); k-- > 0;) {
        if (bucketOf_[k] == UINT32_MAX) continue;
        const Hot& h = hot[members[k]];
        grid.entries[--start[bucketOf_[k]]] = {h, members[k], CellX(h.center.x)};
    }
    return grid;
}

// ---- bodies ----

void PhysicsWorld::MarkDirty(int index) {
    Body& b = bodies_[index];
    if (b.dirty) return;
    b.dirty = true;
    dirty_.push_back(index);
}

void PhysicsWorld::Add(Collider2D& collider) {
    if (collider.body_ >= 0) return;
    int index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<int>(bodies_.size());
        bodies_.emplace_back();
        hot_.emplace_back();
    }
    Body& b = bodies_[index];
    b = Body{};
    b.collider = &collider;
    b.object = &collider.GetGameObject();
    b.transform = &collider.GetTransform();
    WatchChain(b.transform);
    b.colliderId = collider.GetInstanceID();
    ReadLocal(b);
    b.shape = collider.ComputeShape();
    if (const Tilemap* map = collider.GetTilemap()) b.tilemapVersion = map->Version();
    if (b.shape.kind == Kind::Tilemap) tiled_.push_back(index);
    b.layer = std::clamp(b.object->Layer(), 0, 31);
    collider.body_ = index;
    hot_[index] = Hot{};
    hot_[index].center = b.shape.center;
    UpdateHot(index);
    Join(index, b.layer);
    if (layerCounts_[b.layer]++ == 0) present_ |= 1u << b.layer;
    LayerChanged(b.layer);
    ++liveBodies_;
    Regrid(index);
    MarkDirty(index);
}

void PhysicsWorld::RemoveSilently(Collider2D& collider) {
    int index = collider.body_;
    if (index < 0 || index >= static_cast<int>(bodies_.size()) || bodies_[index].collider != &collider) {
        collider.body_ = -1;
        return;
    }
    Unbucket(index);
    Leave(index);
    Body& b = bodies_[index];
    if (b.shape.kind == Kind::Tilemap) std::erase(tiled_, index);
    std::vector<Contact> contacts = std::move(b.contacts);
    for (const Contact& c : contacts) {
        EraseContact(c.other, index);
        --contactCount_;
    }
    if (--layerCounts_[b.layer] == 0) present_ &= ~(1u << b.layer);
    LayerChanged(b.layer);
    --liveBodies_;
    // Its enters are void now. Only its own span of notices can name it: a body that held the slot
    // before left with its enters made void, and its exits are not changed here.
    const auto [first, last] = NoticeSpan(index);
    b = Body{};
    free_.push_back(index);
    collider.body_ = -1;
    for (int k = first; k <= last; ++k)
        if (Notice& n = notices_[k]; n.a == index || n.b == index) n.done = n.done || n.enter;
}

std::pair<int, int> PhysicsWorld::NoticeSpan(int index) const {
    const Body& b = bodies_[index];
    if (b.noticeRound != noticeRound_) return {0, -1};
    return {b.firstNotice, b.lastNotice};
}

void PhysicsWorld::Remove(Collider2D& collider) {
    int index = collider.body_;
    if (index < 0 || index >= static_cast<int>(bodies_.size()) || bodies_[index].collider != &collider) {
        collider.body_ = -1;
        return;
    }
    // Exits found by the step but not yet delivered go out now, while the collider can be read.
    const int id = collider.GetInstanceID();
    const auto [first, last] = NoticeSpan(index);
    for (int n = first; n <= last; ++n) {
        const Notice x = notices_[n];
        if (x.done || x.enter) continue;
        if (!(x.a == index && x.idA == id) && !(x.b == index && x.idB == id)) continue;
        notices_[n].done = true;
        Collider2D* a = Registered(x.a, x.idA);
        Collider2D* b = Registered(x.b, x.idB);
        if (a && b) Dispatch(a, b, false);
    }
    if (collider.body_ != index) return;  // a listener removed it already
    std::vector<Contact> pairs = bodies_[index].contacts;
    std::sort(pairs.begin(), pairs.end(),
              [](const Contact& x, const Contact& y) { return x.begun < y.begun; });
    std::vector<Ref<Collider2D>> owed;
    for (const Contact& c : pairs)
        if (c.announced) owed.emplace_back(bodies_[c.other].collider);
    RemoveSilently(collider);
    Ref<Collider2D> self(&collider);
    for (const Ref<Collider2D>& other : owed)
        if (self && other) Dispatch(self.Get(), other.Get(), false);
}

void PhysicsWorld::Refresh(Collider2D& collider) {
    int index = collider.body_;
    if (index < 0 || index >= static_cast<int>(bodies_.size()) || bodies_[index].collider != &collider)
        return;
    Body& b = bodies_[index];
    bool trigger = b.trigger;
    ReadLocal(b);
    b.quick = false;  // the offset or size may have changed: read the whole shape again
    if (b.trigger != trigger) {
        // RefreshBody compares shapes only: a new trigger flag must be tested again all the same.
        b.margin = -1;
        LayerChanged(b.layer);
        UpdateHot(index);
        MarkDirty(index);
    }
    RefreshBody(index);
}

void PhysicsWorld::ReadLocal(Body& b) {
    b.offset = b.collider->Offset();
    b.extent = b.collider->LocalExtent();
    b.trigger = b.collider->IsTrigger();
}

// The usual step of a board object: nothing turned on its transform or above, the scale it had, so only
// its centre can have moved (offset and size changes come through Refresh, which clears `quick`).
// Compared bit for bit: a zero of the other sign or a NaN merely takes the long way. False when the long
// way (RefreshShape) is needed; a move adds its layer to `moved`, for the caller to date.
inline bool PhysicsWorld::QuickRefresh(Body& b, int index, uint32_t& moved) {
    if (!b.quick || (readLayers_ && b.object->Layer() != b.layer)) return false;
    Vector2 center, scale;
    if (!PlaceUnturned(b.transform, b.offset, center, scale) ||
        std::bit_cast<uint64_t>(scale) != std::bit_cast<uint64_t>(b.scale))
        return false;
    Hot& h = hot_[index];
    if (std::bit_cast<uint64_t>(center) == std::bit_cast<uint64_t>(h.center)) return true;
    h.center = center;
    moved |= 1u << b.layer;
    const Stay& st = b.stay;
    if (!((center.x > st.lo[0]) & (center.x < st.hi[0]) & (center.y > st.lo[1]) & (center.y < st.hi[1]) &
          (b.gridLayer == b.layer)))
        Regrid(index);
    if (!b.dirty) {
        b.dirty = true;
        dirty_.push_back(index);
    }
    return true;
}

// A body under a parent, turned or a tile map, whose transform has not moved since its shape was read,
// whose layer and tiles are the same: its shape is too (offset and size changes come through Refresh).
inline bool PhysicsWorld::Unmoved(const Body& b) const {
    if (!b.placementKnown || b.transform->PlacementStamp() != b.placementStamp) return false;
    if (readLayers_ && std::clamp(b.object->Layer(), 0, 31) != b.layer) return false;
    if (b.shape.kind != Kind::Tilemap) return true;
    const Tilemap* map = b.collider->GetTilemap();
    return (map ? map->Version() : 0) == b.tilemapVersion;
}

void PhysicsWorld::RefreshBody(int index) {
    Body& b = bodies_[index];
    if (!b.collider) return;
    uint32_t moved = 0;
    if (!QuickRefresh(b, index, moved)) RefreshShape(index);
    if (moved) LayerChanged(b.layer);
}

bool PhysicsWorld::RefreshShape(int index) {
    Body& b = bodies_[index];
    Collider2D* c = b.collider;
    const Transform& t = *b.transform;
    int layer = std::clamp(b.object->Layer(), 0, 31);
    ColliderShape shape;
    uint64_t version = 0;
    Vector2 scale;
    b.quick = b.shape.kind != Kind::Tilemap && PlaceUnturned(b.transform, b.offset, shape.center, scale);
    if (b.quick) {
        // The usual board object has nothing turned on its way up: its world placement is read here
        // directly instead of through the collider's virtual ComputeShape (every body passes here every
        // step). The arithmetic is the shapes' own, so both ways give equal shapes.
        b.scale = scale;
        shape.kind = b.shape.kind;
        if (shape.kind == Kind::Circle)
            shape.radius = b.extent.x * std::max(std::fabs(scale.x), std::fabs(scale.y));
        else
            shape.half = {b.extent.x * std::fabs(scale.x), b.extent.y * std::fabs(scale.y)};
        b.placementKnown = false;
    } else {
        shape = c->ComputeShape();
        if (shape.kind == Kind::Tilemap)
            if (const Tilemap* map = c->GetTilemap()) version = map->Version();
        b.placementStamp = t.PlacementStamp();
        b.placementKnown = true;
    }
    if (shape == ShapeAt(index) && layer == b.layer && version == b.tilemapVersion) return false;
    if (layer != b.layer) {
        b.margin = -1;  // the margin was taken for the layers the old one meets
        Unbucket(index);
        Leave(index);
        Join(index, layer);
        b.gridLayer = -1;
        if (--layerCounts_[b.layer] == 0) present_ &= ~(1u << b.layer);
        if (layerCounts_[layer]++ == 0) present_ |= 1u << layer;
        for (const Contact& contact : b.contacts)
            if (Contact* back = FindContact(contact.other, index)) {
                back->layer = static_cast<uint8_t>(layer);
                bodies_[contact.other].contactLayers |= 1u << layer;
            }
    }
    LayerChanged(b.layer);
    LayerChanged(layer);
    b.shape = shape;
    b.layer = layer;
    b.tilemapVersion = version;
    Hot& h = hot_[index];
    h.center = shape.center;
    Vector2 extent = shape.kind == Kind::Circle ? Vector2{shape.radius, shape.radius} : shape.half;
    if (!(extent == h.extent)) b.margin = -1;  // gaps are measured between edges
    h.extent = extent;
    h.layer = static_cast<uint8_t>(layer);
    Regrid(index);
    MarkDirty(index);
    return true;
}

void PhysicsWorld::Sync() {
    // Layers are read only when some object's layer has changed since the last pass.
    const uint64_t changes = GameObject::LayerChanges();
    const uint64_t placements = Transform::WatchedChanges();
    if (changes == layerChangesSeen_ && placements == watchedChangesSeen_) {
        // No body's transform has moved and no layer changed since the last pass (as between the steps
        // of one frame, unless a notice moved one): only a tile map's tiles can have changed.
        for (int index : tiled_)
            if (!Unmoved(bodies_[index])) RefreshShape(index);
        return;
    }
    readLayers_ = changes != layerChangesSeen_;
    const size_t count = bodies_.size();
    uint32_t moved = 0;  // the layers of the bodies that moved, dated once each at the end
    for (size_t i = 0; i < count; ++i) {
        // The transforms lie apart on the heap: each is asked for a few bodies ahead of its read.
        if (i + 4 < count)
            if (const Transform* ahead = bodies_[i + 4].transform) ahead->PrefetchPlacement();
        Body& b = bodies_[i];
        if (b.collider && !QuickRefresh(b, static_cast<int>(i), moved) && !Unmoved(b))
            RefreshShape(static_cast<int>(i));
    }
    while (moved) {
        LayerChanged(std::countr_zero(moved));
        moved &= moved - 1;
    }
    layerChangesSeen_ = changes;
    watchedChangesSeen_ = placements;
    readLayers_ = true;
}

void PhysicsWorld::UpdateHot(int index) {
    const Body& b = bodies_[index];
    Hot& h = hot_[index];
    h.extent = b.shape.kind == Kind::Circle ? Vector2{b.shape.radius, b.shape.radius} : b.shape.half;
    h.kind = static_cast<uint8_t>(b.shape.kind);
    h.trigger = b.trigger;
    h.layer = static_cast<uint8_t>(b.layer);
    h.object = b.object->GetInstanceID();  // never changes, but cheap outside the step
}

// ---- overlap tests ----

bool PhysicsWorld::ShapeOverlapsBody(const ColliderShape& shape, int index) const {
    const ColliderShape own = ShapeAt(index);
    if (own.kind != Kind::Tilemap) return SimpleOverlap(shape, own);
    if (shape.kind == Kind::Tilemap) return false;
    const Tilemap* map = bodies_[index].collider->GetTilemap();
    if (!map || !BoxBox(shape.Min(), shape.Max(), own.Min(), own.Max())) return false;
    return ForTilesIn(*map, shape.Min(), shape.Max(), [&](Vector2 tmin, Vector2 tmax) {
        if (shape.kind == Kind::Circle) return CircleBox(shape.center, shape.radius, tmin, tmax);
        return BoxBox(shape.Min(), shape.Max(), tmin, tmax);
    });
}

bool PhysicsWorld::BodiesOverlap(int a, int b) const {
    if (bodies_[a].shape.kind == Kind::Tilemap) return ShapeOverlapsBody(ShapeAt(b), a);
    return ShapeOverlapsBody(ShapeAt(a), b);
}

PhysicsWorld::Contact* PhysicsWorld::FindContact(int a, int b) {
    // From the back: the step's new pairs, whose enters look them up, were appended last (a tower's list
    // holds every unit in its range).
    auto& list = bodies_[a].contacts;
    for (size_t k = list.size(); k-- > 0;)
        if (list[k].other == b) return &list[k];
    return nullptr;
}

void PhysicsWorld::EraseContact(int a, int b) {
    Body& body = bodies_[a];
    auto& list = body.contacts;
    for (size_t k = 0; k < list.size(); ++k)
        if (list[k].other == b) {
            list.erase(list.begin() + static_cast<long>(k));
            if (static_cast<int>(k) < body.coveredPairs) --body.coveredPairs;
            return;
        }
}

// Circles (extent: the radius twice) and boxes (extent: half sizes), as the hot records keep them.
inline bool PhysicsWorld::ShapesOverlap(Vector2 ca, Vector2 ea, uint8_t ka, Vector2 cb, Vector2 eb,
                                        uint8_t kb) {
    constexpr uint8_t circle = static_cast<uint8_t>(Kind::Circle);
    if (ka == circle && kb == circle) {
        Vector2 d = ca - cb;
        float rr = ea.x + eb.x;
        return d.x * d.x + d.y * d.y <= rr * rr;
    }
    if (ka == circle) return CircleBox(ca, ea.x, cb - eb, cb + eb);
    if (kb == circle) return CircleBox(cb, eb.x, ca - ea, ca + ea);
    return BoxBox(ca - ea, ca + ea, cb - eb, cb + eb);
}

inline bool PhysicsWorld::HotOverlap(const Hot& a, const Hot& b) {
    return ShapesOverlap(a.center, a.extent, a.kind, b.center, b.extent, b.kind);
}

// Tests one body against the bodies of one layer in the cells it covers, collecting the overlapping ones
// in scratch_ (their `hit` stamped with stamp_). kCircle: the body is a circle, so circle candidates take
// the short test; kStill: the layer did not change in this step, so the margin (the smallest gap to any
// candidate's edge, see TestPairs) is kept up to date. Specialised because this loop is the step's
// hottest: every entry of every cell passes through it.
template <bool kCircle, bool kStill>
void PhysicsWorld::SearchLayer(int index, const Hot& self, const std::vector<Cell>& cells, float& margin) {
    const Body& a = bodies_[index];
    Hot* hot = hot_.data();
    const uint32_t now = stepStamp_, stamp = stamp_;
    const bool tiled = self.kind == static_cast<uint8_t>(Kind::Tilemap);
    const int sx0 = a.cx0, sy0 = a.cy0;  // the search's first cell
    const float band = WatchBand();
    for (int cy = a.cy0; cy <= a.cy1; ++cy)
        for (int cx = a.cx0; cx <= a.cx1; ++cx) {
            const Cell& cell = cells[static_cast<size_t>(cy) * nx_ + cx];
            auto [from, to] = cell.Meeting(sx0, sy0, cx, cy);
            const int* entries = cell.bodies.data();
            for (size_t k = from; k < to; ++k) {
                const int j = entries[k];
                const Hot& other = hot[j];
                // One combined test (bitwise, so a single branch) for the entries that need no overlap
                // test: a body tested earlier in this step has settled its pair with this one already (and
                // this body itself is marked done); neither is a trigger.
                bool pass = (other.done == now) | !(self.trigger | other.trigger);
                if (pass) continue;
                bool overlap;
                if (kCircle && other.kind == static_cast<uint8_t>(Kind::Circle)) {
                    Vector2 d = self.center - other.center;
                    float rr = self.extent.x + other.extent.x;
                    float dd = d.x * d.x + d.y * d.y;
                    overlap = dd <= rr * rr;
                    // Only pairs whose gap may be below the margin so far need the square root (the
                    // margin never falls below the watch band: nearer edges are watched instead).
                    if (kStill) {
                        float hi = rr + margin, lo = rr - margin;
                        if (dd < hi * hi && (lo <= 0 || dd > lo * lo) && other.object != self.object) {
                            float gap = std::fabs(std::sqrt(dd) - rr);
                            if (gap < band)
                                watching_.push_back({j, other.center, rr * rr, other.layer, overlap});
                            else
                                margin = std::min(margin, gap);
                        }
                    }
                } else {
                    overlap = tiled || other.kind == static_cast<uint8_t>(Kind::Tilemap)
                                  ? BodiesOverlap(index, j)
                                  : HotOverlap(self, other);
                    if (kStill) margin = 0;
                }
                if (overlap && other.object != self.object) {
                    hot[j].hit = stamp;
                    scratch_.push_back(j);
                }
            }
        }
}

// Tests a body against a layer that changed in this step, by its loose grid (see LooseGrid).
void PhysicsWorld::SearchLoose(int index, const Hot& self, const LooseGrid& grid) {
    Hot* hot = hot_.data();
    const uint32_t now = stepStamp_, stamp = stamp_;
    const bool circle = self.kind == static_cast<uint8_t>(Kind::Circle);
    const bool tiled = self.kind == static_cast<uint8_t>(Kind::Tilemap);
    // The entries from `e` to `end` whose centres lie in the columns from cx0 to cx1.
    auto visit = [&](const Entry* e, const Entry* end, int cx0, int cx1) {
        for (; e != end; ++e) {
            if ((e->column < cx0) | (e->column > cx1)) continue;
            bool overlap;
            if (circle & (e->kind == static_cast<uint8_t>(Kind::Circle))) {
                Vector2 d = self.center - e->center;
                float rr = self.extent.x + e->extent.x;
                overlap = d.x * d.x + d.y * d.y <= rr * rr;
            } else {
                overlap =
                    tiled || e->kind == static_cast<uint8_t>(Kind::Tilemap)
                        ? BodiesOverlap(index, e->body)
                        : ShapesOverlap(self.center, self.extent, self.kind, e->center, e->extent, e->kind);
            }
            // Neither a trigger, or the same object: no pair. A body tested earlier in this step has
            // settled its pair with this one already.
            if (!overlap || !(self.trigger | e->trigger) || e->object == self.object ||
                hot[e->body].done == now)
                continue;
            hot[e->body].hit = stamp;
            scratch_.push_back(e->body);
        }
    };
    if (!grid.large.empty())
        visit(grid.large.data(), grid.large.data() + grid.large.size(), std::numeric_limits<int>::min(),
              std::numeric_limits<int>::max());
    // The cells holding the centres of the bodies that can reach this one. The entries reach less than
    // half a cell, so these are the body's own cells and at most one more on each side: the neighbour is
    // taken where the reach crosses into its span (or nearly: one cell too many costs a few tests, one too
    // few a pair).
    const Body& a = bodies_[index];
    const Vector2 lo = self.center - self.extent - grid.reach, hi = self.center + self.extent + grid.reach;
    const int cx0 = a.cx0 - (lo.x < spanLoX_[a.cx0]), cx1 = a.cx1 + (hi.x > spanHiX_[a.cx1]);
    const int cy0 = a.cy0 - (lo.y < spanLoY_[a.cy0]), cy1 = a.cy1 + (hi.y > spanHiY_[a.cy1]);
    // Row by row, the buckets holding those cells: the cells themselves, or the whole row.
    const int columns = grid.columns;
    const int first = columns == 1 ? 0 : cx0, span = columns == 1 ? 1 : cx1 - cx0 + 1;
    const Entry* entries = grid.entries.data();
    const uint32_t* bucket = grid.start.data() + static_cast<size_t>(cy0) * columns + first;
    for (int cy = cy0; cy <= cy1; ++cy, bucket += columns)
        visit(entries + bucket[0], entries + bucket[span], cx0, cx1);
}

// Tests again the watched bodies of the layers whose pairs the margin keeps: a new pair is put in
// scratch_ with its hit stamp, as a search would; an ended one goes to ended_.
void PhysicsWorld::Rewatch(int index, const Hot& self, uint32_t skip) {
    // While the margin holds, only this body's own tests change its pairs with the watched bodies (a
    // change to their layer ends the margin, and no body of such a layer is tested in the step), so each
    // entry knows where its body is and whether its pair stands.
    for (Watch& w : bodies_[index].watch) {
        if (!(skip & (1u << w.layer))) continue;
        Vector2 d = self.center - w.center;
        bool overlap = d.x * d.x + d.y * d.y <= w.touch;
        if (overlap == w.paired) continue;
        w.paired = overlap;
        if (overlap) {
            hot_[w.body].hit = stamp_;
            scratch_.push_back(w.body);
        } else {
            ended_.push_back(w.body);
        }
    }
}

void PhysicsWorld::TestPairs(int index) {
    Body& a = bodies_[index];
    a.dirty = false;
    if (!a.collider) return;
    const uint32_t stamp = ++stamp_;
    const uint32_t now = stepStamp_;
    Hot* hot = hot_.data();
    // Copied before the body is marked done: a load spanning a byte just stored stalls the pipeline.
    Hot self = hot[index];
    hot[index].done = self.done = now;
    const bool circle = self.kind == static_cast<uint8_t>(Kind::Circle);
    if (++testedInLayer_[a.layer] == layerCounts_[a.layer]) settled_ |= 1u << a.layer;
    scratch_.clear();
    // A circle that moved less than its margin since the last full search keeps its pairs with the
    // layers that have not changed since, but for the watched bodies of those layers.
    uint32_t skip = 0;
    // (A change of cells, size, trigger flag or layer drops the margin.)
    if (a.margin >= 0 && (self.center - a.anchor).SqrMagnitude() < a.margin * a.margin) {
        uint32_t candidates = a.marginLayers;
        while (candidates) {
            int layer = std::countr_zero(candidates);
            candidates &= candidates - 1;
            if (lastChange_[layer] <= a.marginStep) skip |= 1u << layer;
        }
    }
    ended_.clear();
    if (skip && !a.watch.empty()) Rewatch(index, self, skip);
    // Layers whose every body has been tested in this step have nothing left to say to this one.
    uint32_t layers = masks_[a.layer] & present_ & ~settled_ & ~skip;
    if (!skip && NothingToFind(a, layers)) {
        a.margin = -1;  // every partner, old or new, has been tested already
        return;
    }
    uint32_t quiet = 0;  // layers searched in full that did not change in this step
    float margin = std::numeric_limits<float>::infinity();
    watching_.clear();
    while (layers) {
        int layer = std::countr_zero(layers);
        layers &= layers - 1;
        if (lastChange_[layer] >= now) {
            SearchLoose(index, self, Loose(layer));  // changed in this step
            continue;
        }
        FileLayer(layer);
        const auto& cells = cells_[layer];
        if (cells.empty()) continue;
        if (!circle) {
            SearchLayer<false, false>(index, self, cells, margin);
        } else {
            quiet |= 1u << layer;
            SearchLayer<true, true>(index, self, cells, margin);
        }
    }
    if (circle && !skip) {
        a.margin = quiet ? margin : -1;
        if (quiet) {  // the rest is read only while the margin holds
            a.anchor = self.center;
            a.marginLayers = quiet;
            a.marginStep = now;
            a.watch.assign(watching_.begin(), watching_.end());
        }
        a.coveredLayers = 0;  // put again below, once the pairs are known
        a.coveredPairs = 0;
    } else if (circle) {
        a.marginLayers = skip;  // layers searched again are no longer covered by the margin
    } else {
        a.margin = -1;
    }
    // Ended pairs first, in the order they began, then new ones in the creation order of the others.
    // A partner found again has its hit stamp taken back here, so that what keeps it afterwards marks
    // exactly the new pairs (no pass over the partners before the search). Pairs with a skipped layer
    // stand, read from the contact alone; the list is compacted in place (partners' lists are other
    // vectors, so erasing from them leaves this one as it is).
    if ((a.contactLayers & ~skip) || !ended_.empty()) {
        // The covered pairs at the front stand while the margin covers their layers, unless a watched
        // one ended.
        const bool anyEnded = !ended_.empty();
        const size_t from = !anyEnded && !(a.coveredLayers & ~skip) ? static_cast<size_t>(a.coveredPairs) : 0;
        Contact* list = a.contacts.data();
        const size_t count = a.contacts.size();
        size_t kept = from;
        uint32_t layersLeft = 0;  // of the pairs kept on searched layers
        endedPairs_.clear();
        for (size_t k = from; k < count; ++k) {
            const Contact c = list[k];
            const uint32_t bit = 1u << c.layer;
            bool ends;
            if (skip & bit) {
                ends = anyEnded && std::find(ended_.begin(), ended_.end(), c.other) != ended_.end();
            } else {
                Hot& other = hot[c.other];
                if (other.hit == stamp) {
                    other.hit = stamp - 1;
                    ends = false;
                } else {
                    ends = other.done != now;
                }
                if (!ends) layersLeft |= bit;
            }
            if (!ends) {
                if (kept != k) list[kept] = c;  // until a pair ends, nothing moves
                ++kept;
                continue;
            }
            if (static_cast<int>(k) < a.coveredPairs) --a.coveredPairs;
            endedPairs_.push_back(c);
        }
        if (kept != count) a.contacts.resize(kept);
        a.contactLayers = (a.contactLayers & skip) | layersLeft;
        // Ended pairs in the order they began (the covered ones were put first).
        if (endedPairs_.size() > 1)
            std::sort(endedPairs_.begin(), endedPairs_.end(),
                      [](const Contact& x, const Contact& y) { return x.begun < y.begun; });
        for (const Contact& c : endedPairs_) {
            EraseContact(c.other, index);
            --contactCount_;
            if (c.announced) Announce(index, c.other, false);
        }
    }
    if (!scratch_.empty()) {
        // Keep the new pairs only; several are put in creation order, so that the order of their
        // notices does not hang on the order of the cells' entries.
        scratch_.erase(
            std::remove_if(scratch_.begin(), scratch_.end(), [&](int j) { return hot[j].hit != stamp; }),
            scratch_.end());
        if (scratch_.size() > 1)
            std::sort(scratch_.begin(), scratch_.end(),
                      [this](int x, int y) { return bodies_[x].colliderId < bodies_[y].colliderId; });
        for (int j : scratch_) {
            const uint32_t begun = ++pairsBegun_;
            a.contacts.push_back({j, begun, false, hot[j].layer});
            a.contactLayers |= 1u << hot[j].layer;
            bodies_[j].contacts.push_back({index, begun, false, self.layer});
            bodies_[j].contactLayers |= 1u << self.layer;
            ++contactCount_;
            Announce(index, j, true);
        }
    }
    if (circle && !skip && a.margin >= 0) {
        // A margin was just taken: its layers' pairs go first, both parts keeping their order (in place
        // but for the others, put aside in a list kept from step to step: no allocation).
        size_t front = 0;
        uncovered_.clear();
        for (const Contact& c : a.contacts) {
            if ((a.marginLayers >> c.layer) & 1)
                a.contacts[front++] = c;  // never ahead of the entry being read
            else
                uncovered_.push_back(c);
        }
        std::copy(uncovered_.begin(), uncovered_.end(), a.contacts.begin() + static_cast<long>(front));
        a.coveredLayers = a.marginLayers;
        a.coveredPairs = static_cast<int>(front);
    }
}

// ---- the step ----

void PhysicsWorld::Step() {
    if (stepping_) {
        Debug::LogError("Physics2D.Simulate called while a step is under way");
        return;
    }
    stepping_ = true;
    Sync();
    // Two lists swapped in turn, so that no step allocates (a listener may mark bodies for the next).
    std::vector<int>& dirty = testing_;
    dirty.clear();
    dirty.swap(dirty_);
    ++stepStamp_;
    settled_ = 0;
    std::fill(std::begin(testedInLayer_), std::end(testedInLayer_), 0);
    for (int index : dirty) {
        Body& b = bodies_[index];
        if (!b.dirty) continue;
        // Without a margin, and with every layer of its partners, old and new, tested already (the
        // usual projectile once the units have been), a body has nothing to find: it is only marked.
        if (b.margin < 0 && b.collider && NothingToFind(b, masks_[b.layer] & present_)) {
            b.dirty = false;
            hot_[index].done = stepStamp_;
            if (++testedInLayer_[b.layer] == layerCounts_[b.layer]) settled_ |= 1u << b.layer;
            continue;
        }
        TestPairs(index);
    }
    settled_ = 0;
    Deliver();
    stepping_ = false;
}

void PhysicsWorld::Announce(int index, int other, bool enter) {
    const int at = static_cast<int>(notices_.size());
    notices_.push_back({index, other, bodies_[index].colliderId, bodies_[other].colliderId, enter, false});
    for (Body* b : {&bodies_[index], &bodies_[other]}) {
        if (b->noticeRound != noticeRound_) {
            b->noticeRound = noticeRound_;
            b->firstNotice = at;
        }
        b->lastNotice = at;
    }
}

void PhysicsWorld::Deliver() {
    // Listeners may enable, disable and destroy colliders: never hold a body across a call. A collider
    // destroyed meanwhile is still readable until the frame ends, which is what its Alive() relies on.
    for (size_t n = 0; n < notices_.size(); ++n) {
        const Notice x = notices_[n];
        if (x.done) continue;
        notices_[n].done = true;
        Collider2D* a = Registered(x.a, x.idA);
        Collider2D* b = Registered(x.b, x.idB);
        if (!a || !b) continue;
        if (x.enter) {
            Contact* p = FindContact(x.a, x.b);
            Contact* q = FindContact(x.b, x.a);
            if (!p || !q || p->announced) continue;
            p->announced = q->announced = true;
        }
        Dispatch(a, b, x.enter);
    }
    notices_.clear();
    ++noticeRound_;
}

void PhysicsWorld::Dispatch(Collider2D* self, Collider2D* other, bool enter) {
    Notify(self, other, enter);
    if (self->Alive() && other->Alive()) Notify(other, self, enter);
}

void PhysicsWorld::Notify(Collider2D* self, Collider2D* other, bool enter) {
    if (!self->Alive() || !other->Alive()) return;
    GameObject& go = self->GetGameObject();
    if (go.IsDestroyPending()) return;
    // The listeners of the collider's object are kept on the collider until the object's components
    // change. They are copied out before the calls, which may change the bodies and the listeners.
    using Listener = Collider2D::Listener;
    if (!self->listenersRead_ || self->listenersVersion_ != go.ComponentsVersion()) {
        self->listeners_.clear();
        for (const auto& c : go.Components())
            if (auto* l = dynamic_cast<ITriggerListener*>(c.get())) self->listeners_.push_back({l, c.get()});
        self->listenersVersion_ = go.ComponentsVersion();
        self->listenersRead_ = true;
    }
    const size_t count = self->listeners_.size();
    Listener one{};
    std::vector<Listener> copied;
    const Listener* list = &one;
    if (count == 1) {
        one = self->listeners_[0];
    } else if (count > 1) {
        copied = self->listeners_;
        list = copied.data();
    }
    if (count == 0) return;  // the usual other side: a unit that only its ranges listen for
    // A listener may destroy the ones after it: with several, each is held by a handle first.
    std::vector<Ref<Component>> held;
    if (count > 1)
        for (size_t k = 0; k < count; ++k)
            held.emplace_back(list[k].component);
    for (size_t k = 0; k < count; ++k) {
        if (count > 1 ? !held[k] : !list[k].component->Alive()) continue;
        if (enter)
            list[k].listener->OnTriggerEnter2D(other);
        else
            list[k].listener->OnTriggerExit2D(other);
        if (!self->Alive() || !other->Alive() || go.IsDestroyPending()) return;
    }
}

// ---- queries ----

void PhysicsWorld::Gather(Vector2 min, Vector2 max, uint32_t mask, std::vector<int>& out) {
    out.clear();
    int cx0 = CellX(min.x), cx1 = CellX(max.x), cy0 = CellY(min.y), cy1 = CellY(max.y);
    uint32_t layers = mask & present_;
    while (layers) {
        int layer = std::countr_zero(layers);
        layers &= layers - 1;
        FileLayer(layer);
        const auto& cells = cells_[layer];
        if (cells.empty()) continue;
        for (int cy = cy0; cy <= cy1; ++cy)
            for (int cx = cx0; cx <= cx1; ++cx) {
                // Each body once: in the first cell it shares with the query box.
                const Cell& cell = cells[static_cast<size_t>(cy) * nx_ + cx];
                auto [from, to] = cell.Meeting(cx0, cy0, cx, cy);
                for (size_t k = from; k < to; ++k) {
                    int j = cell.bodies[k];
                    if (!queriesHitTriggers && bodies_[j].trigger) continue;
                    out.push_back(j);
                }
            }
    }
}

std::vector<RaycastHit2D> PhysicsWorld::Cast(Vector2 origin, float radius, Vector2 direction, float distance,
                                             uint32_t mask, bool all) {
    std::vector<RaycastHit2D> hits;
    if (!(radius >= 0) || std::isnan(distance) || std::isnan(origin.x) || std::isnan(origin.y)) return hits;
    Sync();
    Vector2 d = direction.Normalized();
    float maxT = d.SqrMagnitude() > 0 ? std::max(0.0f, distance) : 0;
    Vector2 end = origin + d * (std::isinf(maxT) ? 1e9f : maxT);
    Vector2 mn{std::min(origin.x, end.x) - radius, std::min(origin.y, end.y) - radius};
    Vector2 mx{std::max(origin.x, end.x) + radius, std::max(origin.y, end.y) + radius};
    std::vector<int> candidates;
    Gather(mn, mx, mask, candidates);
    for (int j : candidates) {
        const Body& b = bodies_[j];
        float t = 0;
        Vector2 normal;
        bool hit = false;
        const ColliderShape shape = ShapeAt(j);
        if (shape.kind == Kind::Circle) {
            hit = CastCircle(origin, d, maxT, radius, shape.center, shape.radius, t, normal);
        } else if (shape.kind == Kind::Box) {
            hit = CastBox(origin, d, maxT, radius, shape.Min(), shape.Max(), t, normal);
        } else if (const Tilemap* map = b.collider->GetTilemap()) {
            float best = maxT;
            ForTilesIn(*map, mn, mx, [&](Vector2 tmin, Vector2 tmax) {
                float tt;
                Vector2 nn;
                if (CastBox(origin, d, best, radius, tmin, tmax, tt, nn) && (!hit || tt < t)) {
                    hit = true;
                    t = tt;
                    normal = nn;
                    best = tt;
                }
                return false;
            });
        }
        if (!hit) continue;
        RaycastHit2D h;
        h.collider = b.collider;
        h.transform = &b.collider->GetTransform();
        h.centroid = origin + d * t;
        h.point = h.centroid - normal * radius;
        h.normal = normal;
        h.distance = t;
        h.fraction = std::isinf(maxT) || maxT <= 0 ? 0 : t / maxT;
        hits.push_back(h);
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.collider->GetInstanceID() < y.collider->GetInstanceID();
    });
    if (!all && hits.size() > 1) hits.erase(hits.begin() + 1, hits.end());
    return hits;
}

void PhysicsWorld::Overlap(const ColliderShape& shape, uint32_t mask, std::vector<Collider2D*>& out,
                           bool firstOnly) {
    out.clear();
    if (std::isnan(shape.center.x) || std::isnan(shape.center.y)) return;
    Sync();
    std::vector<int> candidates;
    Gather(shape.Min(), shape.Max(), mask, candidates);
    struct Found {
        float distance;
        int id;
        Collider2D* collider;
    };
    std::vector<Found> found;
    for (int j : candidates) {
        const Body& b = bodies_[j];
        if (!ShapeOverlapsBody(shape, j)) continue;
        found.push_back(
            {(hot_[j].center - shape.center).SqrMagnitude(), b.collider->GetInstanceID(), b.collider});
    }
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.id < y.id;
    });
    size_t count = firstOnly ? std::min<size_t>(1, found.size()) : found.size();
    for (size_t k = 0; k < count; ++k)
        out.push_back(found[k].collider);
}

bool PhysicsWorld::Touching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || a->body_ < 0 || b->body_ < 0) return false;
    for (const Contact& c : bodies_[a->body_].contacts)
        if (c.other == b->body_) return true;
    return false;
}

std::vector<Collider2D*> PhysicsWorld::Contacts(const Collider2D* collider) const {
    std::vector<Collider2D*> out;
    if (!collider || collider->body_ < 0) return out;
    std::vector<Contact> pairs = bodies_[collider->body_].contacts;
    std::sort(pairs.begin(), pairs.end(),
              [](const Contact& x, const Contact& y) { return x.begun < y.begun; });
    for (const Contact& c : pairs)
        out.push_back(bodies_[c.other].collider);
    return out;
}

ColliderShape PhysicsWorld::ShapeOf(const Collider2D& collider) const {
    if (collider.body_ >= 0) return ShapeAt(collider.body_);
    return collider.ComputeShape();
}

}  // namespace lf::detail

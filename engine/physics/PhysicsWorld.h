#pragma once

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace lf {

class Component;
class GameObject;
class ITriggerListener;
class Transform;

namespace detail {

// The state behind Physics2D: the registered colliders ("bodies"), two grids over one set of cells per
// layer (cell lists, and a grid of centres for a layer that changed in the step), the overlap list of
// each body and the notices of the step under way. Bodies hold raw collider pointers; a collider leaves
// the world in its OnDisable (and, as a safety net, its destructor).
class PhysicsWorld {
  public:
    static PhysicsWorld& Get();

    void Add(Collider2D& collider);
    // Removes a collider, delivering its exits (and exits still queued for it) at once.
    void Remove(Collider2D& collider);
    // The same without notices: for a collider that is being freed.
    void RemoveSilently(Collider2D& collider);
    void Refresh(Collider2D& collider);

    void Step();
    void Sync();

    void SetIgnore(int a, int b, bool ignore);
    bool Ignored(int a, int b) const;
    uint32_t Mask(int layer) const;
    void SetMask(int layer, uint32_t mask);
    bool queriesHitTriggers = true;

    void SetGrid(Rect area, float cellSize);
    Rect GridArea() const { return area_; }
    float CellSize() const { return cellSize_; }

    std::vector<RaycastHit2D> Cast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   uint32_t mask, bool all);
    void Overlap(const ColliderShape& shape, uint32_t mask, std::vector<Collider2D*>& out, bool firstOnly);

    bool Touching(const Collider2D* a, const Collider2D* b) const;
    std::vector<Collider2D*> Contacts(const Collider2D* collider) const;
    int BodyCount() const { return liveBodies_; }
    int ContactCount() const { return contactCount_; }
    ColliderShape ShapeOf(const Collider2D& collider) const;

    void Reset();

  private:
    struct Contact {
        int other;
        uint32_t begun;  // when the pair began (a running count): notices keep this order
        bool announced;  // its enter notice has been delivered, so its end owes an exit
        uint8_t layer;   // the other's layer (kept up to date when it changes)
    };
    // A body near the edge of a body whose margin holds, as it stood (its layer has not changed since):
    // where, how near the two centres may come (squared) before they touch, and whether they are a pair.
    struct Watch {
        int body;
        Vector2 center;
        float touch;
        uint8_t layer;
        bool paired;
    };
    // Where the centre may go (x, y) without any edge leaving its cell, for the extent it was placed at.
    struct Stay {
        float lo[2] = {};
        float hi[2] = {};
    };
    // A registered collider. Its fields are laid out by when the step reads them: the placement read for
    // every body at every step on the first cache line, the pair test on the next, then what is read now
    // and then.
    struct alignas(64) Body {
        // -- placement --
        Collider2D* collider = nullptr;
        GameObject* object = nullptr;
        Transform* transform = nullptr;  // the object's, which never changes
        // The collider's offset, kept so that the step can place circles and boxes on unparented,
        // unrotated transforms without a virtual call.
        Vector2 offset;
        // The last read found no parent and no rotation, at this scale: while that holds, only the centre
        // needs reading.
        Vector2 scale;
        Stay stay;
        int layer = 0;
        int16_t gridLayer = -1;  // the layer its cells (cx0...) were found for, or -1
        bool quick = false;
        bool dirty = false;
        // -- the pair test --
        // Distance the body may move from `anchor` before its pairs with the layers in `marginLayers`
        // (unchanged since step `marginStep`) can change, the bodies of those layers in `watch` (whose
        // edges were nearer than the watch band) excepted: those are tested again at every step instead.
        // Negative: none known.
        float margin = -1;
        uint32_t marginLayers = 0;
        uint32_t marginStep = 0;
        // The layers among its contacts (never fewer: a partner that ends a pair leaves the bit until this
        // body's own test reads its list again), so that a test skipping them all skips the list.
        uint32_t contactLayers = 0;
        // The first `coveredPairs` contacts are pairs with the layers in `coveredLayers`, put first when
        // the margin was taken, so that a test whose margin still covers those layers passes them by.
        uint32_t coveredLayers = 0;
        int coveredPairs = 0;
        Vector2 anchor;
        int cx0 = 0, cy0 = 0, cx1 = -1, cy1 = -1;
        std::vector<Contact> contacts;
        std::vector<Watch> watch;
        int colliderId = 0;
        bool trigger = false;
        ColliderShape shape;         // its centre is the hot record's (see ShapeAt)
        Vector2 stayExtent{-1, -1};  // the extent `stay` was placed for
        // -- now and then --
        Vector2 extent;  // the collider's local extent (see Collider2D::LocalExtent)
        uint64_t tilemapVersion = 0;
        // A body that is not `quick`: its transform's placement stamp when its shape was last read.
        uint32_t placementStamp = 0;
        bool placementKnown = false;
        int member = -1;  // where it is in its layer's members
        // Where it is filed in the cell lists (those of `filedLayer`), which lag behind its cells until
        // a search or query reads the lists.
        int filedLayer = -1;
        int fx0 = 0, fy0 = 0, fx1 = -1, fy1 = -1;
        // The first and last of the step's notices that name it (of notice round `noticeRound`), so that
        // a collider leaving during the delivery looks only at those.
        int firstNotice = 0, lastNotice = -1;
        uint32_t noticeRound = 0;
    };
    // What the pair loop reads of every candidate, kept apart from the bodies so that it stays in cache:
    // one small record per body, read once per candidate.
    // The shape as a search reads it (also the head of a hot record, so that it is copied whole).
    struct Shape {
        Vector2 center;
        Vector2 extent;  // circle: (radius, radius); box and tile map: half extents
        int object = 0;  // the object's instance id
        uint8_t kind = 0;
        uint8_t layer = 0;
        bool trigger = false;
    };
    struct Hot : Shape {
        uint32_t done = 0;  // the step in which its pairs were last tested
        uint32_t hit = 0;   // stamp_ of the search it overlaps the body under test in
    };
    // One cell of one layer's grid: the bodies covering it, grouped by where they begin,
    //   [first column here, first row above | first cell here | first row here, first column left | neither]
    // A search covering several cells meets a body in each cell both cover but takes it only in the
    // first one they share (the larger of the two first columns and of the two first rows). Seen from
    // the searcher's first cell that is every entry; from a later cell of its first row only the bodies
    // beginning in this column (the first two groups), of its first column only those beginning in this
    // row (the middle two), elsewhere only those beginning here: always one run of entries, so the
    // duplicates are never visited.
    struct Cell {
        std::vector<int> bodies;
        size_t start[3] = {0, 0, 0};  // where the second, third and fourth groups begin

        static int Group(int fx, int fy, int cx, int cy);
        void Insert(int index, int group);
        void Erase(int index);
        // The entries a search whose first cell is (fx, fy) takes in this cell, (cx, cy).
        std::pair<size_t, size_t> Meeting(int fx, int fy, int cx, int cy) const {
            if (cx == fx)
                return cy == fy ? std::pair{size_t{0}, bodies.size()} : std::pair{start[0], start[2]};
            return cy == fy ? std::pair{size_t{0}, start[1]} : std::pair{start[0], start[1]};
        }
    };
    // What a search of a layer that changed in the step reads of each of its bodies.
    struct Entry : Shape {
        int body;
        int column;  // of its centre's cell
    };
    // A layer's bodies by where their centre lies, with what the overlap test reads, built again in a
    // step in which the layer changed and a search needs it: for layers whose bodies move every step, a
    // plain sort is cheaper than keeping the cell lists (Cell) up to date. The sort is by cells where the
    // bodies are many, and by whole rows of cells where they are few (under one body to four cells), so
    // that a build then costs the bodies and the rows rather than every cell of the board; a search passes
    // by the entries of its rows outside its columns. Bodies reaching further than half a cell are kept
    // apart and met by every search.
    struct LooseGrid {
        std::vector<uint32_t> start;  // where each bucket's entries begin, and their end
        int columns = 1;              // buckets in a row: one per cell, or one for the whole row
        std::vector<Entry> entries;
        std::vector<Entry> large;
        Vector2 reach;  // the largest half extents among the entries: a search reaches this much further
        uint64_t builtAt = ~uint64_t{0};  // the layer's change count it was built at
    };
    // A pair's enter or exit, by the bodies and the colliders they held (ids are never reused, so a
    // body whose collider left, or whose slot went to another, is told apart).
    struct Notice {
        int a, b;
        int idA, idB;
        bool enter;
        bool done;
    };

    PhysicsWorld();
    void RefreshBody(int index);
    bool QuickRefresh(Body& body, int index, uint32_t& moved);
    bool Unmoved(const Body& body) const;
    bool RefreshShape(int index);
    void ReadLocal(Body& body);
    void Regrid(int index);
    void MoveCells(int index, int cx0, int cy0, int cx1, int cy1);
    void FileCells(int index);
    void FileLayer(int layer);
    void Join(int index, int layer);
    void Leave(int index);
    const LooseGrid& Loose(int layer) {
        return loose_[layer].builtAt == changes_[layer] ? loose_[layer] : BuildLoose(layer);
    }
    const LooseGrid& BuildLoose(int layer);
    void SearchLoose(int index, const Hot& self, const LooseGrid& grid);
    void PlaceStay(int index);
    void SpanTables();
    void Unbucket(int index);
    void MarkDirty(int index);
    void TestPairs(int index);
    template <bool kCircle, bool kStill>
    void SearchLayer(int index, const Hot& self, const std::vector<Cell>& cells, float& margin);
    void Rewatch(int index, const Hot& self, uint32_t skip);
    // Whether a body has no pair left to find or end: the layers it would search (`layers`) and those of
    // its partners have all been tested in this step already.
    bool NothingToFind(const Body& b, uint32_t layers) const {
        return !((layers | b.contactLayers) & ~settled_);
    }
    // How near an edge a body of an unchanged layer must be to be watched rather than bound the margin.
    float WatchBand() const { return 0.25f * cellSize_; }
    void UpdateHot(int index);
    static bool HotOverlap(const Hot& a, const Hot& b);
    static bool ShapesOverlap(Vector2 ca, Vector2 ea, uint8_t ka, Vector2 cb, Vector2 eb, uint8_t kb);
    void Deliver();
    void Dispatch(Collider2D* self, Collider2D* other, bool enter);
    void Notify(Collider2D* self, Collider2D* other, bool enter);
    // The collider a notice names, if it is still the one registered in that body.
    Collider2D* Registered(int index, int id) const {
        const Body& b = bodies_[index];
        return b.collider && b.colliderId == id ? b.collider : nullptr;
    }
    void Announce(int index, int other, bool enter);
    std::pair<int, int> NoticeSpan(int index) const;
    // A change is dated by the step that will first see it: changes read at the start of a step (before
    // its number is taken) and changes made between steps both belong to the next one. Margins rest on
    // this: a layer counts as unchanged only if no change is dated at or after the margin's step.
    void LayerChanged(int layer) {
        lastChange_[layer] = stepStamp_ + 1;
        ++changes_[layer];
    }
    Contact* FindContact(int a, int b);
    void EraseContact(int a, int b);
    bool BodiesOverlap(int a, int b) const;
    bool ShapeOverlapsBody(const ColliderShape& shape, int index) const;
    // A body's shape: its centre is kept in the hot record only (the step writes nothing else for a body
    // that merely moved).
    ColliderShape ShapeAt(int index) const {
        ColliderShape shape = bodies_[index].shape;
        shape.center = hot_[index].center;
        return shape;
    }
    void Gather(Vector2 min, Vector2 max, uint32_t mask, std::vector<int>& out);
    int CellX(float x) const;
    int CellY(float y) const;
    std::vector<Cell>& Cells(int layer);

    std::vector<Body> bodies_;
    std::vector<Hot> hot_;
    uint32_t stepStamp_ = 0;
    uint32_t settled_ = 0;  // layers whose bodies were all tested in the step under way
    int testedInLayer_[32] = {};
    uint32_t lastChange_[32] = {};  // the last step in which a body of the layer changed
    std::vector<int> free_;
    std::vector<int> dirty_;
    std::vector<int> testing_;  // the dirty list the step under way works through
    std::vector<Notice> notices_;
    uint32_t noticeRound_ = 1;  // counts the times notices_ was emptied
    std::vector<int> scratch_;
    std::vector<Watch> watching_;      // the watch list the search under way gathers
    std::vector<int> ended_;           // watched partners whose pairs ended in the test under way
    std::vector<Contact> endedPairs_;  // pairs ended by the test under way, put in the order they began
    std::vector<Contact> uncovered_;   // the pairs a new margin does not cover, while they are put last
    uint32_t pairsBegun_ = 0;
    std::vector<std::vector<Cell>> cells_;  // by layer, then cell
    std::vector<int> members_[32];          // the bodies of each layer
    LooseGrid loose_[32];
    uint64_t changes_[32] = {};  // a count of each layer's changes, for its loose grid
    uint32_t unfiled_ = 0;       // layers with bodies whose cells moved since they were filed in the lists
    std::vector<uint32_t> bucketOf_;  // the loose grid build's scratch
    uint32_t masks_[32];
    int layerCounts_[32] = {};
    uint32_t present_ = 0;
    Rect area_{-20, -20, 40, 40};
    float cellSize_ = 1;
    float inverseCell_ = 1;
    int nx_ = 40, ny_ = 40;
    // CellX's arithmetic (and the stay bounds') rounds by a few parts in 10^7 of the coordinates counted
    // in cells: five times that, and never less than 10^-4 of a cell.
    float StayGap() const {
        float reach = std::fabs(area_.x) + std::fabs(area_.y) + area_.width + area_.height;
        return cellSize_ * 1e-4f + 1e-6f * (reach + cellSize_ * static_cast<float>(nx_ + ny_));
    }
    float stayGap_ = StayGap();
    // Where each column's and row's span, shrunk by the gap, begins and ends (see SpanTables).
    std::vector<float> spanLoX_, spanHiX_, spanLoY_, spanHiY_;
    uint32_t stamp_ = 0;
    int liveBodies_ = 0;
    int contactCount_ = 0;
    bool stepping_ = false;
    // Whether placement reads each object's layer; GameObject::LayerChanges() at the last full pass.
    bool readLayers_ = true;
    uint64_t layerChangesSeen_ = ~uint64_t{0};
    // Transform::WatchedChanges() at the last full pass, and the tile-map bodies, whose tiles can
    // change with no transform moving.
    uint64_t watchedChangesSeen_ = ~uint64_t{0};
    std::vector<int> tiled_;
};

}  // namespace detail
}  // namespace lf

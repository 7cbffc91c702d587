#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/ModuleState.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace lf {
namespace {

void Layout(RectTransform& rt, int axis) {
    GameObject& go = rt.GetGameObject();
    if (!go.ActiveInHierarchy()) return;
    if (rt.HasLayoutComponents()) {
        // By index and read again each step: a fit or a layout may change the object's components.
        for (std::size_t i = 0; i < rt.Fitters().size(); ++i)
            if (ContentSizeFitter* f = rt.Fitters()[i]; f->Alive() && f->Enabled()) f->Fit(axis);
        for (std::size_t i = 0; i < rt.Groups().size(); ++i)
            if (LayoutGroup* g = rt.Groups()[i]; g->Alive() && g->Enabled()) g->SetLayout(axis);
    }
    for (Transform* child : rt.Children())
        if (RectTransform* c = child->AsRectTransform()) Layout(*c, axis);
}

void Place(RectTransform& rt) {
    rt.Refresh();
    for (Transform* child : rt.Children())
        if (RectTransform* c = child->AsRectTransform()) Place(*c);
}

Vector2 SizeOf(const Rect& r) {
    return {r.width, r.height};
}

RectTransform* RectParent(const RectTransform& rt) {
    return rt.Parent() ? rt.Parent()->AsRectTransform() : nullptr;
}

// Compares an element with its layout record, or (with `store`) writes the record and tells whether it
// was the same: everything a layout reads of the element. The list of children counts only where a layout
// reads it (a new child elsewhere is laid out as a change of its own); the sizes its components give only
// where a layout reads them (its parent lays out its children, or it fits itself). A group's own sizes
// come from its children and settings, which are recorded there.
class RecordPass {
  public:
    RecordPass(RectTransform& rt, bool store) : r_(rt.Record()), store_(store) {}

    bool Run(RectTransform& rt) {
        if (!r_.valid) {
            if (!store_) return false;
            same_ = false;
        }
        Field(r_.anchorMin, rt.AnchorMin());
        Field(r_.anchorMax, rt.AnchorMax());
        Field(r_.pivot, rt.Pivot());
        Field(r_.sizeDelta, rt.SizeDelta());
        // A comparison leaves a move from outside out (a move alone needs only a new place). A record is
        // stored after a placing, where the two positions agree, or just before a layout run: there the
        // move counts as the element's own position, so that the run's placing, which takes it in, is not
        // a change the layout made (a bar following a unit, moved every frame, comes to rest).
        Field(r_.anchoredPosition, store_ ? rt.AnchoredPosition() : rt.PlacedAnchoredPosition());
        Field(r_.driven, rt.HasDrivenSize());
        Field(r_.drivenSize, rt.HasDrivenSize() ? SizeOf(rt.GetRect()) : Vector2{});
        const GameObject& go = rt.GetGameObject();
        Field(r_.active, go.ActiveInHierarchy());
        Field(r_.object, &go);
        Field(r_.componentsVersion, go.ComponentsVersion());
        Field(r_.parent, static_cast<const Transform*>(rt.Parent()));
        if (Done()) return false;
        // The component lists, read once (nothing here changes the components).
        const std::vector<ContentSizeFitter*>& fitters = rt.Fitters();
        const std::vector<LayoutGroup*>& groups = rt.Groups();
        const bool laysOut = !fitters.empty() || !groups.empty();
        if (laysOut) Children(rt);
        for (const ContentSizeFitter* f : fitters)
            Flag((f->Alive() && f->Enabled() ? 1u : 0u) | static_cast<uint32_t>(f->HorizontalFit()) << 1 |
                 static_cast<uint32_t>(f->VerticalFit()) << 3);
        for (const LayoutGroup* g : groups) {
            Flag(g->Alive() && g->Enabled() ? 1u : 0u);
            Flag(g->SettingsVersion());
        }
        for (const LayoutElement* e : rt.LayoutElements())
            Flag((e->Alive() && e->Enabled() ? 1u : 0u) | (e->IgnoreLayout() ? 2u : 0u));
        RectTransform* parent = RectParent(rt);
        if (!Done() && (laysOut || (parent && parent->HasLayoutComponents()))) {
            for (const auto& [c, e] : rt.LayoutSources()) {
                bool on = c->Alive() && c->Enabled();
                Flag(on ? 1u : 0u);
                if (!on || std::find(groups.begin(), groups.end(), c) != groups.end()) continue;
                Value(e->MinWidth()), Value(e->PreferredWidth()), Value(e->FlexibleWidth());
                Value(e->MinHeight()), Value(e->PreferredHeight()), Value(e->FlexibleHeight());
                Value(static_cast<float>(e->LayoutPriority()));
            }
        }
        Field(r_.lists, hash_);
        if (store_) r_.valid = true;
        return same_;
    }

  private:
    // A comparison stops at the first difference; storing goes on to the end.
    bool Done() const { return !same_ && !store_; }
    template <class T>
    void Field(T& stored, const T& now) {
        if (!(stored == now)) {
            same_ = false;
            if (store_) stored = now;
        }
    }
    // The lists (children, component flags, sizes) go into one running hash, compared at the end.
    void Mix(uint64_t v) { hash_ = (hash_ ^ v) * 1099511628211ull + 0x9e3779b97f4a7c15ull; }
    void Flag(uint32_t now) { Mix(now); }
    void Value(float now) {
        uint32_t bits;
        std::memcpy(&bits, &now, 4);
        Mix(bits);
    }
    void Children(const RectTransform& rt) {
        Mix(rt.Children().size());
        for (const Transform* t : rt.Children())
            Mix(reinterpret_cast<uintptr_t>(t));
    }

    RectTransform::LayoutRecord& r_;
    bool store_;
    bool same_ = true;
    uint64_t hash_ = 14695981039346656037ull;
};

// The elements marked as changed and those marked only as moved from outside, found by walking down only
// where a mark lies below; the marks are cleared on the way.
void Collect(RectTransform& rt, std::vector<RectTransform*>& marked, std::vector<RectTransform*>& movedOnly) {
    if (rt.LayoutDirty())
        marked.push_back(&rt);
    else if (rt.MovedMark())
        movedOnly.push_back(&rt);
    const bool below = rt.DirtyBelow();
    rt.ClearLayoutMarks();
    if (!below) return;
    for (Transform* child : rt.Children())
        if (RectTransform* c = child->AsRectTransform();
            c && (c->LayoutDirty() || c->MovedMark() || c->DirtyBelow()))
            Collect(*c, marked, movedOnly);
}

// The update's lists, kept from call to call so that an update allocates nothing once they have grown.
struct Lists {
    std::vector<RectTransform*> marked, movedOnly, changed, moved, roots, sorted, laidOut, restless;
    bool inUse = false;  // an update that reached another (from a layout's callback) takes lists of its own
};

// Records a subtree. With `settle`, an element is at rest when its record did not change: the layout run
// just before left it as it was; the others go to `restless`, to be looked at again next time. With
// `atRest`, the run just before is known to have brought the whole subtree to rest.
void Store(RectTransform& rt, bool settle, std::vector<RectTransform*>* restless, bool atRest = false) {
    const bool same = RecordPass(rt, true).Run(rt) || atRest;
    rt.Record().settled = settle && same;
    if (settle && !same && restless) restless->push_back(&rt);
    for (Transform* child : rt.Children())
        if (RectTransform* c = child->AsRectTransform()) Store(*c, settle, restless, atRest);
}

bool NoLayoutIn(const RectTransform& rt) {
    if (rt.HasLayoutComponents()) return false;
    for (const Transform* child : rt.Children())
        if (const RectTransform* c = child->AsRectTransform(); c && !NoLayoutIn(*c)) return false;
    return true;
}

// Whether one rebuild always brings the subtree under `r` to rest, so that a second one (which would
// change nothing) need not run to show it: its only layout is a row or column on `r` itself (no fitter
// there, no layout component below), and its children's sizes come from components whose sizes do not
// follow their own rectangle (images, layout elements). The rebuild changes only the children's anchors,
// sizes and positions along the row; `r`'s own rectangle, the sizes the row reads and so what it writes
// stay the same for a second rebuild. A health bar's frame of two parts is such a row.
bool SettlesInOneRebuild(const RectTransform& r) {
    if (!r.Fitters().empty() || r.Groups().empty()) return false;
    for (const LayoutGroup* g : r.Groups())
        if (!g->IsRowOrColumn()) return false;
    for (const Transform* child : r.Children()) {
        const RectTransform* c = child->AsRectTransform();
        if (!c) continue;  // a row lays out only interface elements
        if (!NoLayoutIn(*c)) return false;
        for (const auto& [component, element] : c->LayoutSources())
            if (element->SizesFollowRect()) return false;
    }
    return true;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Sizes first, then every element placed from its parent's final rect. A placement before the
    // sizes would change nothing: sizes never read positions, and an element moved from outside keeps
    // its move through the layout's own anchor changes (SetAnchors reads the anchored position first).
    Layout(root, 0);
    Layout(root, 1);
    Place(root);
}

void LayoutRebuilder::RebuildChanged(RectTransform& root) {
    if (!root.LayoutDirty() && !root.DirtyBelow()) return;
    Lists& kept = ModuleState<Lists>();
    Lists own;
    Lists& lists = kept.inUse ? own : kept;
    lists.inUse = true;
    struct Release {
        Lists& lists;
        ~Release() { lists.inUse = false; }
    } release{lists};
    std::vector<RectTransform*>& marked = lists.marked;
    std::vector<RectTransform*>& movedOnly = lists.movedOnly;
    std::vector<RectTransform*>& changed = lists.changed;
    std::vector<RectTransform*>& moved = lists.moved;
    std::vector<RectTransform*>& roots = lists.roots;
    std::vector<RectTransform*>& sorted = lists.sorted;
    std::vector<RectTransform*>& laidOut = lists.laidOut;
    std::vector<RectTransform*>& restless = lists.restless;
    for (std::vector<RectTransform*>* list : {&marked, &movedOnly, &changed, &moved, &roots, &restless})
        list->clear();
    Collect(root, marked, movedOnly);
    // A marked element may have been set back as it was: it counts when its record differs (or a
    // layout has not yet left it at rest), or when it was moved from outside.
    for (RectTransform* x : marked) {
        if (!x->Record().settled || !RecordPass(*x, false).Run(*x))
            changed.push_back(x);
        else if (x->MovedFromOutside() && !x->HasDrivenSize())
            moved.push_back(x);
    }
    // One only moved needs no comparison: a move is all that changed in it (a record leaves moves out,
    // and every other change marks it as changed), so its record is the same.
    for (RectTransform* x : movedOnly) {
        if (!x->Record().settled)
            changed.push_back(x);
        else if (x->MovedFromOutside() && !x->HasDrivenSize())
            moved.push_back(x);
    }
    // A change reaches up through the parents that lay out or fit (they read their children's sizes and
    // place them, a moved child included); the subtree under the highest of them is laid out again, the
    // way the full rebuild lays it out. Nothing above it reads what changed.
    auto climb = [&](RectTransform* x) {
        while (x != &root) {
            RectTransform* parent = RectParent(*x);
            if (!parent || !parent->HasLayoutComponents()) break;
            x = parent;
        }
        roots.push_back(x);
    };
    for (RectTransform* x : changed)
        climb(x);
    for (RectTransform* x : moved)
        if (RectTransform* parent = RectParent(*x); parent && parent->HasLayoutComponents()) climb(x);
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    sorted.assign(roots.begin(), roots.end());
    std::erase_if(roots, [&](RectTransform* r) {
        for (const Transform* t = r->Parent(); t; t = t->Parent())
            if (std::binary_search(sorted.begin(), sorted.end(), t->AsRectTransform())) return true;
        return false;
    });
    // Top down, as the full rebuild goes (a root's parent rectangle is then final).
    std::sort(roots.begin(), roots.end(), [](RectTransform* a, RectTransform* b) {
        auto depth = [](const Transform* t) {
            int d = 0;
            for (; t; t = t->Parent())
                ++d;
            return d;
        };
        return depth(a) < depth(b);
    });
    // One rebuild does not always bring a tree to rest (a column placed before its texts fit their
    // lines is placed right only by the next one), and the full rebuild runs every time: so an element
    // counts as laid out only once a rebuild changed nothing in it; until then it is a change again.
    RectTransform::SetMarksHeld(true);
    for (RectTransform* r : roots) {
        // The record before the run is only compared with the one after; a subtree that one run brings to
        // rest needs no comparison.
        const bool atRest = SettlesInOneRebuild(*r);
        if (!atRest) Store(*r, false, nullptr);
        ForceRebuildLayoutImmediate(*r);
        Store(*r, true, &restless, atRest);
    }
    // The rest that moved only needs its place again; its children keep theirs. (Whether one lies in a
    // subtree laid out again is asked of its parents in the sorted roots: a board moves hundreds.)
    laidOut.assign(roots.begin(), roots.end());
    std::sort(laidOut.begin(), laidOut.end());
    auto within = [&](const RectTransform* x) {
        for (const Transform* t = x; t; t = t->Parent())
            if (const RectTransform* r = t->AsRectTransform();
                r && std::binary_search(laidOut.begin(), laidOut.end(), r))
                return true;
        return false;
    };
    for (RectTransform* x : moved) {
        if (within(x)) continue;
        x->Refresh();
        // Its record was the same before; the placing changed only the anchored position in it.
        x->Record().anchoredPosition = x->AnchoredPosition();
    }
    RectTransform::SetMarksHeld(false);
    for (RectTransform* x : restless)
        x->MarkLayoutDirty();
}

}  // namespace lf

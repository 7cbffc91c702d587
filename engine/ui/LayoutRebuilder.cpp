#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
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

// Compares an element with its layout record, or (with `store`) writes the record: everything a layout
// reads of the element. The sizes its components give are part of it only where a layout reads them (its
// parent lays out its children, or it fits itself); a group's own sizes come from its children and
// settings, which are recorded there.
class RecordPass {
  public:
    RecordPass(RectTransform& rt, bool store) : r_(rt.Record()), store_(store) {}

    bool Run(RectTransform& rt, const Rect& parentRect) {
        if (!store_ && !r_.valid) return false;
        Field(r_.anchorMin, rt.AnchorMin());
        Field(r_.anchorMax, rt.AnchorMax());
        Field(r_.pivot, rt.Pivot());
        Field(r_.sizeDelta, rt.SizeDelta());
        Field(r_.anchoredPosition, rt.PlacedAnchoredPosition());
        Field(r_.driven, rt.HasDrivenSize());
        Field(r_.drivenSize, rt.HasDrivenSize() ? SizeOf(rt.GetRect()) : Vector2{});
        const GameObject& go = rt.GetGameObject();
        Field(r_.active, go.ActiveInHierarchy());
        Field(r_.object, &go);
        Field(r_.componentsVersion, go.ComponentsVersion());
        Field(r_.parentRect, parentRect);
        if (!same_) return false;
        Children(rt);
        if (!same_) return false;
        for (const ContentSizeFitter* f : rt.Fitters())
            Flag((f->Alive() && f->Enabled() ? 1u : 0u) | static_cast<uint32_t>(f->HorizontalFit()) << 1 |
                 static_cast<uint32_t>(f->VerticalFit()) << 3);
        for (const LayoutGroup* g : rt.Groups()) {
            Flag(g->Alive() && g->Enabled() ? 1u : 0u);
            Flag(g->SettingsVersion());
        }
        for (const LayoutElement* e : rt.LayoutElements())
            Flag((e->Alive() && e->Enabled() ? 1u : 0u) | (e->IgnoreLayout() ? 2u : 0u));
        RectTransform* parent = RectParent(rt);
        if (same_ && (rt.HasLayoutComponents() || (parent && parent->HasLayoutComponents()))) {
            for (const auto& [c, e] : rt.LayoutSources()) {
                bool on = c->Alive() && c->Enabled();
                Flag(on ? 1u : 0u);
                if (!on || std::find(rt.Groups().begin(), rt.Groups().end(), c) != rt.Groups().end())
                    continue;
                Value(e->MinWidth()), Value(e->PreferredWidth()), Value(e->FlexibleWidth());
                Value(e->MinHeight()), Value(e->PreferredHeight()), Value(e->FlexibleHeight());
                Value(static_cast<float>(e->LayoutPriority()));
                if (!same_) break;
            }
        }
        if (store_) {
            r_.flags.resize(flag_);
            r_.values.resize(value_);
            r_.valid = true;
        }
        return same_ && flag_ == r_.flags.size() && value_ == r_.values.size();
    }

  private:
    template <class T>
    void Field(T& stored, const T& now) {
        if (store_)
            stored = now;
        else if (!(stored == now))
            same_ = false;
    }
    template <class T>
    void Entry(std::vector<T>& stored, std::size_t& i, const T& now) {
        if (store_) {
            if (i < stored.size())
                stored[i] = now;
            else
                stored.push_back(now);
        } else if (i >= stored.size() || !(stored[i] == now)) {
            same_ = false;
        }
        ++i;
    }
    void Flag(uint32_t now) { Entry(r_.flags, flag_, now); }
    void Value(float now) { Entry(r_.values, value_, now); }
    void Children(const RectTransform& rt) {
        const std::vector<Transform*>& now = rt.Children();
        if (store_) {
            r_.children.assign(now.begin(), now.end());
        } else if (r_.children.size() != now.size() ||
                   !std::equal(now.begin(), now.end(), r_.children.begin())) {
            same_ = false;
        }
    }

    RectTransform::LayoutRecord& r_;
    bool store_;
    bool same_ = true;
    std::size_t flag_ = 0, value_ = 0;
};

// Walks the tree top down with each parent's rectangle: the elements whose record no longer matches, and
// those moved from outside (a tween of the local position).
void Scan(RectTransform& rt, const Rect& parentRect, std::vector<RectTransform*>& changed,
          std::vector<RectTransform*>& moved) {
    if (!rt.Record().settled || !RecordPass(rt, false).Run(rt, parentRect)) changed.push_back(&rt);
    if (rt.MovedFromOutside() && !rt.HasDrivenSize()) moved.push_back(&rt);
    const Rect own = rt.RectWithin(SizeOf(parentRect));
    for (Transform* child : rt.Children())
        if (RectTransform* c = child->AsRectTransform()) Scan(*c, own, changed, moved);
}

void Store(RectTransform& rt, const Rect& parentRect, bool settled) {
    RecordPass(rt, true).Run(rt, parentRect);
    rt.Record().settled = settled;
    const Rect own = rt.RectWithin(SizeOf(parentRect));
    for (Transform* child : rt.Children())
        if (RectTransform* c = child->AsRectTransform()) Store(*c, own, settled);
}

bool Matches(RectTransform& rt, const Rect& parentRect) {
    if (!RecordPass(rt, false).Run(rt, parentRect)) return false;
    const Rect own = rt.RectWithin(SizeOf(parentRect));
    for (Transform* child : rt.Children())
        if (RectTransform* c = child->AsRectTransform(); c && !Matches(*c, own)) return false;
    return true;
}

Rect ParentRectOf(const RectTransform& rt) {
    if (rt.HasDrivenSize()) return {};
    RectTransform* parent = RectParent(rt);
    return parent ? parent->GetRect() : Rect{};
}

bool Within(const RectTransform* rt, const RectTransform* ancestor) {
    for (const Transform* t = rt; t; t = t->Parent())
        if (t == ancestor) return true;
    return false;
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
    std::vector<RectTransform*> changed, moved;
    const Rect rootParent = ParentRectOf(root);
    Scan(root, rootParent, changed, moved);
    // A change reaches up through the parents that lay out or fit (they read their children's sizes and
    // place them, a moved child included); the subtree under the highest of them is laid out again, the
    // way the full rebuild lays it out. Nothing above it reads what changed.
    std::vector<RectTransform*> roots;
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
    std::erase_if(roots, [&](RectTransform* r) {
        for (const Transform* t = r->Parent(); t; t = t->Parent())
            if (std::binary_search(roots.begin(), roots.end(), t->AsRectTransform())) return true;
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
    // lines is placed right only by the next one), and the full rebuild runs every time: so a subtree counts
    // as laid out only once a rebuild changed nothing in it.
    for (RectTransform* r : roots) {
        const Rect parentRect = r == &root ? rootParent : ParentRectOf(*r);
        Store(*r, parentRect, false);
        ForceRebuildLayoutImmediate(*r);
        Store(*r, parentRect, Matches(*r, parentRect));
    }
    // The rest that moved only needs its place again; its children keep theirs.
    for (RectTransform* x : moved) {
        if (std::any_of(roots.begin(), roots.end(), [&](RectTransform* r) { return Within(x, r); })) continue;
        x->Refresh();
        RecordPass(*x, true).Run(*x, ParentRectOf(*x));
    }
}

}  // namespace lf

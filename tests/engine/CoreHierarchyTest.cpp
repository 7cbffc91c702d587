/*
 * Tests the tree of game objects: placement through parents, re-parenting, sibling order, lookup
 * by name, path, tag and component type, copying of subtrees, and the count of active children.
 * The tests build small trees with GameObject::Create, change them through Transform and
 * GameObject, and compare the engine's answers with values worked out by hand; the seeded random
 * test compares with a fresh count instead. Marker, Other and the similar empty components exist
 * to be looked up. Destroy takes effect at the end of a frame, so a test that needs an object gone
 * steps the engine first or uses DestroyImmediate.
 */
#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "tests/support/EngineTest.h"

namespace lf {
namespace {

using CoreHierarchyTest = test::EngineTest;

// Compares with a tolerance because rotations go through floating-point sines and cosines, so a
// quarter turn need not give exact zeros. A failure is reported at a line in here, not at the
// caller's, so callers that loop add a SCOPED_TRACE.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(CoreHierarchyTest, WorldPlacementComposesThroughParents) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({1, 0, 0});
    // Local placement applies scale, then rotation, then translation: (1, 0, 0) scaled by 2 is (2,
    // 0, 0), turned 90 degrees about z is (0, 2, 0), and moved by (10, 0, 0) is (10, 2, 0).
    ExpectNear(child->GetTransform().Position(), {10, 2, 0});
    ExpectNear(child->GetTransform().Up(), {-1, 0, 0});
    child->GetTransform().SetPosition({4, 6, 0});
    // The same chain backwards: (4, 6, 0) less the parent's position is (-6, 6, 0), turned by -90
    // degrees is (6, 6, 0), and divided by the scale of 2 is (3, 3, 0). InverseTransformPoint must
    // agree, since it answers the same question without moving the child.
    ExpectNear(child->GetTransform().LocalPosition(), {3, 3, 0});
    ExpectNear(parent->GetTransform().InverseTransformPoint({4, 6, 0}), {3, 3, 0});
}

// A world placement under a parent lands where it was asked after every kind of change above it: the
// parent moved, turned or scaled, its own parent moved or turned, the parent changed; each with and
// without the parent's placement read in between (as drawing would).
TEST_F(CoreHierarchyTest, PlacingInTheWorldFollowsEveryChangeAbove) {
    GameObject* grand = GameObject::Create("grand");
    GameObject* parent = GameObject::Create("parent", &grand->GetTransform());
    GameObject* other = GameObject::Create("other", &grand->GetTransform());
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    Transform& t = child->GetTransform();
    const Vector3 at{4, 6, 0};
    // The changes capture k by reference, so they use the value it has when they run, not the one
    // it has here.
    float k = 1;
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"none", [] {}},
        {"parent moved",
         [&] {
             parent->GetTransform().SetLocalPosition({k, 2 * k, 0});
         }},
        {"parent turned",
         [&] {
             parent->GetTransform().SetLocalEulerAngles({0, 0, 30 * k});
         }},
        {"parent scaled",
         [&] {
             parent->GetTransform().SetLocalScale({2 * k, 0.5f, 1});
         }},
        {"grandparent moved",
         [&] {
             grand->GetTransform().SetLocalPosition({-5, 3 * k, 0});
         }},
        {"grandparent turned",
         [&] {
             grand->GetTransform().SetLocalEulerAngles({0, 0, -45 * k});
         }},
        {"another parent",
         [&] {
             // Switches between the two possible parents on each call. Passing false keeps the
             // local placement, so the child's world position may jump with the new parent before
             // it is placed again.
             t.SetParent(
                 t.Parent() == &other->GetTransform() ? &parent->GetTransform() : &other->GetTransform(),
                 false);
         }},
    };
    for (bool readBetween : {false, true}) {
        // The changes are not undone between passes. With k at 2 the second pass sets other values
        // than the first: the grandparent's turn, for example, goes from -45 to -90 degrees.
        k = readBetween ? 2.0f : 1.0f;
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(std::string(name) + (readBetween ? ", read between" : ""));
            change();
            // The result is dropped; what matters is that the parent's world placement has been
            // asked for after the change and before the child is placed.
            if (readBetween) (void)t.Parent()->Position();
            t.SetPosition(at);
            ExpectNear(t.Position(), at);
            // Reading back the world position alone could agree with itself by mistake, so the
            // local position is also checked against the parent's own conversion of the point.
            ExpectNear(t.Parent()->InverseTransformPoint(at), t.LocalPosition());
        }
    }
}

TEST_F(CoreHierarchyTest, SetParentKeepsWorldOrLocalPlacement) {
    GameObject* a = GameObject::Create("a");
    a->GetTransform().SetPosition({5, 5, 0});
    GameObject* b = GameObject::Create("b");
    b->GetTransform().SetPosition({1, 1, 0});
    b->GetTransform().SetParent(&a->GetTransform(), true);
    ExpectNear(b->GetTransform().Position(), {1, 1, 0});
    // With true the world position (1, 1, 0) is kept, so the local one becomes the difference from
    // the parent at (5, 5, 0): 1 - 5 = -4 on x and y.
    ExpectNear(b->GetTransform().LocalPosition(), {-4, -4, 0});
    GameObject* c = GameObject::Create("c");
    c->GetTransform().SetPosition({1, 1, 0});
    // With false the local position (1, 1, 0) is kept, and the world position becomes 5 + 1 = 6 on
    // x and y.
    c->GetTransform().SetParent(&a->GetTransform(), false);
    ExpectNear(c->GetTransform().Position(), {6, 6, 0});
}

TEST_F(CoreHierarchyTest, ParentUnderOwnChildIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->GetTransform());
    // Accepting this would make a loop in which walking up the parents has no end. The refusal
    // logs one error and leaves both links as they were.
    a->GetTransform().SetParent(&b->GetTransform());
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);
    EXPECT_EQ(b->GetTransform().Parent(), &a->GetTransform());
    EXPECT_EQ(log.Count("own child", LogType::Error), 1);
}

TEST_F(CoreHierarchyTest, FindByNameSeesActiveOnlyAndByPathSeesInactiveChildren) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", &canvas->GetTransform());
    GameObject* button = GameObject::Create("Button", &panel->GetTransform());
    // Switches off Panel itself, which also makes Button inactive in the hierarchy although
    // Button's own switch stays on.
    panel->SetActive(false);
    // GameObject::Find takes a plain name, a path, or a path with a leading slash. It gives null
    // when the target is inactive in the hierarchy, so "Canvas/Panel" fails although its first
    // part is active.
    struct Case {
        const char* query;
        GameObject* byGameObjectFind;
    } cases[] = {{"Canvas", canvas},        {"Panel", nullptr},  {"Button", nullptr},
                 {"Canvas/Panel", nullptr}, {"/Canvas", canvas}, {"Nothing", nullptr}};
    for (const Case& c : cases)
        EXPECT_EQ(GameObject::Find(c.query), c.byGameObjectFind) << c.query;
    // Transform::Find walks down the children from its own transform and ignores the active state,
    // so it reaches what GameObject::Find above could not.
    EXPECT_EQ(canvas->GetTransform().Find("Panel/Button"), &button->GetTransform());
    EXPECT_EQ(canvas->GetTransform().Find("Panel/Nope"), nullptr);
    EXPECT_FALSE(button->ActiveInHierarchy());
    EXPECT_TRUE(button->ActiveSelf());
}

TEST_F(CoreHierarchyTest, SiblingOrderMoves) {
    GameObject* root = GameObject::Create("root");
    // Indexes into kids follow creation, not the current order: kids[0] stays "a", kids[1] "b" and
    // kids[2] "c" through all the moves.
    std::vector<GameObject*> kids;
    for (const char* n : {"a", "b", "c"})
        kids.push_back(GameObject::Create(n, &root->GetTransform()));
    auto names = [&] {
        std::string s;
        for (Transform* t : root->GetTransform().Children())
            s += t->GetGameObject().Name();
        return s;
    };
    EXPECT_EQ(names(), "abc");
    kids[0]->GetTransform().SetAsLastSibling();
    EXPECT_EQ(names(), "bca");
    kids[2]->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(names(), "cba");
    // The index is the place after the move: "a" leaves the end of "cba" and lands at index 1,
    // giving "cab".
    kids[0]->GetTransform().SetSiblingIndex(1);
    EXPECT_EQ(names(), "cab");
    EXPECT_EQ(kids[1]->GetTransform().GetSiblingIndex(), 2);
    // Moves that leave it where it is, then moves out of range (last) and to the last index.
    kids[1]->GetTransform().SetAsLastSibling();
    kids[0]->GetTransform().SetSiblingIndex(1);
    kids[2]->GetTransform().SetSiblingIndex(0);
    kids[1]->GetTransform().SetSiblingIndex(7);
    kids[1]->GetTransform().SetParent(&root->GetTransform());
    EXPECT_EQ(names(), "cab");
    // An index past the end means the last place, so "c" goes from the front of "cab" to its end.
    kids[2]->GetTransform().SetSiblingIndex(7);
    EXPECT_EQ(names(), "abc");
    kids[0]->GetTransform().SetSiblingIndex(2);
    EXPECT_EQ(names(), "bca");
    // "a" is already last in "bca", and a negative index leaves it there.
    kids[0]->GetTransform().SetSiblingIndex(-1);
    EXPECT_EQ(names(), "bca");
    // Setting the parent an object already has still moves it to the end of the siblings: "b" goes
    // from first to last. The same call above changed nothing because "b" was last already.
    kids[1]->GetTransform().SetParent(&root->GetTransform());
    EXPECT_EQ(names(), "cab");
}

// The value tells instances apart, and shows whether a copy carries the fields of its original.
struct Marker : Component {
    int value = 0;
};
struct Other : Component {};

TEST_F(CoreHierarchyTest, GetComponentForms) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->GetTransform());
    GameObject* leaf = GameObject::Create("leaf", &mid->GetTransform());
    // The leaf gets its Marker before mid does, so the search from the root finding mid's shows
    // that the place in the tree decides, not the order of adding.
    leaf->AddComponent<Marker>()->value = 1;
    mid->AddComponent<Marker>()->value = 2;
    root->AddComponent<Other>();
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->value, 2);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
    // The search goes up past mid, which has no Other, to the root.
    EXPECT_NE(leaf->GetComponentInParent<Other>(), nullptr);
    mid->SetActive(false);
    // Switching off mid hides its own Marker and the leaf's below it, so the default search finds
    // none; passing true includes inactive objects and gives both again.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(root->GetComponent<Transform>(), &root->GetTransform());
}

struct Third : Component {};
struct Fourth : Component {};
struct Fifth : Component {};

// The object keeps its last answers: each change of its components must still show in the next one,
// however many other types were asked for in between.
TEST_F(CoreHierarchyTest, GetComponentAnswersFollowEveryChangeOfTheComponents) {
    GameObject* go = GameObject::Create("go");
    // Asks for five other types and drops the answers, so that a small store of recent answers
    // would have to give up the one for Marker.
    auto askOthers = [&] {
        go->GetComponent<Other>(), go->GetComponent<Third>(), go->GetComponent<Fourth>();
        go->GetComponent<Fifth>(), go->GetComponent<Transform>();
    };
    // Asking before any Marker exists matters: "none" is an answer that could be kept too, and the
    // first AddComponent must replace it.
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
    Marker* first = go->AddComponent<Marker>();
    first->value = 1;
    EXPECT_EQ(go->GetComponent<Marker>(), first);
    Marker* second = go->AddComponent<Marker>();
    second->value = 2;
    // With two components of one type the one added first is found, so adding the second must not
    // change the answer.
    EXPECT_EQ(go->GetComponent<Marker>(), first);
    askOthers();
    EXPECT_EQ(go->GetComponent<Marker>(), first);
    // Destroyed at the end of the frame: found until then, the next one after.
    Destroy(first);
    EXPECT_EQ(go->GetComponent<Marker>(), first);
    Engine::Step(0.02);
    EXPECT_EQ(go->GetComponent<Marker>(), second);
    // Gone at once, without a step, so the very next question must already answer none.
    DestroyImmediate(second);
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
    askOthers();
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
    Marker* third = go->AddComponent<Marker>();
    EXPECT_EQ(go->GetComponent<Marker>(), third);
    // As the base type: the first component of all, the transform.
    EXPECT_EQ(go->GetComponent<Component>(), &go->GetTransform());
}

TEST_F(CoreHierarchyTest, InstantiateCopiesTheTree) {
    GameObject* original = GameObject::Create("Tower");
    original->SetTag("Tower");
    original->SetLayer(8);
    original->AddComponent<Marker>()->value = 5;
    GameObject* muzzle = GameObject::Create("Muzzle", &original->GetTransform());
    muzzle->GetTransform().SetLocalPosition({0, 1, 0});
    muzzle->SetActive(false);
    GameObject* holder = GameObject::Create("holder");
    holder->GetTransform().SetPosition({3, 0, 0});

    GameObject* copy = Instantiate(original, &holder->GetTransform());
    // The copy's name gets "(Clone)" added, while tag, layer and component fields are carried over
    // unchanged.
    EXPECT_EQ(copy->Name(), "Tower(Clone)");
    EXPECT_EQ(copy->Tag(), "Tower");
    EXPECT_EQ(copy->Layer(), 8);
    EXPECT_EQ(copy->GetComponent<Marker>()->value, 5);
    // The component and the instance id must be the copy's own; sharing them would tie the two
    // objects together.
    EXPECT_NE(copy->GetComponent<Marker>(), original->GetComponent<Marker>());
    EXPECT_NE(copy->GetInstanceID(), original->GetInstanceID());
    Transform* copiedMuzzle = copy->GetTransform().Find("Muzzle");
    ASSERT_NE(copiedMuzzle, nullptr);
    EXPECT_FALSE(copiedMuzzle->GetGameObject().ActiveSelf());
    // The copy keeps its local placement under the holder, which puts it at (3, 0, 0); the
    // muzzle's local (0, 1, 0) then lands at (3, 1, 0), inactive or not.
    ExpectNear(copiedMuzzle->Position(), {3, 1, 0});
    // Instantiating a component copies its whole object and returns the matching component on the
    // copy.
    Marker* fromComponent = Instantiate(original->GetComponent<Marker>());
    EXPECT_EQ(fromComponent->GetGameObject().Name(), "Tower(Clone)");
}

// The count of children switched on follows every change of the hierarchy that can move it: a
// seeded run of creations, switches, moves (under another parent or to the root), copies of whole
// subtrees and destructions (at once, and at the frame's end, until which the child still counts),
// checked after each against a count of the children themselves.
TEST_F(CoreHierarchyTest, ActiveChildCountFollowsEveryChange) {
    std::mt19937 random(11);
    // Gives a number from 0 to n - 1; n must be above zero, as the remainder by zero is undefined.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<Ref<GameObject>> objects;
    // Drops references whose objects are gone before picking, so the result is a live object, or
    // null when none is left. An object waiting for the frame's end is still live here and can be
    // picked.
    auto any = [&]() -> GameObject* {
        std::erase_if(objects, [](const Ref<GameObject>& o) { return !o; });
        return objects.empty() ? nullptr
                               : objects[static_cast<size_t>(pick(static_cast<int>(objects.size())))].Get();
    };
    // One time in four asks for the root outright; it also falls back to the root when no object
    // is left to be a parent.
    auto parentOf = [&]() -> Transform* {
        GameObject* p = pick(4) == 0 ? nullptr : any();
        return p ? &p->GetTransform() : nullptr;
    };
    auto check = [&](int step) {
        std::erase_if(objects, [](const Ref<GameObject>& o) { return !o; });
        for (const Ref<GameObject>& o : objects) {
            // Counts the children's own switches, so an active child counts even when its parent
            // is inactive.
            int on = 0;
            for (const Transform* child : o->GetTransform().Children())
                on += child->GetGameObject().ActiveSelf();
            // A failed ASSERT returns from this lambda alone, which is why the loop below asks
            // HasFatalFailure after each check.
            ASSERT_EQ(o->GetTransform().ActiveChildCount(), on) << o->Name() << " after step " << step;
        }
    };
    for (int step = 0; step < 600; ++step) {
        GameObject* target = any();
        // With no object left the step has to create one, since the other cases use target.
        switch (target ? pick(7) : 0) {
            case 0: {
                GameObject* made = GameObject::Create("o" + std::to_string(step), parentOf());
                if (pick(2)) made->SetActive(false);
                objects.emplace_back(made);
                break;
            }
            case 1:
            case 2:
                target->SetActive(!target->ActiveSelf());
                break;
            case 3:
                target->GetTransform().SetParent(parentOf(), pick(2) == 0);  // own subtree refused
                break;
            case 4: {
                GameObject* copy = Instantiate(target, parentOf());
                objects.emplace_back(copy);
                // Adds the copy's direct children to the pool as well, so later steps can pick
                // objects inside a copied subtree. Deeper ones are not added.
                for (int i = 0; i < copy->GetTransform().ChildCount(); ++i)
                    objects.emplace_back(&copy->GetTransform().GetChild(i)->GetGameObject());
                break;
            }
            case 5:
                if (pick(2))
                    DestroyImmediate(target);
                else
                    Destroy(target);
                break;
            case 6:
                // Ends a frame, which carries out the pending Destroy calls and so lowers their
                // parents' counts.
                Step();
                break;
        }
        check(step);
        if (HasFatalFailure()) return;
    }
}

TEST_F(CoreHierarchyTest, TagsAndLayers) {
    LayerMask::Define(8, "IUnit");
    EXPECT_EQ(LayerMask::NameToLayer("IUnit"), 8);
    // "UI" has layer 5 without being defined here, while an unknown name gives -1.
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("missing"), -1);
    // The mask has one bit per known layer, here 256 + 32 = 288; the unknown name adds no bit
    // instead of failing.
    EXPECT_EQ(LayerMask::GetMask({"IUnit", "UI", "missing"}), (1u << 8) | (1u << 5));
    GameObject* a = GameObject::Create("a");
    a->SetTag("Enemy");
    GameObject::Create("b")->SetTag("Enemy");
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), a);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Enemy").size(), 2u);
    // A reset drops the defined layer names, so they must be defined again afterwards.
    Engine::Reset();
    EXPECT_EQ(LayerMask::NameToLayer("IUnit"), -1);
}

}  // namespace
}  // namespace lf

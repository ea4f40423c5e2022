/*
 * Drives the scene tree with random changes and compares it with a simple model after the steps
 * that change something. Each change is made twice, once in the model and once through the engine,
 * and ExpectMatches then walks both from the roots down. Two smaller tests cover destroying a
 * subtree and objects with a rect transform.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Transform;

// The tree as plain lists, to hold the scene's roots, children, sibling indices and active state
// against after every change.
struct Model {
    std::vector<GameObject*> roots;
    std::map<GameObject*, std::vector<GameObject*>> children;
    // Null marks a root, which is what ends the upward walks below.
    std::map<GameObject*, GameObject*> parent;
    std::map<GameObject*, bool> activeSelf;

    // Returns the live list, so callers edit the model through it. It depends on the current
    // parent entry, so detach before changing that entry.
    std::vector<GameObject*>& SiblingsOf(GameObject* go) {
        GameObject* p = parent[go];
        return p ? children[p] : roots;
    }
    void Add(GameObject* go, GameObject* under) {
        parent[go] = under;
        activeSelf[go] = true;
        // Makes an empty child list for the new object.
        children[go];
        SiblingsOf(go).push_back(go);
    }
    void Detach(GameObject* go) {
        auto& s = SiblingsOf(go);
        s.erase(std::find(s.begin(), s.end(), go));
    }
    // Drops the object and all below it, children first. It leaves the parent's list alone, so
    // Detach must come before it, while the parent entry still exists.
    void Forget(GameObject* go) {
        for (GameObject* c : children[go])
            Forget(c);
        children.erase(go);
        parent.erase(go);
        activeSelf.erase(go);
    }
    // The walk starts at the object itself, so an object counts as under itself.
    bool IsUnder(GameObject* go, GameObject* ancestor) {
        for (GameObject* p = go; p; p = parent[p])
            if (p == ancestor) return true;
        return false;
    }
    // Active means that the object and each of its ancestors have their own flag set; one inactive
    // ancestor is enough to say no.
    bool ActiveInHierarchy(GameObject* go) {
        for (GameObject* p = go; p; p = parent[p])
            if (!activeSelf[p]) return false;
        return true;
    }
    // The map is ordered by pointer value, so the list is not in creation order.
    std::vector<GameObject*> All() const {
        std::vector<GameObject*> out;
        for (const auto& entry : parent)
            out.push_back(entry.first);
        return out;
    }
};

std::vector<GameObject*> Objects(const std::vector<Transform*>& transforms) {
    std::vector<GameObject*> out;
    for (Transform* t : transforms)
        out.push_back(&t->gameObject());
    return out;
}

class Hierarchy : public testing_support::EngineTest {
  protected:
    // The ASSERT macros need a function that returns void; a failure ends this check at the first
    // difference, not the test that called it.
    void ExpectMatches(Model& model, int step) {
        const engine::Scene& scene = engine().scenes().activeScene();
        ASSERT_EQ(scene.roots(), model.roots) << "roots after step " << step;
        for (size_t i = 0; i < model.roots.size(); ++i)
            ASSERT_EQ(model.roots[i]->transform().GetSiblingIndex(), static_cast<int>(i)) << "step " << step;
        for (GameObject* go : model.All()) {
            Transform& t = go->transform();
            const auto& kids = model.children[go];
            ASSERT_EQ(Objects(t.children()), kids) << go->name() << " after step " << step;
            ASSERT_EQ(t.childCount(), static_cast<int>(kids.size()));
            for (size_t i = 0; i < kids.size(); ++i) {
                ASSERT_EQ(t.GetChild(static_cast<int>(i)), &kids[i]->transform());
                ASSERT_EQ(kids[i]->transform().GetSiblingIndex(), static_cast<int>(i)) << "step " << step;
            }
            GameObject* p = model.parent[go];
            ASSERT_EQ(t.parent(), p ? &p->transform() : nullptr);
            ASSERT_EQ(go->activeInHierarchy(), model.ActiveInHierarchy(go))
                << go->name() << " after step " << step;
        }
    }
};

TEST_F(Hierarchy, RootsChildrenSiblingIndicesAndActiveStateFollowEveryChange) {
    Model model;
    std::mt19937 rng(7);
    // The list must not be empty, or size minus one would wrap around.
    auto pick = [&](const std::vector<GameObject*>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
    };
    int made = 0;
    for (int step = 0; step < 3000; ++step) {
        const std::vector<GameObject*> all = model.All();
        // Below eight objects the step always creates a root, so the later branches have something
        // to pick from. Otherwise three numbers in ten create, one destroys, two change the
        // parent, two change the index, one toggles and one runs a frame.
        const int op = all.size() < 8 ? 0 : std::uniform_int_distribution<int>(0, 9)(rng);
        if (op <= 2) {
            GameObject* under = all.empty() || op == 0 ? nullptr : pick(all);
            GameObject& go =
                GameObject::Create(std::to_string(made++), under ? &under->transform() : nullptr);
            model.Add(&go, under);
        } else if (op == 3) {
            GameObject* go = pick(all);
            model.Detach(go);
            model.Forget(go);
            // The tree must lack the subtree at once, as the comparison follows without a frame in
            // between.
            engine::Destroy(go);
        } else if (op <= 5) {
            GameObject* go = pick(all);
            GameObject* to = op == 4 ? nullptr : pick(all);
            if (to && model.IsUnder(to, go)) continue;  // would make a cycle: refused, nothing to model
            // A move to the same parent is skipped, so the rule modelled below, that a moved
            // object goes last, is tried on real moves only.
            if (to == model.parent[go]) continue;
            model.Detach(go);
            model.parent[go] = to;
            model.SiblingsOf(go).push_back(go);
            go->transform().SetParent(to ? &to->transform() : nullptr, false);
        } else if (op <= 7) {
            GameObject* go = pick(all);
            if (!model.parent[go]) continue;  // a root keeps its place
            auto& s = model.SiblingsOf(go);
            // Both ends lie outside the valid indices on purpose. With three siblings the range is
            // -1 to 3; after the object is taken out two remain, so -1 clamps to 0 and 3 clamps to
            // 2, the end.
            const int index = std::uniform_int_distribution<int>(-1, static_cast<int>(s.size()))(rng);
            s.erase(std::find(s.begin(), s.end(), go));
            s.insert(s.begin() + std::clamp(index, 0, static_cast<int>(s.size())), go);
            go->transform().SetSiblingIndex(index);
        } else if (op == 8) {
            GameObject* go = pick(all);
            const bool active = !model.activeSelf[go];
            // Only the object's own flag changes; the effect on those below is worked out in
            // ActiveInHierarchy.
            model.activeSelf[go] = active;
            go->SetActive(active);
        } else {
            StepFrames(1);
        }
        ExpectMatches(model, step);
    }
}

TEST_F(Hierarchy, DestroyingASubtreeTakesItFromItsParentAndKeepsTheSiblingsInOrder) {
    GameObject& ward = GameObject::Create("ward");
    GameObject& a = GameObject::Create("a", &ward.transform());
    GameObject& room = GameObject::Create("room", &ward.transform());
    GameObject& c = GameObject::Create("c", &ward.transform());
    // Refs can still be compared with null after the objects are destroyed.
    std::vector<engine::Ref<GameObject>> inside{&room};
    for (int i = 0; i < 3; ++i) {
        GameObject& bed = GameObject::Create("bed", &room.transform());
        inside.emplace_back(&GameObject::Create("pillow", &bed.transform()));
        inside.emplace_back(&bed);
    }
    engine::Destroy(&room);
    for (const auto& ref : inside)
        EXPECT_TRUE(ref == nullptr) << "every object of the subtree tests as none at once";
    EXPECT_EQ(Objects(ward.transform().children()), (std::vector<GameObject*>{&a, &c}));
    EXPECT_EQ(c.transform().GetSiblingIndex(), 1);
    // The ward, a and c are left; the destroyed objects stop counting before the frame ends.
    EXPECT_EQ(engine().scenes().activeScene().ObjectCount(), 3u);
    StepFrames(1);
    EXPECT_EQ(ward.transform().childCount(), 2);
}

TEST_F(Hierarchy, ARectObjectKnowsItsRectTransformAndAPlainOneHasNone) {
    GameObject& panel = GameObject::Create("panel", nullptr, true);
    ASSERT_NE(panel.rectTransform(), nullptr);
    // The rect transform is the object's one transform seen as its derived type, not a second one
    // beside it.
    EXPECT_EQ(static_cast<Transform*>(panel.rectTransform()), &panel.transform());
    EXPECT_EQ(GameObject::Create("bed").rectTransform(), nullptr);
}

}  // namespace

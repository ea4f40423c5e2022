/*
 * Pins the enumeration order of Dictionary and HashSet: insertion order, except that a new key
 * takes the most recently freed slot first. Short scripts run by RunScript are compared with
 * written-out orders, and long random ones, in CompareWithModel, with ModelDictionary, a plain
 * array and free list that goes through the same steps. Further tests cover lookups, copies and
 * moves.
 */
#include "engine/base/Dictionary.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Random.h"

namespace {

using engine::Dictionary;
using engine::HashSet;

std::string Join(const std::vector<std::string>& keys) {
    std::string out;
    for (const auto& k : keys)
        out += (out.empty() ? "" : " ") + k;
    return out;
}

// Runs "+k" (Add), "=k" (Set), "-k" (Remove), "!" (Clear) and returns the enumeration order.
std::string RunScript(const std::string& script) {
    Dictionary<std::string, int> dict;
    std::istringstream ops(script);
    std::string op;
    int n = 0;
    while (ops >> op) {
        // A successful >> never yields an empty word, so op[0] and substr(1) are valid; for "!"
        // the key is empty and goes unused.
        const std::string key = op.substr(1);
        switch (op[0]) {
            case '+':
                dict.Add(key, ++n);
                break;
            case '=':
                dict.Set(key, ++n);
                break;
            case '-':
                dict.Remove(key);
                break;
            case '!':
                dict.Clear();
                break;
        }
    }
    std::vector<std::string> keys;
    for (const auto& [k, v] : dict)
        keys.push_back(k);
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and would not
    // compile in a function that returns a string.
    EXPECT_EQ(keys, dict.Keys());
    EXPECT_EQ(keys.size(), dict.Count());
    return Join(keys);
}

struct OrderCase {
    const char* script;
    const char* order;
};

TEST(Dictionary, EnumeratesInInsertionOrderReusingFreedSlots) {
    // In the third script a, b and c take slots 0, 1 and 2; freeing a and then c leaves 2 as the
    // latest, so d goes to 2 and e to 0, giving "e b d".
    const OrderCase cases[] = {
        {"+a +b +c", "a b c"},
        {"+a +b +c -b +d", "a d c"},        // the new key takes the removed one's place
        {"+a +b +c -a -c +d +e", "e b d"},  // the most recently freed slot is reused first
        {"+a +b -b -a +c +d +e", "c d e"},  // free slots first, then the end
        {"+a +b +c -b +b", "a b c"},        // a re-added key lands in its old slot
        {"+a +b =a =c", "a b c"},           // Set replaces in place, or appends
        {"+a +a +b", "a b"},                // Add of a present key changes nothing
        {"-x +a -a -a +b", "b"},            // removing an absent key frees nothing
        {"+a +b -a ! +c +d", "c d"},        // Clear forgets the free list
        {"+a +b +c +d +e +f +g +h +i -c -g +x +y", "a b y d e f x h i"},  // across a regrowth
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunScript(c.script), c.order) << c.script;
}

// Straight model of the entry array and its free list, to compare long random scripts against.
struct ModelDictionary {
    // An empty optional marks a freed slot, whose index is then held in freed. Slots are never
    // erased, since that would shift the indices kept there.
    std::vector<std::optional<int>> slots;
    std::vector<size_t> freed;  // back = most recently freed
    bool Add(int k) {
        for (const auto& s : slots)
            if (s == k) return false;
        if (!freed.empty()) {
            slots[freed.back()] = k;
            freed.pop_back();
        } else {
            slots.push_back(k);
        }
        return true;
    }
    bool Remove(int k) {
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i] == k) {
                slots[i].reset();
                freed.push_back(i);
                return true;
            }
        return false;
    }
    std::vector<int> Order() const {
        std::vector<int> out;
        for (const auto& s : slots)
            if (s) out.push_back(*s);
        return out;
    }
};

// Every key in one bucket chain: removal from the middle of a chain must keep the others.
struct CollidingHash {
    size_t operator()(int) const { return 7; }
};

// Returns void because the ASSERT macros need it; a failure ends this call alone, and the fixed
// seed makes the failing script repeatable.
template <class Hash>
void CompareWithModel(uint32_t seed, int keyRange) {
    Dictionary<int, int, Hash> dict;
    ModelDictionary model;
    engine::Random random(seed);
    for (int step = 0; step < 3000; ++step) {
        const int key = random.Range(0, keyRange);
        // Range excludes its upper bound, so about one step in three removes, and the keys run
        // from 0 to keyRange - 1.
        if (random.Range(0, 3) == 0) {
            ASSERT_EQ(dict.Remove(key), model.Remove(key)) << "step " << step;
        } else {
            ASSERT_EQ(dict.Add(key, key * 10), model.Add(key)) << "step " << step;
        }
        if (step % 97 == 0) {
            ASSERT_EQ(dict.Keys(), model.Order()) << "step " << step;
        }
    }
    // The last step, 2999, is not a multiple of 97, so the final state needs its own comparison.
    ASSERT_EQ(dict.Keys(), model.Order());
    for (int k = 0; k < keyRange; ++k) {
        // Values were stored as key * 10, so a value that got separated from its key shows up
        // here.
        const int* v = dict.Find(k);
        ASSERT_EQ(v != nullptr, dict.ContainsKey(k));
        if (v) {
            EXPECT_EQ(*v, k * 10);
        }
    }
}

TEST(Dictionary, MatchesTheEntryArrayModelOverLongScripts) {
    CompareWithModel<std::hash<int>>(1, 200);
    CompareWithModel<std::hash<int>>(2, 20);
    CompareWithModel<CollidingHash>(3, 40);
}

TEST(Dictionary, LookupsAndAccess) {
    Dictionary<std::string, int> dict{{"gold", 5}, {"diamond", 2}};
    int out = -1;
    EXPECT_TRUE(dict.TryGetValue("gold", out));
    EXPECT_EQ(out, 5);
    EXPECT_FALSE(dict.TryGetValue("wood", out));
    EXPECT_EQ(out, 5) << "a failed TryGetValue must leave the output alone";
    EXPECT_EQ(dict.Find("wood"), nullptr);
    EXPECT_THROW((void)dict.At("wood"), std::out_of_range);
    EXPECT_EQ(dict["wood"], 0) << "operator[] inserts a default value";
    dict["gold"] += 1;
    EXPECT_EQ(dict.At("gold"), 6);
    // The 0 comes last because operator[] above appended "wood" after the two initial keys.
    EXPECT_EQ(dict.Values(), (std::vector<int>{6, 2, 0}));
    for (auto& [k, v] : dict)
        v *= 10;
    EXPECT_EQ(dict.Values(), (std::vector<int>{60, 20, 0}));
}

TEST(Dictionary, CopiesAreIndependentAndKeepTheFreeList) {
    Dictionary<std::string, int> a;
    a.Add("x", 1);
    a.Add("y", 2);
    a.Add("z", 3);
    a.Remove("x");
    Dictionary<std::string, int> b = a;
    // The copy has the first slot free, left by x, so w lands in front of y and z; a is checked
    // next because it must not change with b.
    b.Add("w", 4);
    EXPECT_EQ(Join(b.Keys()), "w y z") << "the copy reuses the freed slot too";
    EXPECT_EQ(Join(a.Keys()), "y z");
    a = b;
    a.Remove("y");
    EXPECT_EQ(Join(a.Keys()), "w z");
    EXPECT_EQ(Join(b.Keys()), "w y z");
    Dictionary<std::string, int> c = std::move(a);
    EXPECT_EQ(Join(c.Keys()), "w z");
    EXPECT_TRUE(c.ContainsKey("z"));
}

TEST(HashSet, FollowsTheSameOrderRules) {
    HashSet<int> set{1, 2, 3};
    EXPECT_FALSE(set.Add(2));
    EXPECT_TRUE(set.Remove(1));
    EXPECT_FALSE(set.Remove(1));
    EXPECT_TRUE(set.Add(9));
    // Removing 1 frees the first slot and 9 takes it, so 9 comes before 2 and 3.
    std::vector<int> order(set.begin(), set.end());
    EXPECT_EQ(order, (std::vector<int>{9, 2, 3}));
    EXPECT_TRUE(set.Contains(9));
    EXPECT_FALSE(set.Contains(1));
    EXPECT_EQ(set.Count(), 3u);
    set.Clear();
    EXPECT_TRUE(set.Empty());
    EXPECT_FALSE(set.Contains(9));
}

}  // namespace

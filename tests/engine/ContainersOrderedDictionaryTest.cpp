#include "engine/containers/OrderedDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lf {
namespace {

template <class K, class V>
std::vector<K> Order(const OrderedDictionary<K, V>& d) {
    std::vector<K> keys;
    for (const auto& [key, value] : d)
        keys.push_back(key);
    return keys;
}

TEST(ContainersOrderedDictionaryTest, FreedSlotIsTakenByTheNextInsertion) {
    OrderedDictionary<int, std::string> d;
    d.Add(12, "a");
    d.Add(13, "b");
    d.Add(14, "c");
    d.Remove(13);
    d.Add(20, "d");
    EXPECT_EQ(Order(d), (std::vector<int>{12, 20, 14}));
    EXPECT_EQ(d.Keys(), (std::vector<int>{12, 20, 14}));
    EXPECT_EQ(d.Values(), (std::vector<std::string>{"a", "d", "c"}));
}

TEST(ContainersOrderedDictionaryTest, OrderAfterMixedRemovalsAndInsertions) {
    struct Step {
        char op;  // '+' add, '-' remove, '=' set, 'c' clear
        int key;
        std::vector<int> order;  // expected order after the step
    };
    const Step steps[] = {
        {'+', 1, {1}},
        {'+', 2, {1, 2}},
        {'+', 3, {1, 2, 3}},
        {'+', 4, {1, 2, 3, 4}},
        {'-', 2, {1, 3, 4}},
        {'-', 4, {1, 3}},           // freed: 4's slot, then 2's (last freed first)
        {'+', 5, {1, 3, 5}},        // takes slot 3 (4's)
        {'+', 6, {1, 6, 3, 5}},     // takes slot 1 (2's)
        {'+', 7, {1, 6, 3, 5, 7}},  // no free slot: appended
        {'=', 3, {1, 6, 3, 5, 7}},  // setting an existing key keeps its slot
        {'-', 1, {6, 3, 5, 7}},
        {'-', 99, {6, 3, 5, 7}},    // removing a missing key frees nothing
        {'=', 8, {8, 6, 3, 5, 7}},  // setting a new key takes the freed slot 0
        {'-', 7, {8, 6, 3, 5}},
        {'-', 8, {6, 3, 5}},
        {'+', 9, {9, 6, 3, 5}},  // 8's slot was freed last
        {'+', 10, {9, 6, 3, 5, 10}},
        {'c', 0, {}},
        {'+', 11, {11}},  // after Clear the slots start again from the first
        {'+', 12, {11, 12}},
    };
    OrderedDictionary<int, int> d;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(1, s.op) + std::to_string(s.key));
        if (s.op == '+') {
            EXPECT_TRUE(d.Add(s.key, s.key * 10));
        }
        if (s.op == '-') d.Remove(s.key);
        if (s.op == '=') d.Set(s.key, -s.key);
        if (s.op == 'c') d.Clear();
        EXPECT_EQ(Order(d), s.order);
        EXPECT_EQ(d.Count(), static_cast<int>(s.order.size()));
    }
    EXPECT_EQ(*d.Find(11), 110);
}

TEST(ContainersOrderedDictionaryTest, AddRefusesAnExistingKeyAndIndexInserts) {
    OrderedDictionary<std::string, int> d;
    EXPECT_TRUE(d.Add("gold", 1));
    EXPECT_FALSE(d.Add("gold", 2));
    EXPECT_EQ(*d.Find("gold"), 1);
    d["diamond"] += 5;
    EXPECT_EQ(d.ValueOr("diamond", -1), 5);
    EXPECT_EQ(d.ValueOr("energy", -1), -1);
    EXPECT_FALSE(d.ContainsKey("energy"));
    EXPECT_EQ(d.Find("energy"), nullptr);
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"gold", "diamond"}));
}

TEST(ContainersOrderedDictionaryTest, RemovalDuringIterationSkipsTheRemoved) {
    OrderedDictionary<int, int> d{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    std::vector<int> seen;
    for (auto& [key, value] : d) {
        seen.push_back(key);
        if (key == 2) {
            d.Remove(3);
            d.Add(5, 5);  // takes 3's slot, ahead of the iterator, so it is seen
            d.Add(6, 6);  // appended, also seen
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 5, 4, 6}));
}

TEST(ContainersOrderedDictionaryTest, EqualityFollowsOrder) {
    OrderedDictionary<int, int> a{{1, 1}, {2, 2}};
    OrderedDictionary<int, int> b{{2, 2}, {1, 1}};
    OrderedDictionary<int, int> c{{1, 1}, {2, 2}};
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == c);
}

}  // namespace
}  // namespace lf

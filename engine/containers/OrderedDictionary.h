#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lf {

// A dictionary that iterates its entries in slot order. Entries live in a row of slots: an insertion
// takes the most recently freed slot when there is one (last freed, first taken), otherwise a new slot at
// the end; a removal frees its slot. So with entries 12, 13, 14, removing 13 and adding 20 iterates
// 12, 20, 14. Clear empties every slot and forgets the freed ones, so the next insertions start again at
// the first slot. The saved profile relies on this order, so it is part of the contract.
//
// Iterators walk slot indexes through the dictionary itself: an insertion or removal during iteration
// never leaves an iterator dangling (a removed entry is skipped, an entry added in a freed slot before
// the iterator is not visited, one added at the end is).
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedDictionary {
  public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

    template <bool Const>
    class Iterator {
      public:
        using Owner = std::conditional_t<Const, const OrderedDictionary, OrderedDictionary>;
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedDictionary::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        Iterator() = default;
        Iterator(Owner* owner, size_t slot) : owner_(owner), slot_(slot) { Skip(); }
        // A mutable iterator converts to a read-only one.
        operator Iterator<true>() const { return Iterator<true>(owner_, slot_); }  // NOLINT: implicit

        reference operator*() const { return *owner_->slots_[slot_].entry; }
        pointer operator->() const { return &*owner_->slots_[slot_].entry; }
        Iterator& operator++() {
            ++slot_;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return Index() == other.Index(); }

      private:
        void Skip() {
            while (owner_ && slot_ < owner_->slots_.size() && !owner_->slots_[slot_].entry)
                ++slot_;
        }
        // An iterator past the last slot equals end(), however many slots there are now.
        size_t Index() const { return owner_ && slot_ < owner_->slots_.size() ? slot_ : kEnd; }

        Owner* owner_ = nullptr;
        size_t slot_ = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<std::pair<K, V>> entries) {
        for (const auto& [key, value] : entries)
            Add(key, value);
    }

    int Count() const { return count_; }
    bool Empty() const { return count_ == 0; }

    // Adds a new entry; false (and nothing changed) when the key is there already.
    bool Add(const K& key, V value) {
        if (index_.contains(key)) return false;
        Insert(key, std::move(value));
        return true;
    }
    // Sets the value of a key: in place when the key is there (its slot is kept), else as a new entry.
    void Set(const K& key, V value) {
        if (V* existing = Find(key))
            *existing = std::move(value);
        else
            Insert(key, std::move(value));
    }
    // The value of a key, added with a default value when the key is not there.
    V& operator[](const K& key) {
        if (V* existing = Find(key)) return *existing;
        return Insert(key, V{});
    }

    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second].entry->second;
    }
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &slots_[it->second].entry->second;
    }
    bool ContainsKey(const K& key) const { return index_.contains(key); }
    // The value of a key, or `fallback` when it is not there.
    V ValueOr(const K& key, V fallback) const {
        const V* found = Find(key);
        return found ? *found : std::move(fallback);
    }

    // Removes a key; its slot is the first that the next insertion takes.
    bool Remove(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        int slot = it->second;
        index_.erase(it);
        slots_[slot].entry.reset();
        slots_[slot].nextFree = freeHead_;
        freeHead_ = slot;
        --count_;
        return true;
    }

    void Clear() {
        slots_.clear();
        index_.clear();
        freeHead_ = -1;
        count_ = 0;
    }

    // The keys and the values in iteration order.
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(count_);
        for (const auto& entry : *this)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(count_);
        for (const auto& entry : *this)
            values.push_back(entry.second);
        return values;
    }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, kEnd); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, kEnd); }

    bool operator==(const OrderedDictionary& other) const {
        if (count_ != other.count_) return false;
        auto a = begin();
        auto b = other.begin();
        for (; a != end(); ++a, ++b)
            if (!KeyEqual{}(a->first, b->first) || !(a->second == b->second)) return false;
        return true;
    }

  private:
    static constexpr size_t kEnd = static_cast<size_t>(-1);

    struct Slot {
        std::optional<value_type> entry;
        int nextFree = -1;
    };

    V& Insert(const K& key, V value) {
        int slot;
        if (freeHead_ >= 0) {
            slot = freeHead_;
            freeHead_ = slots_[slot].nextFree;
            slots_[slot].nextFree = -1;
        } else {
            slot = static_cast<int>(slots_.size());
            slots_.emplace_back();
        }
        slots_[slot].entry.emplace(key, std::move(value));
        index_.emplace(key, slot);
        ++count_;
        return slots_[slot].entry->second;
    }

    std::vector<Slot> slots_;
    std::unordered_map<K, int, Hash, KeyEqual> index_;
    int freeHead_ = -1;
    int count_ = 0;
};

}  // namespace lf

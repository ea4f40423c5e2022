#pragma once
// Hash dictionary and set that enumerate in the order the original runtime does: entries live in an
// array in insertion order, a removed entry's slot goes onto a free list (most recently freed first)
// and the next insert reuses it, so the new entry enumerates at the removed one's place. Clear starts
// over. Lookups go through a hash index over the entry array.
//
// Adding or removing while enumerating invalidates the iterators (the caller must not do it), as
// the original runtime forbids it too.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
namespace detail {

// The shared entry array and hash index. `Stored` is what the slots hold; KeyOf gives its key.
template <class Stored, class Key, class KeyOf, class Hash, class Eq>
class OrderedHashTable {
  public:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    struct Slot {
        std::optional<Stored> item;  // empty while the slot is on the free list
        size_t hash = 0;
        size_t next = kNone;  // next slot in the bucket chain, or in the free list when empty
    };

    template <bool Const, class Ref>
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_cvref_t<Ref>;
        using difference_type = std::ptrdiff_t;
        using reference = Ref;
        using pointer = std::remove_reference_t<Ref>*;
        using Slots = std::conditional_t<Const, const std::vector<Slot>, std::vector<Slot>>;

        Iterator() = default;
        Iterator(Slots* slots, size_t index) : slots_(slots), index_(index) { SkipFree(); }
        // iterator -> const_iterator
        template <bool C = Const, class R>
        requires C Iterator(const Iterator<false, R>& other) : slots_(other.slots_), index_(other.index_) {}

        reference operator*() const { return *(*slots_)[index_].item; }
        pointer operator->() const { return &*(*slots_)[index_].item; }
        Iterator& operator++() {
            ++index_;
            SkipFree();
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }

      private:
        template <bool, class>
        friend class Iterator;
        void SkipFree() {
            while (slots_ && index_ < slots_->size() && !(*slots_)[index_].item)
                ++index_;
        }
        Slots* slots_ = nullptr;
        size_t index_ = 0;
    };

    OrderedHashTable() = default;
    OrderedHashTable(const OrderedHashTable&) = default;
    // A moved-from table is left empty and usable.
    OrderedHashTable(OrderedHashTable&& other) noexcept
        : slots_(std::move(other.slots_)),
          buckets_(std::move(other.buckets_)),
          freeList_(other.freeList_),
          freeCount_(other.freeCount_),
          shift_(other.shift_) {
        other.Clear();
    }
    // Slots hold const keys, which cannot be assigned in place: copy, then move in.
    OrderedHashTable& operator=(const OrderedHashTable& other) {
        if (this != &other) *this = OrderedHashTable(other);
        return *this;
    }
    OrderedHashTable& operator=(OrderedHashTable&& other) noexcept {
        if (this != &other) {
            slots_ = std::move(other.slots_);
            buckets_ = std::move(other.buckets_);
            freeList_ = other.freeList_;
            freeCount_ = other.freeCount_;
            shift_ = other.shift_;
            other.Clear();
        }
        return *this;
    }

    size_t Count() const { return slots_.size() - freeCount_; }
    bool Empty() const { return Count() == 0; }

    void Clear() {
        slots_.clear();
        buckets_.clear();
        freeList_ = kNone;
        freeCount_ = 0;
    }

    size_t IndexOf(const Key& key) const {
        if (buckets_.empty()) return kNone;
        const size_t h = hash_(key);
        for (size_t i = buckets_[BucketOf(h)]; i != kNone; i = slots_[i].next) {
            const Slot& s = slots_[i];
            if (s.hash == h && eq_(KeyOf{}(*s.item), key)) return i;
        }
        return kNone;
    }

    // Inserts a new item (whose key must be absent) and returns its slot index.
    template <class... Args>
    size_t Insert(const Key& key, Args&&... args) {
        const size_t h = hash_(key);
        size_t index;
        if (freeCount_ > 0) {
            index = freeList_;
            freeList_ = slots_[index].next;
            --freeCount_;
        } else {
            if (slots_.size() >= buckets_.size()) Grow();
            index = slots_.size();
            slots_.emplace_back();
        }
        Slot& s = slots_[index];
        s.item.emplace(std::forward<Args>(args)...);
        s.hash = h;
        size_t& head = buckets_[BucketOf(h)];
        s.next = head;
        head = index;
        return index;
    }

    bool Erase(const Key& key) {
        if (buckets_.empty()) return false;
        const size_t h = hash_(key);
        size_t* link = &buckets_[BucketOf(h)];
        while (*link != kNone) {
            const size_t i = *link;
            Slot& s = slots_[i];
            if (s.hash == h && eq_(KeyOf{}(*s.item), key)) {
                *link = s.next;
                s.item.reset();
                s.next = freeList_;
                freeList_ = i;
                ++freeCount_;
                return true;
            }
            link = &s.next;
        }
        return false;
    }

    Stored& ItemAt(size_t index) { return *slots_[index].item; }
    const Stored& ItemAt(size_t index) const { return *slots_[index].item; }

    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }

  private:
    size_t BucketOf(size_t h) const {
        // Fibonacci mixing: std::hash of integers is the identity.
        return static_cast<size_t>((static_cast<uint64_t>(h) * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    void Grow() {
        const size_t size = buckets_.empty() ? 8 : buckets_.size() * 2;
        shift_ = 64;
        for (size_t n = size; n > 1; n >>= 1)
            --shift_;
        buckets_.assign(size, kNone);
        for (size_t i = 0; i < slots_.size(); ++i) {
            Slot& s = slots_[i];
            if (!s.item) continue;  // free-list links stay as they are
            size_t& head = buckets_[BucketOf(s.hash)];
            s.next = head;
            head = i;
        }
    }

    std::vector<Slot> slots_;
    std::vector<size_t> buckets_;
    size_t freeList_ = kNone;
    size_t freeCount_ = 0;
    int shift_ = 64;
    [[no_unique_address]] Hash hash_;
    [[no_unique_address]] Eq eq_;
};

struct PairKey {
    template <class P>
    const auto& operator()(const P& p) const {
        return p.first;
    }
};
struct SelfKey {
    template <class T>
    const T& operator()(const T& t) const {
        return t;
    }
};

}  // namespace detail

template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
class Dictionary {
  public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

  private:
    using Table = detail::OrderedHashTable<value_type, K, detail::PairKey, Hash, Eq>;

  public:
    using iterator = typename Table::template Iterator<false, value_type&>;
    using const_iterator = typename Table::template Iterator<true, const value_type&>;

    Dictionary() = default;
    // A repeated key keeps the last value.
    Dictionary(std::initializer_list<value_type> items) {
        for (const auto& [k, v] : items)
            Set(k, v);
    }

    // False, and no change, when the key exists.
    bool Add(const K& key, V value) {
        if (table_.IndexOf(key) != Table::kNone) return false;
        table_.Insert(key, key, std::move(value));
        return true;
    }
    // Inserts, or replaces the value in place (the entry keeps its position).
    void Set(const K& key, V value) {
        const size_t i = table_.IndexOf(key);
        if (i != Table::kNone)
            table_.ItemAt(i).second = std::move(value);
        else
            table_.Insert(key, key, std::move(value));
    }
    // Inserts a default value when the key is absent.
    V& operator[](const K& key) {
        size_t i = table_.IndexOf(key);
        if (i == Table::kNone) i = table_.Insert(key, key, V{});
        return table_.ItemAt(i).second;
    }
    bool Remove(const K& key) { return table_.Erase(key); }
    bool ContainsKey(const K& key) const { return table_.IndexOf(key) != Table::kNone; }

    V* Find(const K& key) {
        const size_t i = table_.IndexOf(key);
        return i == Table::kNone ? nullptr : &table_.ItemAt(i).second;
    }
    const V* Find(const K& key) const {
        const size_t i = table_.IndexOf(key);
        return i == Table::kNone ? nullptr : &table_.ItemAt(i).second;
    }
    bool TryGetValue(const K& key, V& out) const {
        const V* v = Find(key);
        if (!v) return false;
        out = *v;
        return true;
    }
    // Throws std::out_of_range when the key is absent.
    const V& At(const K& key) const {
        const V* v = Find(key);
        if (!v) throw std::out_of_range("key not found in dictionary");
        return *v;
    }
    V& At(const K& key) {
        V* v = Find(key);
        if (!v) throw std::out_of_range("key not found in dictionary");
        return *v;
    }

    size_t Count() const { return table_.Count(); }
    bool Empty() const { return table_.Empty(); }
    void Clear() { table_.Clear(); }

    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(Count());
        for (const auto& kv : *this)
            out.push_back(kv.first);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(Count());
        for (const auto& kv : *this)
            out.push_back(kv.second);
        return out;
    }

    iterator begin() { return iterator(&table_.Slots(), 0); }
    iterator end() { return iterator(&table_.Slots(), table_.Slots().size()); }
    const_iterator begin() const { return const_iterator(&table_.Slots(), 0); }
    const_iterator end() const { return const_iterator(&table_.Slots(), table_.Slots().size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

  private:
    Table table_;
};

template <class T, class Hash = std::hash<T>, class Eq = std::equal_to<T>>
class HashSet {
    using Table = detail::OrderedHashTable<T, T, detail::SelfKey, Hash, Eq>;

  public:
    using value_type = T;
    using const_iterator = typename Table::template Iterator<true, const T&>;
    using iterator = const_iterator;

    HashSet() = default;
    HashSet(std::initializer_list<T> items) {
        for (const T& t : items)
            Add(t);
    }

    // False, and no change, when the item is already in the set.
    bool Add(const T& item) {
        if (table_.IndexOf(item) != Table::kNone) return false;
        table_.Insert(item, item);
        return true;
    }
    bool Remove(const T& item) { return table_.Erase(item); }
    bool Contains(const T& item) const { return table_.IndexOf(item) != Table::kNone; }

    size_t Count() const { return table_.Count(); }
    bool Empty() const { return table_.Empty(); }
    void Clear() { table_.Clear(); }

    const_iterator begin() const { return const_iterator(&table_.Slots(), 0); }
    const_iterator end() const { return const_iterator(&table_.Slots(), table_.Slots().size()); }

  private:
    Table table_;
};

}  // namespace engine

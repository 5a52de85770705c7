#pragma once
// The listed components of one kind (the enabled cameras, the playing feedbacks...), kept
// by the components themselves so that systems never search the scene. Each component
// holds a RegistrySlot; the slot leaves its registry when the component is destroyed, so
// a component is never left listed, whatever path removed it.
//
// The order is an explicit choice: Kept lists stay in the order they were added (removal
// shifts the rest up; the main camera is the first one listed), Any lists move their last
// item into a gap (removal costs nothing).
#include <cstddef>
#include <vector>

#include "engine/core/RegistrySlot.h"

namespace engine {

enum class ListOrder { Kept, Any };

template <class T>
class ComponentRegistry final : public SlotOwner {
public:
    ComponentRegistry(ListOrder order, size_t capacity) : order_(order) {
        items_.reserve(capacity);
        slots_.reserve(capacity);
    }
    // Whatever is still listed is let go (its slots then leave nothing).
    ~ComponentRegistry() {
        for (RegistrySlot* s : slots_)
            if (s) s->owner_ = nullptr;
    }
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // Lists `item` at the end, unless its slot is listed already.
    void Add(T* item, RegistrySlot& slot) {
        if (slot.owner_) return;
        slot.owner_ = this;
        slot.index_ = items_.size();
        items_.push_back(item);
        slots_.push_back(&slot);
    }
    // Unlists the item holding `slot`; nothing when it is not listed. During a Walk it
    // leaves a gap, closed (in order) when the walk ends.
    void Remove(RegistrySlot& slot) {
        if (slot.owner_ != this) return;
        const size_t at = slot.index_;
        slot.owner_ = nullptr;
        if (walking_ > 0) {
            items_[at] = nullptr;
            slots_[at] = nullptr;
            gaps_ = true;
        } else if (order_ == ListOrder::Any) {
            items_[at] = items_.back();
            slots_[at] = slots_.back();
            slots_[at]->index_ = at;
            items_.pop_back();
            slots_.pop_back();
        } else {
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
            slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(at));
            Renumber(at);
        }
    }
    // The listed items; valid until the next Add or Remove.
    const std::vector<T*>& items() const { return items_; }
    size_t size() const { return items_.size(); }

    // Calls `f(item)` for each item listed when the walk starts. Items removed meanwhile
    // are skipped; items added meanwhile wait for the next walk.
    template <class F>
    void Walk(F&& f) {
        struct Walking {
            ComponentRegistry& r;
            explicit Walking(ComponentRegistry& registry) : r(registry) { ++r.walking_; }
            ~Walking() {
                if (--r.walking_ == 0 && r.gaps_) r.CloseGaps();
            }
        } walking(*this);
        const size_t n = items_.size();
        for (size_t i = 0; i < n; ++i)
            if (T* item = items_[i]) f(item);
    }
    // Unlists every item for which `pred(item)` holds, keeping the others' order.
    template <class P>
    void RemoveIf(P&& pred) {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i] || !pred(items_[i])) continue;
            slots_[i]->owner_ = nullptr;
            items_[i] = nullptr;
            slots_[i] = nullptr;
            gaps_ = true;
        }
        if (walking_ == 0 && gaps_) CloseGaps();
    }
    // Sorts by `less`; an insertion sort, so equals keep their order and nothing is allocated.
    template <class L>
    void SortKeepingTies(L&& less) {
        for (size_t i = 1; i < items_.size(); ++i) {
            T* x = items_[i];
            RegistrySlot* s = slots_[i];
            size_t j = i;
            for (; j > 0 && less(x, items_[j - 1]); --j) {
                items_[j] = items_[j - 1];
                slots_[j] = slots_[j - 1];
            }
            items_[j] = x;
            slots_[j] = s;
        }
        Renumber(0);
    }

private:
    void Drop(RegistrySlot& slot) override { Remove(slot); }
    void CloseGaps() {
        size_t kept = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]) continue;
            items_[kept] = items_[i];
            slots_[kept] = slots_[i];
            ++kept;
        }
        items_.resize(kept);
        slots_.resize(kept);
        Renumber(0);
        gaps_ = false;
    }
    void Renumber(size_t from) {
        for (size_t i = from; i < slots_.size(); ++i)
            if (slots_[i]) slots_[i]->index_ = i;
    }

    ListOrder order_;
    std::vector<T*> items_;
    std::vector<RegistrySlot*> slots_;
    int walking_ = 0;
    bool gaps_ = false;
};

}  // namespace engine

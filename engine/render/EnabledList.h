#pragma once
// The enabled components of one kind, kept by the components themselves in OnEnable and
// OnDisable so that the renderer never searches the scene. Removal swaps with the last.
#include <span>
#include <vector>

namespace engine {

template <class T>
class EnabledList {
public:
    explicit EnabledList(size_t capacity) { items_.reserve(capacity); }
    // `index` is the component's own slot number (-1 while it is not listed).
    void Add(T* item, int& index) {
        if (index >= 0) return;
        index = static_cast<int>(items_.size());
        items_.push_back(item);
    }
    void Remove(int& index, int T::*indexMember) {
        if (index < 0) return;
        const auto at = static_cast<size_t>(index);
        items_[at] = items_.back();
        items_[at]->*indexMember = index;
        items_.pop_back();
        index = -1;
    }
    std::span<T* const> items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace engine

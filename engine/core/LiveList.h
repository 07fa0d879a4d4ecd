#pragma once
// The live objects of one kind, for code that looks for them every frame: a component adds itself
// when it is made and leaves when it goes, so a watcher walks a handful of entries instead of the
// whole world. Objects that are inactive are in the list too; callers test that themselves.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class LiveList {
public:
    void Add(T* item) { items_.push_back(item); }
    void Remove(T* item) { items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end()); }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace engine

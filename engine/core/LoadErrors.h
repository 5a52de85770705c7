#pragma once
// What is wrong with a content or data file, as the loaders of scenes, templates, assets,
// project settings and input scripts report it: one line per error, "file: where: reason"
// (or "file: reason" when the whole file is wrong). A load succeeded when it added none.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LoadErrors {
public:
    using value_type = std::string;
    using const_iterator = std::vector<std::string>::const_iterator;

    // A whole line.
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    // "file: where: reason".
    void Add(std::string_view file, std::string_view where, std::string_view reason);

    bool empty() const { return lines_.empty(); }
    size_t size() const { return lines_.size(); }
    const std::string& operator[](size_t i) const { return lines_[i]; }
    const std::string& front() const { return lines_.front(); }
    const_iterator begin() const { return lines_.begin(); }
    const_iterator end() const { return lines_.end(); }
    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace engine

#pragma once
// The keys of the language table, block by block in table order, as ranges: {"a_01", "a_05"} stands
// for a_01, a_02 ... a_05 (the last run of digits counts up, its width kept), {"a"} for one key.

#include <span>
#include <string>
#include <vector>

namespace language_keys {

struct KeyRange {
    const char* first;
    const char* last = nullptr;
};

std::vector<std::string> Expand(std::span<const KeyRange> ranges);

std::vector<std::string> General();
std::vector<std::string> Kq();
std::vector<std::string> Dialog();
std::vector<std::string> T();
// The h block, both halves.
std::vector<std::string> H();
std::vector<std::string> Guide();
std::vector<std::string> NewGuide();
// Every key, in table order.
std::vector<std::string> All();

}  // namespace language_keys

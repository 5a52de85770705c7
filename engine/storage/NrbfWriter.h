#pragma once
// Writes one class record as a whole binary object serialization stream ([MS-NRBF]): the
// header, the library, the class with its members' types and values, one array record for
// each array member, and the end record.
#include <string>

#include "engine/storage/NrbfRecord.h"

namespace engine::nrbf {

// The stream's bytes. Object ids are fixed: the class is 1 (the root), the library 2, the
// arrays 3, 4, ... in member order, each written after the class in that order.
std::string Write(const ClassRecord& record);

}  // namespace engine::nrbf

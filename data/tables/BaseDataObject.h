#pragma once

#include <cstdint>
#include <string>

#include "engine/io/BinaryReader.h"

// A record of a static data table; its first field is its id, the key of its
// table's map.
class BaseDataObject {
 public:
  virtual ~BaseDataObject() = default;

  // Reads the fields in file order. A record cut short shows as a failed
  // reader; data that was read whole but is wrong (it must fail the load
  // rather than be dropped) answers false with the reason in *dataError.
  virtual bool ReadFromStream(Engine::BinaryReader& reader, std::string* dataError) = 0;

  uint16_t mID = 0;
};

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/GlobalDefine.h"

// The block kinds a command's --types option leaves out: the option is "all"
// or a comma list of h2 h3 h4 v2 v3 v4 sq2, read as a level record's allowed
// types are. Nullopt when a word of the list is no block kind.
std::optional<std::vector<GlobalDefine::EBlockType>> ExcludedToolBlockTypes(const std::string& types);

#pragma once

#include <string>

namespace Engine {

// The temporary files of atomic saves (write beside, flush, rename over).
// A save cut short by a kill leaves its temporary file behind; the name
// carries the writer's process id, so that a later save can tell a leftover
// of a process that is gone from the file another live process is still
// writing, and remove only the former.
//
// A temporary file of `path` is named path + ".tmp" + pid + "_" + number.
class AtomicFileTemps {
 public:
  // A fresh temporary name for `path`, unique within this process.
  static std::string NameFor(const std::string& path);

  // Removes the temporary files of `path` left by processes that no longer
  // run; those of this process and of live ones stay. Answers how many went.
  static int RemoveLeftovers(const std::string& path);
  // The same for every file of `folder`: what a tool that writes many files
  // there clears when it starts, since a file whose save was cut short may
  // not be saved again for a long time.
  static int RemoveLeftoversIn(const std::string& folder);

  // The writer's process id in a temporary name of `path`, or 0 when the
  // name is no such temporary name.
  static long WriterOf(const std::string& path, const std::string& name);
};

}  // namespace Engine

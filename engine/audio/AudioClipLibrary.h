#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

// Clips registered under resource names ("Sounds/ButtonClick", "Music/Menu").
class AudioClipLibrary {
 public:
  // The process-wide library the start-up fills and resource lookups read.
  static AudioClipLibrary& Shared();

  void Register(const std::string& name, std::shared_ptr<AudioClip> clip);
  std::shared_ptr<AudioClip> Find(const std::string& name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, std::shared_ptr<AudioClip>> mClips;
};

}  // namespace Engine

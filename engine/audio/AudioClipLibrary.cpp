/*
 * Keeps clips in a name-ordered map shared by the whole process.
 */
#include "engine/audio/AudioClipLibrary.h"

namespace Engine {

AudioClipLibrary& AudioClipLibrary::Shared() {
  static AudioClipLibrary library;
  return library;
}

void AudioClipLibrary::Register(const std::string& name, std::shared_ptr<AudioClip> clip) {
  // A second clip under the same name replaces the first; holders of the old pointer keep it
  // alive.
  mClips[name] = std::move(clip);
}

std::shared_ptr<AudioClip> AudioClipLibrary::Find(const std::string& name) const {
  auto it = mClips.find(name);
  return it == mClips.end() ? nullptr : it->second;
}

std::vector<std::string> AudioClipLibrary::Names() const {
  std::vector<std::string> names;
  // Map order, so the names come out sorted.
  for (const auto& [name, clip] : mClips) names.push_back(name);
  return names;
}

}  // namespace Engine

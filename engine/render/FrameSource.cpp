/*
 * Keeps one unowned global pointer, so a source must stay alive while set.
 */
#include "engine/render/FrameSource.h"

namespace Engine {
namespace {
FrameSource* gCurrent = nullptr;
}

FrameSource* FrameSource::Current() { return gCurrent; }
void FrameSource::SetCurrent(FrameSource* source) { gCurrent = source; }

}  // namespace Engine

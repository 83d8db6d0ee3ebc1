/*
 * Sums frame time and counts a collection per interval; with glibc it also calls malloc_trim.
 */
#include "services/scene/objects/AutoCollect.h"

#include "engine/core/Time.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void AutoCollect::OnUpdate() {
  mTimer += Engine::Time::DeltaTime();
  if (mTimer < interval) return;
  mTimer = 0;
  ++mCollections;
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

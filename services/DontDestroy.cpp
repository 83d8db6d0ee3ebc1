/*
 * Marks its object to outlive scene loads, at creation and at start.
 */
#include "services/DontDestroy.h"

#include "engine/core/Object.h"

void DontDestroy::OnCreated() { GetObject()->KeepAlive(); }

void DontDestroy::OnStart() { GetObject()->KeepAlive(); }

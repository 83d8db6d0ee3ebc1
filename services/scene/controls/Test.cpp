/*
 * Writes one fixed line to the log when the component starts.
 */
#include "services/scene/controls/Test.h"

#include "engine/log/Log.h"

void Test::OnStart() { Engine::Log::Info("Afasdfas"); }

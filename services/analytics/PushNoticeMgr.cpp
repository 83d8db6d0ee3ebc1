/*
 * Holds the static instance pointer, which OnCreated sets and OnDestroyed clears.
 */
#include "services/analytics/PushNoticeMgr.h"

PushNoticeMgr* PushNoticeMgr::mInstance = nullptr;

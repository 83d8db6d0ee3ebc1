/*
 * Holds the class's static instance pointer, which is null at startup.
 */
#include "services/PushNoticeMgr.h"

PushNoticeMgr* PushNoticeMgr::mInstance = nullptr;

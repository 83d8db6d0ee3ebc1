/*
 * Holds the class's static instance pointer, which is null at startup.
 */
#include "services/GameCenterMgr.h"

GameCenterMgr* GameCenterMgr::mInstance = nullptr;

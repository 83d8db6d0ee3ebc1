/*
 * Holds the static instance pointer, which OnShown sets and OnHidden clears.
 */
#include "services/analytics/GameCenterMgr.h"

GameCenterMgr* GameCenterMgr::mInstance = nullptr;

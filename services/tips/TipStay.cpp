/*
 * Clamps the estimated reading time: 1 s becomes 2, 9 s becomes 7.
 */
#include "services/tips/TipStay.h"

#include <algorithm>

#include "services/helpers/H.h"

float TipStay::ForText(std::string_view text) { return std::clamp(H::GetGrossTextReadTime(text), kMinStay, kMaxStay); }

/*
 * Compares the accelerometer's current length with the average of the readings kept from earlier
 * updates.
 */
#include "game/playscreen/ShakePhoneEvent.h"

#include <numeric>
#include <string>

#include "engine/input/Accelerometer.h"
#include "engine/log/Log.h"
#include "services/events/EventMgr.h"

void ShakePhoneEvent::OnUpdate() {
  const float length = Engine::Accelerometer::Acceleration().Length();
  if (!mValues.empty()) {
    const float average = std::accumulate(mValues.begin(), mValues.end(), 0.0f) / static_cast<float>(mValues.size());
    if (average > 0 && length > average * m_ShakeStrength) {
      EventMgr::FireEvent("ShakePhoneEvent", std::string());
      Engine::Log::Info("Fire Event : ShakePhoneEvent");
    }
  }
  // Kept only after the test, so a spike cannot raise the average it is measured against.
  mValues.push_back(length);
  while (mValues.size() > kKeptValues) mValues.pop_front();
}

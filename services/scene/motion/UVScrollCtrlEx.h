#pragma once

#include "services/scene/motion/UVScrollCtrl.h"

// The texture scroller for objects that may carry several sprites: every
// sprite renderer of the object follows the offset.
class UVScrollCtrlEx : public UVScrollCtrl {
 protected:
  void Apply() override;
};

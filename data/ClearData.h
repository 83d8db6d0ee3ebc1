#pragma once

// A development aid the designer places in a scene: when it is created it
// wipes every stored preference and flushes the empty store to disk.
class ClearData {
 public:
  // The creation hook the engine calls.
  void OnCreated();
};

#pragma once

// Marks an object that registers callbacks on the message bus. The bus tells receivers apart by identity.
// Receivers are engine objects (components), held by the bus through a weak handle.
class IMsgReceiver {
  public:
    virtual ~IMsgReceiver() = default;
};

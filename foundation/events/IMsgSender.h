#pragma once

// Marks an object that sends on the message bus; the bus does not look at it.
class IMsgSender {
  public:
    virtual ~IMsgSender() = default;
};

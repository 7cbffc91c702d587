#pragma once

// A manager's life: set up, started, closed.
class IManager {
  public:
    virtual ~IManager() = default;
    virtual bool init() = 0;
    virtual void start() = 0;
    virtual void close() = 0;
};

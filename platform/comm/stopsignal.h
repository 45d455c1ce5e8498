#pragma once

namespace comm {

// A manual-reset signal that one thread sets to end another thread's wait
// for communication events; an eventfd, so that it can be polled together
// with the device.
class StopSignal {
  public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    void set();
    bool isSet() const;
    int fd() const { return fd_; }

  private:
    int fd_ = -1;
};

}  // namespace comm

#pragma once
// What every plain manager implements: its one-time start-up, run right after it is created.

namespace Strake::Common {

class ISingleton {
  public:
    virtual ~ISingleton() = default;
    virtual void Init() = 0;
};

}  // namespace Strake::Common

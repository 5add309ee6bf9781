// Detects another running instance of the program for the same user.
#pragma once

#include <QLockFile>
#include <memory>

namespace velmora {

class InstanceLock {
public:
    // True when no other instance holds the lock; the lock is then held by
    // this process until it ends. A lock left by a crashed instance is taken over.
    bool Acquire();

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace velmora

// Detects another running instance of the program for the same user.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace velmora {

class InstanceLock {
public:
    enum class Result {
        Taken,          // held by this process until it ends
        HeldByAnother,  // a running instance holds it
        Failed,         // no lock could be taken, and none is held by a running instance
    };

    // Takes the lock in the user's runtime folder. A lock left by an instance
    // that has ended is taken over.
    Result Acquire();
    // After Failed: why, as a sentence naming the lock file.
    const QString& Problem() const { return problem_; }

private:
    std::unique_ptr<QLockFile> lock_;
    QString problem_;
};

}  // namespace velmora

// The desktop's default application for a file, found from the file's content
// type as the desktop itself would open it, and started as its desktop entry
// says.
#pragma once

#include <QString>

namespace velmora {

class DefaultApplication {
public:
    // The default application for the file at path. Null when the desktop
    // knows none or the file cannot be examined, and when the desktop's
    // look-up cannot be loaded (Problem() then names it).
    static DefaultApplication ForFile(const QString& path);

    DefaultApplication(DefaultApplication&& other) noexcept;
    DefaultApplication& operator=(DefaultApplication&&) = delete;
    ~DefaultApplication();

    bool IsNull() const { return app_ == nullptr; }
    const QString& Problem() const { return problem_; }

    // Starts the application on one address as its desktop entry's Exec line
    // says (its own arguments, wrappers and quoting kept), with the address
    // unchanged as one argument where the line takes one. Never through a
    // shell. False when it cannot be started: the desktop refuses, or the
    // program that runs ends at once with a failure, as a wrapper does whose
    // program is missing. Waits only as long as that takes to show.
    bool Open(const QString& address) const;

private:
    DefaultApplication() = default;

    void* app_ = nullptr;  // the desktop's GAppInfo, ours to release
    QString problem_;
};

}  // namespace velmora

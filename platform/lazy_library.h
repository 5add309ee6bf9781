// A shared library opened at its first use rather than with the program, so
// that what showing the main window never needs is not loaded at start-up.
#pragma once

#include <QString>
#include <utility>

namespace velmora {

class LazyLibrary {
public:
    // fileName: the library's versioned name, found as the dynamic linker
    // finds the libraries a program is linked with, or the path of a file.
    explicit LazyLibrary(QString fileName) : fileName_(std::move(fileName)) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    // Opens the library on the first call; later calls give the first answer.
    // The library stays loaded for the rest of the run.
    bool Load();
    // Points fn at the named function of the loaded library; false, with the
    // reason in Error(), when the library is not loaded or lacks it.
    template <class Fn>
    bool Resolve(Fn*& fn, const char* name) {
        fn = reinterpret_cast<Fn*>(Symbol(name));
        return fn != nullptr;
    }
    // Why the library, or a function of it, could not be had.
    const QString& Error() const { return error_; }
    const QString& FileName() const { return fileName_; }

private:
    void* Symbol(const char* name);

    QString fileName_;
    void* handle_ = nullptr;
    bool tried_ = false;
    QString error_;
};

// Later loads of the library fileName open replacement instead; an empty
// replacement ends the redirection. Tests stand in a missing library this way.
void RedirectLibrary(const QString& fileName, const QString& replacement);

}  // namespace velmora

#include "platform/lazy_library.h"

#include <dlfcn.h>

#include <QFile>
#include <map>

namespace velmora {
namespace {

std::map<QString, QString>& Redirections() {
    static std::map<QString, QString> redirections;
    return redirections;
}

}  // namespace

void RedirectLibrary(const QString& fileName, const QString& replacement) {
    if (replacement.isEmpty())
        Redirections().erase(fileName);
    else
        Redirections()[fileName] = replacement;
}

bool LazyLibrary::Load() {
    if (tried_) return handle_ != nullptr;
    tried_ = true;
    const auto redirected = Redirections().find(fileName_);
    const QByteArray file =
        QFile::encodeName(redirected == Redirections().end() ? fileName_ : redirected->second);
    // Local binding: the library's names stay out of the way of every later
    // lookup, and all of its functions are bound now, so a broken install
    // fails here with a reason instead of at some later call.
    handle_ = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = QStringLiteral("%1 cannot be loaded (%2)")
                     .arg(fileName_, why ? QString::fromLocal8Bit(why) : QStringLiteral("unknown reason"));
    }
    return handle_ != nullptr;
}

void* LazyLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    dlerror();
    void* symbol = dlsym(handle_, name);
    if (!symbol)
        error_ = QStringLiteral("%1 lacks %2").arg(fileName_, QString::fromLatin1(name));
    return symbol;
}

}  // namespace velmora

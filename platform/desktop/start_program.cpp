#include "platform/desktop/start_program.h"

#include <QProcess>

namespace velmora {
namespace {

ProgramStarter& Starter() {
    static ProgramStarter starter;
    return starter;
}

}  // namespace

bool StartProgram(const QString& program, const QStringList& arguments) {
    if (program.isEmpty()) return false;
    if (Starter()) return Starter()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

void SetProgramStarter(ProgramStarter starter) { Starter() = std::move(starter); }

}  // namespace velmora

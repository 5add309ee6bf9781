#include "platform/desktop/start_program.h"

#include <QProcess>

#include "platform/desktop/test_seam.h"

namespace velmora {
namespace {

test_seam::ProgramStarter& Starter() {
    static test_seam::ProgramStarter starter;
    return starter;
}

}  // namespace

bool StartProgram(const QString& program, const QStringList& arguments) {
    if (program.isEmpty()) return false;
    if (Starter()) return Starter()(program, arguments);
    return QProcess::startDetached(program, arguments);
}

void test_seam::SetProgramStarter(ProgramStarter starter) { Starter() = std::move(starter); }

}  // namespace velmora

#include "platform/widgets/program_names.h"

namespace velmora {

QString ProgramFolder;
QString HelpFile;

}  // namespace velmora

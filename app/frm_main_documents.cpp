// Opening the interpretation documents beside the program in the viewer.
#include <QDir>
#include <QFileInfo>

#include "app/frm_main.h"
#include "platform/rtf/rich_text_box.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/windows1252.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/program_names.h"
#include "tables/reading_tables.h"
#include "tables/state.h"
#include "windows/frm_interpret.h"

namespace velmora {

// A name that is missing as written is looked for without regard to case, so
// documents copied from a system that changed their case are still found.
QString DocumentPath(const QString& name) {
    QDir folder(ProgramFolder);
    if (folder.exists(name)) return folder.filePath(name);
    const QStringList all = folder.entryList(QDir::Files);
    for (const QString& candidate : all)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(candidate);
    return folder.filePath(name);
}

namespace {

// Shows the viewer, then loads the document; a document that cannot be read
// leaves the viewer as it is and says so.
bool OpenInViewer(const QString& fileName, const QString& caption) {
    frmInterpret& viewer = InterpretForm();
    viewer.Show();
    if (!viewer.RichTextBox1().LoadFile(DocumentPath(fileName))) {
        MsgBox(QStringLiteral("An error occurred whilst opening a file"), MsgIcon::Critical);
        return false;
    }
    viewer.SetCaption(caption);
    return true;
}

}  // namespace

void frmMain::ShowNumberMeaning(std::int16_t& Number, std::uint8_t& iMode) {
    InterpretForm().iMode = iMode;
    OpenInViewer(QString::number(Number) + QStringLiteral(".rtf"),
                 QStringLiteral("The meaning of the Number ") + QString::number(Number) +
                     QStringLiteral("..."));
}

void frmMain::ShowSignMeaning(std::string Sign) {
    std::string stem = Sign;
    const std::string upper = UpperAnsi(Sign);
    if (upper == "SAGITTARIUS") stem = "Sagitt";
    else if (upper == "CAPRICORN") stem = "Capricrn";
    OpenInViewer(FromAnsi(stem) + QStringLiteral(".rtf"),
                 QStringLiteral(" - The Sign ") + FromAnsi(Sign) + QStringLiteral(" -"));
}

void frmMain::ShowSunTypeMeaning(std::int16_t& SunType, std::uint8_t& iMode) {
    std::string t = SunTypeName[SunTypeIndex];
    if (t.size() >= 4 && UpperAnsi(t.substr(t.size() - 4)) == "CUSP") t = "the " + t;
    InterpretForm().iMode = iMode;
    OpenInViewer(FromAnsi(SunTypeFile[SunType]),
                 QStringLiteral("The meaning of ") + FromAnsi(t) + QStringLiteral("..."));
}

}  // namespace velmora

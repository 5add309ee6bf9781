// Shared set-up of the window tests: a private settings and runtime folder,
// recorded message boxes, and the program started as the user starts it.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <vector>

#include "platform/help/help.h"
#include "platform/print/printing.h"
#include "platform/print/test_seam.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/program_names.h"
#include "platform/widgets/test_seam.h"

namespace velmora::testing {

class AppFixture {
public:
    AppFixture() {
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", RuntimeFolder().path().toUtf8());
        QApplication::setApplicationName(QStringLiteral("velmora"));
        InstallPlatformLook();
        test_seam::SetMsgBoxRecorder([this](const MsgBoxCall& call) { messages.push_back(call); });
        // The printing module lies in the build's program folder.
        test_seam::SetPrintingModuleFolder(qEnvironmentVariable("VELMORA_TEST_PROGRAM_DIR"));
    }
    ~AppFixture() { test_seam::SetMsgBoxRecorder({}); }

    QString ConfigPath() const { return config_.path(); }

    // The documents and the help file lie in the build's program folder.
    static void UseProgramFolder() {
        ProgramFolder = qEnvironmentVariable("VELMORA_TEST_PROGRAM_DIR");
        HelpFile = ProgramFolder + QStringLiteral("/help.chm");
        SetHelpFile(HelpFile);
    }

    std::vector<MsgBoxCall> messages;

private:
    // One runtime folder for the whole test run: the program's instance lock
    // in it lives until the process ends, and so must the folder.
    static QTemporaryDir& RuntimeFolder() {
        static QTemporaryDir dir;
        return dir;
    }

    QTemporaryDir config_;
};

}  // namespace velmora::testing

// Libraries opened at their first use: what the message says of a library
// that cannot be had, and the functions of one that can.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/desktop/first_use_library.h"

namespace velmora {
namespace {

TEST(FirstUseLibrary, APresentLibraryGivesItsFunctionsAndNamesOneItLacks) {
    // zlib is on every machine that runs the toolkit.
    QLibrary z(QStringLiteral("libz.so.1"));
    ASSERT_EQ(LoadAtFirstUse(z), QString());
    QString problem;
    const char* (*version)() = nullptr;
    ASSERT_TRUE(ResolveFunction(z, version, "zlibVersion", problem));
    EXPECT_EQ(version()[0], '1');
    EXPECT_TRUE(problem.isEmpty());

    int (*none)() = reinterpret_cast<int (*)()>(1);
    EXPECT_FALSE(ResolveFunction(z, none, "velmora_no_such_function", problem));
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(problem.endsWith(QStringLiteral(" lacks velmora_no_such_function"))) << problem.toStdString();
}

TEST(FirstUseLibrary, WhatCannotBeLoadedIsNamedWithTheReason) {
    QTemporaryDir dir;
    const QString notALibrary = dir.filePath(QStringLiteral("libnot.so.1"));
    {
        QFile f(notALibrary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(200, 'x'));
    }
    const QString missing = dir.filePath(QStringLiteral("libnone.so.1"));
    struct Case {
        QString file;
        QString message;
    };
    const Case cases[] = {
        // QLibrary would name the last other spelling it tried.
        {missing, missing + " cannot be loaded (there is no such file)"},
        {QStringLiteral("libvelmora-none.so.7"),
         "libvelmora-none.so.7 cannot be loaded (libvelmora-none.so.7: cannot open shared object file: "
         "No such file or directory)"},
        {notALibrary, notALibrary + " cannot be loaded (" + notALibrary + ": invalid ELF header)"},
    };
    for (const Case& c : cases) {
        QLibrary library(c.file);
        EXPECT_EQ(LoadAtFirstUse(library).toStdString(), c.message.toStdString());
    }
}

}  // namespace
}  // namespace velmora

// The loader of libraries opened at their first use: a present library and its
// functions, a missing library, a missing function, and a redirected name.
#include <gtest/gtest.h>

#include "platform/lazy_library.h"

namespace velmora {
namespace {

// zlib is on every machine that runs the toolkit.
const QString kPresent = QStringLiteral("libz.so.1");

TEST(LazyLibrary, OpensALibraryAndFindsItsFunctions) {
    LazyLibrary z(kPresent);
    ASSERT_TRUE(z.Load());
    const char* (*version)() = nullptr;
    ASSERT_TRUE(z.Resolve(version, "zlibVersion"));
    EXPECT_EQ(version()[0], '1');

    int (*none)() = reinterpret_cast<int (*)()>(1);
    EXPECT_FALSE(z.Resolve(none, "velmora_no_such_function"));
    EXPECT_EQ(none, nullptr);
    EXPECT_TRUE(z.Error().contains(QStringLiteral("velmora_no_such_function"))) << z.Error().toStdString();
}

TEST(LazyLibrary, AMissingLibraryIsReportedAndNeverRetried) {
    LazyLibrary missing(QStringLiteral("libvelmora-none.so.7"));
    EXPECT_FALSE(missing.Load());
    const QString why = missing.Error();
    EXPECT_TRUE(why.startsWith(QStringLiteral("libvelmora-none.so.7 cannot be loaded ("))) << why.toStdString();
    EXPECT_FALSE(missing.Load());
    void (*fn)() = nullptr;
    EXPECT_FALSE(missing.Resolve(fn, "anything"));
    EXPECT_EQ(fn, nullptr);
}

TEST(LazyLibrary, ARedirectedNameOpensTheReplacementUntilTheRedirectionEnds) {
    RedirectLibrary(kPresent, QStringLiteral("/nonexistent/libz.so.1"));
    LazyLibrary redirected(kPresent);
    EXPECT_FALSE(redirected.Load());
    EXPECT_TRUE(redirected.Error().contains(QStringLiteral("/nonexistent/libz.so.1")))
        << redirected.Error().toStdString();

    RedirectLibrary(kPresent, QString());
    LazyLibrary again(kPresent);
    EXPECT_TRUE(again.Load()) << again.Error().toStdString();
}

}  // namespace
}  // namespace velmora

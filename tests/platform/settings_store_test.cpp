#include "platform/settings_store.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace velmora {

class SettingsStoreTest : public QObject {
    Q_OBJECT
private slots:
    void valuesKeepEveryByteAndTheStoreOrder() {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath("s.sqlite").toStdString());
        std::string value;
        for (int c = 0; c < 256; ++c) value.push_back(static_cast<char>(c));
        QVERIFY(store.SaveSetting("Velmora", "Names", "b", value));
        QVERIFY(store.SaveSetting("Velmora", "Names", "a\xE9", "x"));
        QVERIFY(store.SaveSetting("Velmora", "Other", "c", "y"));
        // Replacing a value keeps its place.
        QVERIFY(store.SaveSetting("Velmora", "Names", "b", value + "!"));
        SettingPairs pairs;
        QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Found);
        QCOMPARE(pairs.size(), std::size_t(2));
        QCOMPARE(pairs[0].first, std::string("b"));
        QCOMPARE(pairs[0].second, value + "!");
        QCOMPARE(pairs[1].first, std::string("a\xE9"));
        QVERIFY(store.DeleteSetting("Velmora", "Names", "b"));
        QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Found);
        QCOMPARE(pairs.size(), std::size_t(1));
        QCOMPARE(store.GetAllSettings("Velmora", "Nothing", pairs), SectionRead::Missing);
    }

    void readingCreatesNoFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("none/s.sqlite");
        SettingsStore store(path.toStdString());
        SettingPairs pairs;
        QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Missing);
        QVERIFY(!QFile::exists(path));
    }

    void aDamagedStoreIsReportedAndLeftAlone() {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.sqlite");
        const QByteArray junk(4096, 'x');
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(junk);
        }
        SettingsStore store(path.toStdString());
        SettingPairs pairs;
        QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Failed);
        QVERIFY(!store.SaveSetting("Velmora", "Names", "a", "b"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), junk);
    }

    void theUserStoreFollowsTheConfigFolder() {
        QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        QVERIFY(QString::fromStdString(SettingsStore::User().Path()).startsWith(dir.path()));
        QVERIFY(SettingsStore::User().SaveSetting("Velmora", "Names", "k", "v"));
        QVERIFY(QFile::exists(QString::fromStdString(SettingsStore::UserStorePath())));
    }
};

}  // namespace velmora

QTEST_GUILESS_MAIN(velmora::SettingsStoreTest)
#include "settings_store_test.moc"

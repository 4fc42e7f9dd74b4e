/*
 * Writes settings files by hand, damaged values included, and checks what is left once they have
 * been read through SettingsStore or the loaders of the settings classes. The tests share one file
 * on disk, the first of SettingsStore::userFiles(); those that need content overwrite it whole, so
 * they don't rely on what an earlier one left. Expected messages have to be announced before the
 * store is read.
 */
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "model/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QtTest>

class TestSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    // The test harness must keep every test away from the user's own settings store.
    void storeLivesInsideTheTestFolder()
    {
        QScopedPointer<QSettings> settings(SettingsStore::create());
        settings->setValue("/probe", 1);
        settings->sync();
        QCOMPARE(settings->status(), QSettings::NoError);
        QVERIFY2(settings->fileName().startsWith(QDir::homePath()),
                 qPrintable(settings->fileName()));
        QVERIFY(QDir::currentPath().startsWith(QDir::homePath()));
        // Root's real home would pass the prefix checks above, so it is refused by name.
        QVERIFY(QDir::homePath() != QStringLiteral("/root"));
    }

    // A value that would abort Qt's reader is dropped from the store, the others stay.
    void unsafeValueIsDroppedFromTheStore()
    {
        const QString fileName = SettingsStore::userFiles().first();
        // Without this match the test could prepare a file that nobody reads. The temporary store
        // is gone at the end of the statement, before the file is overwritten.
        QCOMPARE(QScopedPointer<QSettings>(SettingsStore::create())->fileName(), fileName);
        {
            QFile store(fileName);
            QVERIFY(store.open(QIODevice::WriteOnly));
            // Both values use the @Variant notation, and startDelay has to survive as five
            // seconds: the content decides, not the notation.
            store.write("[DefaultRaceSettings]\n"
                        "me=@Variant(\\0\\0\\0\\x92n0\\a)\n"
                        "startDelay=@Variant(\\0\\0\\0\\xf\\0\\0\\x13\\x88)\n"
                        "\n[network]\nPort=8080\n");
        }
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("the value of me .* dropped"));
        CSettingsData settings;
        settings.load();
        QCOMPARE(settings.port(), quint16(8080));
        CRaceSettings race;
        race.loadFromRegistry();
        QCOMPARE(race.startDelay(), QTime(0, 0, 5));

        QFile store(fileName);
        QVERIFY(store.open(QIODevice::ReadOnly));
        // Reads the raw file, since a value skipped in memory alone would still be on disk.
        const QByteArray text = store.readAll();
        QVERIFY(!text.contains("me="));
        QVERIFY(text.contains("startDelay="));
    }

    // Every refused value goes, continued lines with it, whatever stands between them.
    void manyUnsafeValuesAreDropped()
    {
        const QString fileName = SettingsStore::userFiles().first();
        QByteArray ini = "[DefaultRaceSettings]\r\n";
        for (int key = 0; key < 200; ++key) {
            ini += "bad" + QByteArray::number(key) + "=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)";
            // Keys 0, 3, 6 and so on continue on a second line, the others end in \r\n, and the
            // good ones in \n.
            ini += key % 3 == 0 ? "\\\n  , 1\n" : "\r\n";
            ini += "good" + QByteArray::number(key) + "=" + QByteArray::number(key) + "\n";
        }
        {
            QFile store(fileName);
            QVERIFY(store.open(QIODevice::WriteOnly));
            store.write(ini);
        }
        // The space after the number keeps bad1 from matching the message for bad10.
        for (int key = 0; key < 200; ++key)
            QTest::ignoreMessage(
                QtDebugMsg,
                QRegularExpression(QStringLiteral("the value of bad%1 .* dropped").arg(key)));
        QScopedPointer<QSettings> settings(SettingsStore::create());
        settings->beginGroup("DefaultRaceSettings");
        QCOMPARE(settings->childKeys().size(), 200);
        for (int key = 0; key < 200; ++key)
            QCOMPARE(settings->value(QStringLiteral("good%1").arg(key)).toInt(), key);
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"

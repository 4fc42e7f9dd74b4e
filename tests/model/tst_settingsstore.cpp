#include "model/SettingsStore.h"

#include <QDir>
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
        QVERIFY(QDir::homePath() != QStringLiteral("/root"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"

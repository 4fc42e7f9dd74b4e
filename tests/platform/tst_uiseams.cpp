#include "KurvomatTranslations.h"
#include "common/CFakeDialogs.h"

#include <QApplication>
#include <QTranslator>
#include <QtTest>

class TestUiSeams : public QObject
{
    Q_OBJECT

private slots:
    void fakeDialogsStandInWhileTheyLive();
    void translationsAreCompiledIn();
};

void TestUiSeams::fakeDialogsStandInWhileTheyLive()
{
    {
        CFakeDialogs fake;
        fake.fileNames << "/tmp/a.csv";
        fake.answers << QMessageBox::Yes;
        QCOMPARE(CDialogs::instance().saveFileName(nullptr, "Speichern"), QString("/tmp/a.csv"));
        QCOMPARE(CDialogs::instance().question(nullptr, "Frage", "Wirklich?"), QMessageBox::Yes);
        // Nothing scripted left: answered as cancelled and counted.
        QCOMPARE(CDialogs::instance().openFileName(nullptr, "Öffnen"), QString());
        QVERIFY(!CDialogs::instance().color(nullptr, Qt::red).isValid());
        QCOMPARE(fake.unexpected, 2);
        QCOMPARE(fake.count("save"), 1);
    }
    QVERIFY(dynamic_cast<CFakeDialogs*>(&CDialogs::instance()) == nullptr);
}

void TestUiSeams::translationsAreCompiledIn()
{
    QTranslator english;
    QVERIFY(KurvomatTranslations::load(english, "en"));
    QTranslator german;
    QVERIFY(KurvomatTranslations::load(german, "de"));
    QTranslator none;
    QVERIFY(!KurvomatTranslations::load(none, "xx"));
}

QTEST_MAIN(TestUiSeams)
#include "tst_uiseams.moc"

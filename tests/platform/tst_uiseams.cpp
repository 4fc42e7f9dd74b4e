/*
 * Tests the places where the user interface can be exchanged or translated: the dialogs, the
 * compiled-in translations, Qt's own texts and the date format of Qt's widgets. The data-driven
 * tests build real Qt widgets under a chosen translator or default locale and read back what they
 * show. Translator and default locale belong to the whole process, so each test that changes one
 * puts it back at its end. The last test reads the translation sources themselves and looks for
 * unfinished entries.
 */
#include "KurvomatTranslations.h"
#include "common/CFakeDialogs.h"
#include "platform/dialogs/CDialogs.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

class TestUiSeams : public QObject
{
    Q_OBJECT

private slots:
    void fakeDialogsStandInWhileTheyLive();
    void translationsAreCompiledIn();
    void qtsOwnTextsSpeakTheLanguage_data();
    void qtsOwnTextsSpeakTheLanguage();
    void qtsWidgetsWriteDatesOfTheLanguage_data();
    void qtsWidgetsWriteDatesOfTheLanguage();
    void everyEnglishTextIsFinished();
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
        // The open and the colour request had no script; the save and the question used up theirs.
        QCOMPARE(fake.unexpected, 2);
        QCOMPARE(fake.count("save"), 1);
    }
    // The fake takes itself out when its scope ends, so the instance is no longer one.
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

void TestUiSeams::qtsOwnTextsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    QTest::addColumn<QString>("lookIn");
    QTest::addColumn<QString>("save");
    // The ampersand marks the shortcut letter and is part of the button's text, so it is compared
    // too.
    QTest::newRow("German") << "de_DE"
                            << "&Ja"
                            << "&Nein"
                            << "Suchen in:"
                            << "S&peichern";
    QTest::newRow("English") << "en_GB"
                             << "&Yes"
                             << "&No"
                             << "Look in:"
                             << "&Save";
}

// The program's own texts are in the chosen language, and so must be those of Qt's boxes.
void TestUiSeams::qtsOwnTextsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    QFETCH(QString, lookIn);
    QFETCH(QString, save);
    QTranslator qt;
    // English is Qt's source language: a translation of it may be there or not.
    QVERIFY(KurvomatTranslations::loadQt(qt, language) || !language.startsWith("de"));
    // Must come before the boxes are made, because they fetch their texts while they are being
    // built.
    QCoreApplication::installTranslator(&qt);

    QMessageBox box(QMessageBox::Question, "?", "?", QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), yes);
    QCOMPARE(box.button(QMessageBox::No)->text(), no);

    QFileDialog files;
    // A native dialog would have no child widgets to search; the object names below are those
    // inside Qt's own dialog.
    files.setOption(QFileDialog::DontUseNativeDialog);
    // Without this the dialog is one for opening and has no Save button.
    files.setAcceptMode(QFileDialog::AcceptSave);
    auto* lookInLabel = files.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    QVERIFY(lookInLabel);
    QCOMPARE(lookInLabel->text(), lookIn);
    auto* buttons = files.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QVERIFY(buttons->button(QDialogButtonBox::Save));
    QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), save);
    QCoreApplication::removeTranslator(&qt);
}

void TestUiSeams::qtsWidgetsWriteDatesOfTheLanguage_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::newRow("German on a plain system") << "C"
                                              << "de"
                                              << "de_DE";
    QTest::newRow("English on a German system") << "de_DE"
                                                << "en_GB"
                                                << "en_GB";
    // The same "de" gives de_DE on the plain system but de_AT here: the system's country stays
    // when its language already fits.
    QTest::newRow("German keeps Austria's forms") << "de_AT"
                                                  << "de"
                                                  << "de_AT";
}

// A German window's file dialog wrote "27 Dec" where the system's locale is not German.
void TestUiSeams::qtsWidgetsWriteDatesOfTheLanguage()
{
    QFETCH(QString, system);
    QFETCH(QString, language);
    QFETCH(QString, locale);
    // A copy of the current default, put back at the end for the tests that follow.
    const QLocale before;
    // The system's locale has to be the default before interfaceLocale is called, since its result
    // depends on more than the language passed in.
    QLocale::setDefault(QLocale(system));
    QLocale::setDefault(KurvomatTranslations::interfaceLocale(language));
    QCOMPARE(QLocale().name(), locale);

    const QDateTime moment(QDate(2026, 12, 27), QTime(8, 0));
    QDateTimeEdit edit(moment);
    // Both sides use the widget's own format, so only the language of the names and digits can
    // differ.
    QCOMPARE(edit.text(), QLocale(locale).toString(moment, edit.displayFormat()));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("rennen.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QFileDialog files(nullptr, QString(), dir.path());
    files.setOption(QFileDialog::DontUseNativeDialog);
    CDialogs::showDatesInDefaultLocale(files);
    QAbstractItemModel* list = files.proxyModel();
    QVERIFY(list);
    QModelIndex entry;
    // The file system model reads the folder in the background, so the search is repeated until
    // the file turns up. The folder's index belongs to the source model and is mapped to the proxy
    // before its rows are searched; value(0) gives an invalid index while there is no match.
    QTRY_VERIFY(
        (entry =
             list->match(list->index(0, 0,
                                     files.proxyModel()->mapFromSource(
                                         files.findChild<QFileSystemModel*>()->index(dir.path()))),
                         Qt::DisplayRole, "rennen.csv")
                 .value(0))
            .isValid());
    // Column 3 of the file system model is the date of the last change.
    const QString date = entry.siblingAtColumn(3).data().toString();
    QCOMPARE(date, QLocale(locale).toString(QFileInfo(file).lastModified(), QLocale::ShortFormat));
    QLocale::setDefault(before);
}

// Every English text is either translated or, where it is data or a file's heading, kept as it
// stands on purpose: lrelease would silently show the German text for an unfinished one.
void TestUiSeams::everyEnglishTextIsFinished()
{
    const QDir languages(QStringLiteral(KURVOMAT_LANGUAGES_DIR));
    const QStringList files = languages.entryList({QStringLiteral("Kurvomat_en*.ts")});
    // With no file found the loop would check nothing and the test would pass.
    QVERIFY(!files.isEmpty());
    QStringList unfinished;
    for (const QString& name : files) {
        QFile file(languages.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // A context's name comes before its messages and a source before its translation, so
            // both variables still hold the right texts when an unfinished translation is met. Its
            // entry then reads file, context and source.
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation") &&
                     xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished"))
                unfinished << name + ": " + context + ": " + source;
        }
        // A parse error also ends the loop, so a broken file could otherwise pass as finished.
        QVERIFY2(!xml.hasError(), qPrintable(name + ": " + xml.errorString()));
    }
    QVERIFY2(unfinished.isEmpty(), qPrintable(unfinished.join('\n')));

    // The display client's connection texts among them.
    QTranslator english;
    QVERIFY(KurvomatTranslations::load(english, "en"));
    // The source texts are German, and a text is looked up by its context together with its exact
    // spelling.
    QCOMPARE(english.translate("CKovexNetworkClient", "Nicht Verbunden!"),
             QStringLiteral("Not connected!"));
}

// The widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestUiSeams)
#include "tst_uiseams.moc"

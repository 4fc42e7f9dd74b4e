// Every dialog of the program on the smallest screen it meets and on a common one, in German and
// English: the dialog fits the screen's available area and each of its buttons, on every tab, is
// inside the window (or in a scrolling area that is). The images go to KURVOMAT_RENDER_DIR.

#include "KurvomatTranslations.h"
#include "MainWindowFixture.h"
#include "app/CClientShutdown.h"
#include "app/CRaceNameDialog.h"
#include "app/CRaceStoreDialog.h"
#include "common/CFakeDialogs.h"
#include "common/ModalDialogs.h"
#include "common/RenderChecks.h"
#include "common/ScreenSize.h"
#include "database/FreshDatabaseDir.h"
#include "model/CRaceSettings.h"
#include "model/CSettingsData.h"
#include "platform/session/CPowerOff.h"
#include "qr/CFakeFrameSource.h"
#include "qr/CQrCodeReaderDialog.h"
#include "settings/CCarEditorConfigDlg.h"
#include "settings/CCarEditorDlg.h"
#include "settings/CDriverEditorDlg.h"
#include "settings/CKovexRaceSettings.h"
#include "settings/CKovexSettings.h"
#include "tournament/CKovexTournament.h"
#include "tournament/CTournament.h"

#include <QApplication>
#include <QMessageBox>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// Switches nothing off, should a countdown ever run out.
class NoPowerOff : public CPowerOff
{
public:
    bool powerOff(QString*) override { return true; }
};

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

// Each row queues its checks with onNextModal() and then calls open(), which does not return until
// the dialog is closed. The checks therefore run inside the dialog's own event loop and have to
// close it themselves at the end.
class TestDialogsFit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fitsTheScreen_data();
    void fitsTheScreen();

private:
    void open(const QString& dialog);

    std::unique_ptr<FreshDatabaseDir> m_dir;
    std::unique_ptr<CFakeDialogs> m_dialogs;
    NoPowerOff m_powerOff;
};

void TestDialogsFit::init()
{
    m_dir = std::make_unique<FreshDatabaseDir>();
    QVERIFY(m_dir->isValid());
    m_dialogs = std::make_unique<CFakeDialogs>();
    CPowerOff::setInstance(&m_powerOff);
    // The factory is static and outlives the test, so cleanup() has to take it back. The fake
    // source stands in for a camera.
    CQrCodeReaderDialog::setFrameSourceFactory(
        [](const QString& description) -> std::unique_ptr<CQrFrameSource> {
            return std::make_unique<CFakeFrameSource>(description);
        });
}

void TestDialogsFit::cleanup()
{
    CQrCodeReaderDialog::setFrameSourceFactory({});
    CPowerOff::setInstance(nullptr);
    // Widgets given to deleteLater() still exist until this event is delivered; without it the
    // next line would count them as left behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    // The fakes and the database folder go last, after the widgets that may use them.
    m_dialogs.reset();
    m_dir.reset();
}

void TestDialogsFit::fitsTheScreen_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("screen");
    // Each name needs a branch in open(). With two languages, the eleven names give 22 rows per
    // screen size.
    const QStringList dialogs = {"race-settings",     "settings",      "car-editor",
                                 "car-editor-config", "driver-editor", "race-name",
                                 "race-store",        "tournament",    "qr-reader",
                                 "client-shutdown",   "about"};
    for (const QString& dialog : dialogs)
        for (const char* language : {"de", "en"})
            for (const QSize& screen : screenSizes())
                QTest::addRow("%s %s %dx%d", qPrintable(dialog), language, screen.width(),
                              screen.height())
                    << dialog << QString(language) << screen;
}

// Shows one dialog and returns once it is closed. The dialogs are temporaries, destroyed at the
// end of their statement, while the settings they point to live until the function returns.
void TestDialogsFit::open(const QString& dialog)
{
    CSettingsData settings;
    CRaceSettings raceSettings;
    if (dialog == "race-settings") {
        CKovexRaceSettings(&raceSettings).execDialog();
    } else if (dialog == "settings") {
        CKovexSettings(&settings).execDialog();
    } else if (dialog == "car-editor") {
        CCarEditorDlg().exec();
    } else if (dialog == "car-editor-config") {
        CCarEditorConfigDlg().exec();
    } else if (dialog == "driver-editor") {
        CDriverEditorDlg().exec();
    } else if (dialog == "race-name") {
        CRaceStartDlg().exec();
    } else if (dialog == "race-store") {
        CRaceStoreDlg().execDialog();
    } else if (dialog == "tournament") {
        CTournament record;
        CKovexTournament(&record).execDialog();
    } else if (dialog == "qr-reader") {
        settings.setQrCodeHandlingCamera("Webcam");
        CQrCodeReaderDialog(&settings).exec();
    } else if (dialog == "client-shutdown") {
        QWidget window;
        CClientShutdown shutdown(&window);
        shutdown.request(30);
        // request() does not wait for an answer as exec() does, so this line runs the event loop
        // in which the checks click cancel. It waits 5 s by default, less than the 30 s of the
        // count, so the box cannot vanish because the count ran out.
        QTRY_VERIFY(!shutdown.box()->isVisible());
        QVERIFY(!shutdown.isCounting());
    } else if (dialog == "about") {
        MainWindowFixture fixture;
        fixture.create().showAboutDialog();
    } else {
        // Ends open() only; the caller then fails as well, because no dialog came up and checked
        // is still false.
        QFAIL(qPrintable("no such dialog: " + dialog));
    }
}

void TestDialogsFit::fitsTheScreen()
{
    QFETCH(QString, dialog);
    QFETCH(QString, language);
    QFETCH(QSize, screen);
    // Set before the dialog is built, so that the dialog can size itself for this screen.
    setScreenSize(screen);
    QTranslator translator;
    // German is the language of the source texts and needs no translator. English is installed
    // before open(), as the dialogs take their texts while they are built.
    if (language == "en") {
        QVERIFY(KurvomatTranslations::load(translator, "en"));
        QCoreApplication::installTranslator(&translator);
    }

    QStringList off;
    QSize shownSize;
    // Shows that the checks ran at all; if no dialog appeared, off would stay empty and the test
    // would pass.
    bool checked = false;
    onNextModal([&](QWidget* modal) {
        // Lets pending layout and resize events through before anything is measured.
        QApplication::processEvents();
        shownSize = modal->size();
        const QString name = QStringLiteral("fit-%1-%2-%3").arg(dialog, language, sizeText(screen));
        QList<QTabWidget*> tabs = modal->findChildren<QTabWidget*>();
        if (tabs.isEmpty()) {
            off << partsOffScreen(modal);
            saveRender(modal, name);
        }
        for (QTabWidget* tabWidget : tabs) {
            for (int tab = 0; tab < tabWidget->count(); ++tab) {
                // A page that is not current may not be laid out yet, so each one is brought to
                // the front and its events handled before measuring.
                tabWidget->setCurrentIndex(tab);
                QApplication::processEvents();
                // The tab's title goes in front, so that the failure message tells on which page
                // the part lies.
                for (const QString& part : partsOffScreen(modal))
                    off << tabWidget->tabText(tab) + ": " + part;
                saveRender(modal, name + "-" + QString::number(tab));
            }
        }
        checked = true;
        // A box is answered with its cancel button: a countdown stops.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // A box without a reject button, such as one with only OK, is closed with its first
            // button; value(0) gives null if it has none.
            QAbstractButton* answer = box->buttons().value(0);
            for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) == QMessageBox::RejectRole)
                    answer = button;
            QVERIFY(answer);
            answer->click();
        } else
            static_cast<QDialog*>(modal)->reject();
    });
    open(dialog);
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(checked);
    qInfo("%s: %s", qPrintable(dialog), qPrintable(sizeText(shownSize)));
    off.removeDuplicates();
    // Everything found on all tabs is reported in one message instead of stopping at the first
    // part.
    QVERIFY2(off.isEmpty(), qPrintable(off.join(", ")));
}

QTEST_MAIN(TestDialogsFit)
#include "tst_dialogsfit.moc"

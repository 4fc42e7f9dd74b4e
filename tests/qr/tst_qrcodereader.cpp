/*
 * Drives the QR code reader dialog through complete reads with scripted frame sources in place of
 * cameras, and checks the frame grabber by itself. init() installs a factory that gives each new
 * dialog a CFakeFrameSource and notes it in m_sources, so a test constructs the dialog, fills the
 * source's frames, calls readQrCode() and then inspects the source's counters. readQrCode()
 * returns only when the read has ended, so whatever has to happen meanwhile is prepared beforehand
 * with onNextModal(). Message boxes are caught by m_dialogs, whose count and texts tell which
 * problem was reported.
 */
#include "CFakeFrameSource.h"
#include "common/CFakeDialogs.h"
#include "common/ModalDialogs.h"

#include "model/CSettingsData.h"
#include "qr/CCameraFrameSource.h"
#include "qr/CQrCodeReaderDialog.h"
#include "qr/CQrCodec.h"
#include "qr/QrCodeTags.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

QImage blankFrame()
{
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(QColor(90, 90, 90));
    return frame;
}

// A webcam picture with the code off centre, turned, and light on dark when `inverted`.
QImage frameWithCode(const QString& text, qreal angle = 0, bool inverted = false)
{
    QImage code = CQrCodec::encode(text);
    if (inverted)
        code.invertPixels();
    QImage frame = blankFrame();
    QPainter painter(&frame);
    // The origin moves first and the turn follows, so the code rotates about its own middle at
    // (420, 380), left of and below the picture's centre (640, 360). In the opposite order the
    // angle would also swing the position.
    painter.translate(420, 380);
    painter.rotate(angle);
    painter.drawImage(-code.width() / 2, -code.height() / 2, code);
    return frame;
}

} // namespace

class TestQrCodeReader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cameraProblems_data();
    void cameraProblems();
    void blankFramesThenCode_data();
    void blankFramesThenCode();
    void cancelThenReadAgain();
    void twoReadsInARow();
    void codeOfACancelledReadNeverEndsTheNext();
    void changedSettings();
    void closingEndsWorkerInBoundedTime();
    void systemCameras();
    void grabberThrottlesFrames();

private:
    std::unique_ptr<CFakeDialogs> m_dialogs;
    CSettingsData m_settings;
    // The dialogs own the sources, so these guarded pointers turn null once a source is deleted;
    // changedSettings() and closingEndsWorkerInBoundedTime() rely on that kind of pointer.
    QList<QPointer<CFakeFrameSource>> m_sources;
    // The factory in init() answers this description with a null pointer, as for a camera that is
    // not there.
    QString m_absent = QStringLiteral("Absent camera");
};

// Runs before each test function and each data row, so the camera name and the list of sources
// start afresh although the test object stays the same.
void TestQrCodeReader::init()
{
    m_dialogs = std::make_unique<CFakeDialogs>();
    m_sources.clear();
    m_settings.setQrCodeHandlingCamera("Webcam");
    // The factory is static and is needed by the time a dialog is constructed, so the tests create
    // their dialogs after this call.
    CQrCodeReaderDialog::setFrameSourceFactory(
        [this](const QString& description) -> std::unique_ptr<CQrFrameSource> {
            if (description == m_absent)
                return nullptr;
            auto source = std::make_unique<CFakeFrameSource>(description);
            // The plain pointer is noted before the return hands ownership to the caller.
            m_sources << source.get();
            return source;
        });
}

void TestQrCodeReader::cleanup()
{
    // The installed lambda refers to this test object, so it is taken out again after each test.
    CQrCodeReaderDialog::setFrameSourceFactory({});
    m_dialogs.reset();
    // A dialog or message box that outlives its test is caught here, not in some later test.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestQrCodeReader::cameraProblems_data()
{
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("message");
    const QString notFound = "Die konfigurierte Kamera konnte nicht gefunden werden.";
    QTest::newRow("no camera configured") << QString() << true << notFound;
    QTest::newRow("configured camera absent") << m_absent << true << notFound;
    // Here a source does exist but reports itself as unavailable, which has to give a different
    // message from a missing camera.
    QTest::newRow("camera not available")
        << "Webcam" << false << "Auf die Kamera konnte nicht zugegriffen werden.";
}

void TestQrCodeReader::cameraProblems()
{
    QFETCH(QString, camera);
    QFETCH(bool, available);
    QFETCH(QString, message);
    m_settings.setQrCodeHandlingCamera(camera);
    CQrCodeReaderDialog dialog(&m_settings);
    // For an absent camera the factory makes no source, so there may be nothing to prepare here.
    if (!m_sources.isEmpty())
        m_sources.first()->available = available;
    // Two reads on the same dialog show that the problem is reported on each attempt, hence two
    // information boxes.
    for (int read = 0; read < 2; ++read)
        QCOMPARE(dialog.readQrCode(), QString());
    QCOMPARE(m_dialogs->count("information"), 2);
    QCOMPARE(m_dialogs->calls.last().title, QStringLiteral("Kamera Problem"));
    QCOMPARE(m_dialogs->lastText("information"), message);
    if (!m_sources.isEmpty())
        QCOMPARE(m_sources.first()->starts, 0);
}

void TestQrCodeReader::blankFramesThenCode_data()
{
    QTest::addColumn<QImage>("codeFrame");
    QTest::addColumn<QString>("text");
    // The Ł lies outside Latin-1, so the rows with this text also cover characters beyond that
    // set.
    const QString driver = qrCodeDriverTag + QString::fromUtf8("Łukasz Müller");
    QTest::newRow("upright") << frameWithCode(driver) << driver;
    // At 160 degrees the code is nearly upside down, and it is light on dark as well.
    QTest::newRow("rotated and inverted") << frameWithCode(driver, 160, true) << driver;
    // This text carries neither the driver nor the car tag and still has to come back as it is.
    QTest::newRow("web address, unchanged")
        << frameWithCode("https://example.org/x") << QStringLiteral("https://example.org/x");
}

void TestQrCodeReader::blankFramesThenCode()
{
    QFETCH(QImage, codeFrame);
    QFETCH(QString, text);
    CQrCodeReaderDialog dialog(&m_settings);
    QCOMPARE(m_sources.size(), 1);
    CFakeFrameSource* source = m_sources.first();
    // Four pictures without a code come first, so the read must carry on after fruitless decoding
    // and end with the fifth.
    source->frames = {blankFrame(), blankFrame(), blankFrame(), blankFrame(), codeFrame};

    QCOMPARE(dialog.readQrCode(), text);
    // More frames may be played while the fifth is still being decoded, so five is a lower bound.
    QVERIFY(source->played >= 5);
    QVERIFY(!source->isActive());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(m_dialogs->calls.size(), 0);
}

void TestQrCodeReader::cancelThenReadAgain()
{
    CQrCodeReaderDialog dialog(&m_settings);
    CFakeFrameSource* source = m_sources.first();
    source->frames = {blankFrame()};
    // Queued before the read, because readQrCode() does not return until the key press has ended
    // the dialog.
    onNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QCOMPARE(dialog.readQrCode(), QString());
    QVERIFY(!source->isActive());

    const QString car = qrCodeCarTag + "Porsche 917";
    source->frames = {blankFrame(), frameWithCode(car)};
    QCOMPARE(dialog.readQrCode(), car);
    // One start belongs to the cancelled read and one to the successful read, both on the same
    // source.
    QCOMPARE(source->starts, 2);
    QVERIFY(!source->isActive());
}

void TestQrCodeReader::twoReadsInARow()
{
    CQrCodeReaderDialog dialog(&m_settings);
    CFakeFrameSource* source = m_sources.first();
    const QString first = qrCodeCarTag + "GT 40";
    const QString second = qrCodeDriverTag + "Eva";
    source->frames = {frameWithCode(first)};
    QCOMPARE(dialog.readQrCode(), first);
    source->frames = {frameWithCode(second)};
    QCOMPARE(dialog.readQrCode(), second);
    // The same code twice is read twice: each read starts afresh.
    QCOMPARE(dialog.readQrCode(), second);
    // The worker thread serves several reads and does not end with any of them.
    QVERIFY(dialog.workerThread()->isRunning());
}

// A frame handed over in one read may be decoded only after that read was cancelled and the next
// one has started; its code belongs to nobody then.
void TestQrCodeReader::codeOfACancelledReadNeverEndsTheNext()
{
    // The worker decodes nothing until the gate opens, so the first read's frame waits there.
    QSemaphore open;
    // This object lives in the worker thread so that its queued call runs there. It is declared
    // before the dialog and thus destroyed after it, when the worker has ended.
    QObject gate;
    CQrCodeReaderDialog dialog(&m_settings);
    // Open in any case before the dialog ends, which waits for its worker.
    const auto openAtTheEnd = qScopeGuard([&open]() { open.release(); });
    gate.moveToThread(const_cast<QThread*>(dialog.workerThread()));
    // The call has to be queued: a direct one would block the test's own thread. It is posted
    // before the read begins, so it occupies the worker before the first frame can reach it.
    QMetaObject::invokeMethod(
        &gate, [&open]() { open.acquire(); }, Qt::QueuedConnection);

    CFakeFrameSource* source = m_sources.first();
    const QString cancelled = qrCodeDriverTag + "Anna";
    const QString wanted = qrCodeDriverTag + "Bernd";
    QSignalSpy handedOver(&dialog, &CQrCodeReaderDialog::decodeImage);
    QVERIFY(handedOver.isValid());
    source->frames = {frameWithCode(cancelled)};
    // Escape is pressed only after a frame has been handed over; otherwise the cancelled read
    // might leave nothing behind for the worker.
    onNextModal([&handedOver](QWidget* modal) {
        (void)QTest::qWaitFor([&handedOver]() { return !handedOver.isEmpty(); }, 10000);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QCOMPARE(dialog.readQrCode(), QString());
    // The source can play on while the worker is held, yet just one frame may have been handed
    // over.
    QCOMPARE(handedOver.count(), 1);

    source->frames = {frameWithCode(wanted)};
    // The gate opens once the second read is showing its dialog, so Anna's code is decoded during
    // the read that waits for Bernd's.
    onNextModal([&open](QWidget*) { open.release(); });
    QCOMPARE(dialog.readQrCode(), wanted);
    // The first argument numbers the read. If the cancelled read has number 1, the last frame of
    // the next one has to carry 2, however many frames that read needed.
    QCOMPARE(handedOver.first().at(0).toInt() + 1, handedOver.last().at(0).toInt());
}

void TestQrCodeReader::changedSettings()
{
    CQrCodeReaderDialog dialog(&m_settings);
    QCOMPARE(m_sources.size(), 1);
    QPointer<CFakeFrameSource> first = m_sources.first();

    CSettingsData same;
    same.setQrCodeHandlingCamera("Webcam");
    // Other settings with the same camera name must keep the existing source, so the factory is
    // not asked again.
    dialog.setSettings(&same);
    QCOMPARE(m_sources.size(), 1);
    QCOMPARE(dialog.frameSource(), first.data());

    CSettingsData other;
    other.setQrCodeHandlingCamera("USB camera");
    dialog.setSettings(&other);
    // The old source has to be gone as soon as setSettings() returns, without a turn of the event
    // loop.
    QVERIFY(first.isNull());
    QCOMPARE(m_sources.size(), 2);
    QCOMPARE(dialog.frameSource()->description(), QStringLiteral("USB camera"));
    // Changing the camera only creates the source; it is not started before a read.
    QCOMPARE(m_sources.last()->starts, 0);

    CSettingsData none;
    dialog.setSettings(&none);
    QCOMPARE(dialog.frameSource(), nullptr);
    QCOMPARE(dialog.readQrCode(), QString());
    QCOMPARE(m_dialogs->count("information"), 1);
}

// Frames keep arriving and being decoded until the dialog goes; its end waits for the worker.
void TestQrCodeReader::closingEndsWorkerInBoundedTime()
{
    // Held by pointer so that the test chooses the moment of destruction and can time it.
    auto dialog = std::make_unique<CQrCodeReaderDialog>(&m_settings);
    CFakeFrameSource* source = m_sources.first();
    source->frames = {blankFrame()};
    QPointer<CFakeFrameSource> watched = source;
    const QThread* thread = dialog->workerThread();
    QSignalSpy threadEnded(thread, &QThread::finished);
    QVERIFY(threadEnded.isValid());
    onNextModal([source](QWidget* modal) {
        // The 300 ms let several frames pass before the window closes. With the modal as context,
        // the timer's action is dropped if the modal goes first.
        QTimer::singleShot(300, modal, [modal, source]() {
            QVERIFY(source->played > 5);
            modal->close();
        });
    });
    QCOMPARE(dialog->readQrCode(), QString());
    QVERIFY(!source->isActive());
    // Closing the window ends the read but not the thread, which ends with the dialog object
    // below.
    QVERIFY(dialog->workerThread()->isRunning());

    QElapsedTimer clock;
    clock.start();
    dialog.reset();
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(threadEnded.count(), 1);
    QVERIFY(watched.isNull());
}

// Without the test's cameras: a description that no camera of the system has finds none.
void TestQrCodeReader::systemCameras()
{
    CQrCodeReaderDialog::setFrameSourceFactory({});
    QVERIFY(!CCameraFrameSource::create(QString()));
    QVERIFY(!CCameraFrameSource::create("No such camera 4711"));
    m_settings.setQrCodeHandlingCamera("No such camera 4711");
    CQrCodeReaderDialog dialog(&m_settings);
    QCOMPARE(dialog.frameSource(), nullptr);
    QCOMPARE(dialog.readQrCode(), QString());
    QCOMPARE(m_dialogs->lastText("information"),
             QStringLiteral("Die konfigurierte Kamera konnte nicht gefunden werden."));
}

void TestQrCodeReader::grabberThrottlesFrames()
{
    CVideoFrameGrabber grabber;
    QSignalSpy grabbed(&grabber, &CVideoFrameGrabber::frameGrabbed);
    QVERIFY(grabbed.isValid());
    // NoHandle stands for frames in ordinary memory, and YUYV has to be among the formats accepted
    // for them.
    QVERIFY(grabber.supportedPixelFormats(QAbstractVideoBuffer::NoHandle)
                .contains(QVideoFrame::Format_YUYV));
    const QImage picture = frameWithCode(qrCodeCarTag + "GT 40");
    QVERIFY(grabber.present(QVideoFrame(picture)));
    QVERIFY(grabber.present(QVideoFrame(picture))); // too soon: dropped
    QCOMPARE(grabbed.count(), 1);
    QCOMPARE(CQrCodec::decode(grabbed.first().first().value<QImage>()), qrCodeCarTag + "GT 40");
    // Each poll presents the picture again, so this passes as soon as the throttle lets a second
    // frame through. The extra parentheses keep the comma from splitting the macro's argument.
    QTRY_VERIFY((grabber.present(QVideoFrame(picture)), grabbed.count() == 2));
}

QTEST_MAIN(TestQrCodeReader)
#include "tst_qrcodereader.moc"

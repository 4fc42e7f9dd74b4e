/*
 * Shows camera frames in a modal dialog and ends it when a worker thread has decoded a code.
 * readQrCode() blocks in exec(); meanwhile onFrame() displays each frame and passes some to the
 * reader by signal, and the answer comes back to onImageProcessed(). A text found there ends the
 * dialog through publishResult(). m_reading, m_decoding and m_readId belong to the GUI thread and
 * need no lock.
 */
#include "CQrCodeReaderDialog.h"

#include "qr/CCameraFrameSource.h"
#include "qr/CQrFramePreview.h"
#include "qr/QRCodeReader.h"

#include "model/CSettingsData.h"
#include "platform/dialogs/CDialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QThread>

namespace {

CQrCodeReaderDialog::FrameSourceFactory& frameSourceFactory()
{
    static CQrCodeReaderDialog::FrameSourceFactory factory;
    return factory;
}

} // namespace

CQrCodeReaderDialog::CQrCodeReaderDialog(CSettingsData* settings, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_workerThread(std::make_unique<QThread>()),
      m_reader(std::make_unique<QRCodeReader>())
{
    setWindowTitle(tr("QR-Code lesen"));
    // With the reader in the other thread, both connections below deliver through the event loop
    // of the receiving thread.
    m_reader->moveToThread(m_workerThread.get());
    connect(this, &CQrCodeReaderDialog::decodeImage, m_reader.get(), &QRCodeReader::processImage);
    connect(m_reader.get(), &QRCodeReader::imageProcessed, this,
            &CQrCodeReaderDialog::onImageProcessed);
    // Accepting, Esc and closing the window all end in this signal, so one slot cleans up for
    // each.
    connect(this, &QDialog::finished, this, &CQrCodeReaderDialog::onFinished);
    m_workerThread->start();

    setupViewfinder();
    applyCameraFromSettings();
}

CQrCodeReaderDialog::~CQrCodeReaderDialog()
{
    m_reader->stop();
    if (m_camera)
        m_camera->stop();
    // A frame being decoded is the longest wait here: decoding never blocks.
    m_workerThread->quit();
    m_workerThread->wait();
    // Deleted only once the thread has ended, when no slot of the reader can still be running.
    m_reader.reset();
}

void CQrCodeReaderDialog::setFrameSourceFactory(FrameSourceFactory factory)
{
    frameSourceFactory() = std::move(factory);
}

void CQrCodeReaderDialog::setupViewfinder()
{
    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_viewfinder = new CQrFramePreview(this);
    m_gridLayout->addWidget(m_viewfinder, 0, 0);
    m_hint = new QLabel(tr("Halten Sie den QR-Code vor die Kamera. Esc bricht ab."), this);
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    m_hint->setMargin(6);
    m_gridLayout->addWidget(m_hint, 1, 0);
}

void CQrCodeReaderDialog::setSettings(CSettingsData* settings)
{
    m_settings = settings;
    applyCameraFromSettings();
}

void CQrCodeReaderDialog::applyCameraFromSettings()
{
    const QString description = m_settings ? m_settings->qrCodeHandlingCamera() : QString();
    // A camera that was not found leaves m_camera null, so the next call looks for it again.
    if (m_camera && m_camera->description() == description)
        return;
    if (m_camera) {
        m_reader->stop();
        m_camera->stop();
        m_camera.reset();
    }
    if (description.isEmpty())
        return;
    const FrameSourceFactory& factory = frameSourceFactory();
    m_camera = factory ? factory(description) : CCameraFrameSource::create(description);
    if (m_camera)
        connect(m_camera.get(), &CQrFrameSource::frameAvailable, this,
                &CQrCodeReaderDialog::onFrame);
}

QString CQrCodeReaderDialog::readQrCode()
{
    m_resultText.clear();
    // exec() keeps handling events, so a second call can arrive during a read; it gets an empty
    // text and the first goes on.
    if (m_reading)
        return QString();
    if (!m_camera) {
        cameraProblem(tr("Die konfigurierte Kamera konnte nicht gefunden werden."));
        return QString();
    }
    if (!m_camera->isAvailable()) {
        cameraProblem(tr("Auf die Kamera konnte nicht zugegriffen werden."));
        return QString();
    }

    // A new number per read, so that a frame still being decoded from an earlier read cannot
    // end this one.
    ++m_readId;
    m_reading = true;
    m_decoding = false;
    // An invalid timer lets the first frame go to the reader at once.
    m_sinceHandOver.invalidate();
    m_viewfinder->clear();
    m_reader->start();
    m_camera->start();
    exec();
    return m_resultText;
}

void CQrCodeReaderDialog::cameraProblem(const QString& text)
{
    CDialogs::instance().information(nullptr, tr("Kamera Problem"), text);
}

void CQrCodeReaderDialog::onFrame(const QImage& frame)
{
    m_viewfinder->setFrame(frame);
    // Only one frame is out at a time; later ones are just shown, so they cannot pile up in the
    // worker's event queue.
    if (!m_reading || m_decoding)
        return;
    // Counted from one hand-over to the next: after a decode of 30 ms frames still wait until 100
    // ms have passed, after one of 250 ms the next goes at once.
    if (m_sinceHandOver.isValid() && m_sinceHandOver.elapsed() < handOverIntervalMs)
        return;
    m_decoding = true;
    m_sinceHandOver.start();
    emit decodeImage(m_readId, frame);
}

void CQrCodeReaderDialog::onImageProcessed(int id, const QString& text)
{
    // Also cleared when no code was found, or no further frame would be handed over.
    m_decoding = false;
    if (m_reading && id == m_readId && !text.isEmpty())
        publishResult(text);
}

void CQrCodeReaderDialog::publishResult(QString resultString)
{
    if (!m_reading)
        return;
    m_resultText = resultString;
    // Emits finished, so onFinished() runs and exec() returns to readQrCode(), which hands out the
    // text stored above.
    done(QDialog::Accepted);
}

void CQrCodeReaderDialog::onFinished()
{
    // Cleared before the camera stops, so that a late frame is no longer sent for decoding.
    m_reading = false;
    m_reader->stop();
    if (m_camera)
        m_camera->stop();
}

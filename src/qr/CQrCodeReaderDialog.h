#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class CQrFramePreview;
class CQrFrameSource;
class CSettingsData;
class QGridLayout;
class QLabel;
class QRCodeReader;
class QThread;

// The camera dialog that reads one QR code. One dialog serves the whole program; its decoding
// worker runs in a thread of its own for as long as the dialog lives.
class CQrCodeReaderDialog : public QDialog
{
    Q_OBJECT

public:
    // Makes the frame source for a camera description; null when no such camera exists.
    using FrameSourceFactory =
        std::function<std::unique_ptr<CQrFrameSource>(const QString& description)>;

    explicit CQrCodeReaderDialog(CSettingsData* settings, QWidget* parent = nullptr);
    ~CQrCodeReaderDialog() override;

    // Shows the camera until a code is read; the code's text, or empty when the operator
    // closed the dialog or the camera could not be used (which the dialog has said).
    QString readQrCode();

    void setSettings(CSettingsData* settings);

    // Replaces the system's cameras, for tests; an empty factory restores them. Applies to
    // cameras chosen afterwards.
    static void setFrameSourceFactory(FrameSourceFactory factory);

    const QThread* workerThread() const { return m_workerThread.get(); }
    CQrFrameSource* frameSource() const { return m_camera.get(); }

public slots:
    // Ends the current read with that text.
    void publishResult(QString resultString);
    // Takes the camera that the settings name, keeping the current one if it is that camera.
    void applyCameraFromSettings();

signals:
    void decodeImage(int id, const QImage& image);

private:
    // Fewer pictures than the camera delivers are worth decoding; this keeps a core free.
    static constexpr int handOverIntervalMs = 100;

    void setupViewfinder();
    void onFrame(const QImage& frame);
    void onImageProcessed(int id, const QString& text);
    void onFinished();
    void cameraProblem(const QString& text);

    CSettingsData* m_settings;
    CQrFramePreview* m_viewfinder = nullptr;
    std::unique_ptr<CQrFrameSource> m_camera;
    QGridLayout* m_gridLayout = nullptr;
    QLabel* m_hint = nullptr;
    std::unique_ptr<QThread> m_workerThread;
    std::unique_ptr<QRCodeReader> m_reader;
    QString m_resultText;
    int m_readId = 0;
    bool m_reading = false;
    bool m_decoding = false;
    QElapsedTimer m_sinceHandOver;
};

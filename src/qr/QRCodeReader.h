#pragma once

#include "qr/CQrCodec.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <atomic>

// The decoding worker: lives in a thread of its own for as long as its reader dialog, and
// decodes the frames that the dialog hands it, one at a time.
class QRCodeReader : public QObject
{
    Q_OBJECT

public:
    QRCodeReader() = default;

    // Both may be called from any thread.
    void start() { m_stopped = false; }
    bool isStopped() const { return m_stopped; }

    // The text found last, read in the worker's thread.
    QString lastResult() const { return m_lastText; }

public slots:
    void stop() { m_stopped = true; }
    // Decodes one frame of read `id`; a stopped reader drops it. Always answers imageProcessed.
    void processImage(int id, const QImage& imageToDecode);

signals:
    // `text` is empty when the frame held no code or was dropped.
    void imageProcessed(int id, const QString& text);

private:
    std::atomic_bool m_stopped{true};
    QString m_lastText;
};

#pragma once

#include "qr/CQrFrameSource.h"

#include <QAbstractVideoSurface>
#include <QCamera>
#include <QCameraInfo>
#include <QElapsedTimer>

#include <memory>

// Takes the camera's viewfinder frames as images, at most one every `minimumIntervalMs`, so the
// conversion does not load the GUI thread with every frame of the camera.
class CVideoFrameGrabber : public QAbstractVideoSurface
{
    Q_OBJECT

public:
    static constexpr int minimumIntervalMs = 60;

    using QAbstractVideoSurface::QAbstractVideoSurface;

    QList<QVideoFrame::PixelFormat>
    supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const override;
    bool present(const QVideoFrame& frame) override;

signals:
    void frameGrabbed(const QImage& frame);

private:
    QElapsedTimer m_sinceLast;
};

// A camera of the system as a frame source.
class CCameraFrameSource : public CQrFrameSource
{
    Q_OBJECT

public:
    // The last of the system's cameras with that description (as the settings store it); null
    // when there is none.
    static std::unique_ptr<CQrFrameSource> create(const QString& description);

    explicit CCameraFrameSource(const QCameraInfo& info, QObject* parent = nullptr);
    ~CCameraFrameSource() override;

    QString description() const override { return m_info.description(); }
    bool isAvailable() const override;
    void start() override;
    void stop() override;
    bool isActive() const override;

private:
    QCameraInfo m_info;
    CVideoFrameGrabber m_grabber;
    QCamera m_camera; // after the grabber: it lets go of its viewfinder first
};

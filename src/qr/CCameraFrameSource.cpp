/*
 * Finds a camera by its description and turns its video frames into images for whoever listens to
 * the frame source. The camera delivers to the grabber, which is set as its viewfinder; the
 * grabber thins out and converts the frames, and its signal is wired straight to frameAvailable.
 */
#include "CCameraFrameSource.h"

#include <QVideoFrame>

QList<QVideoFrame::PixelFormat>
CVideoFrameGrabber::supportedPixelFormats(QAbstractVideoBuffer::HandleType type) const
{
    // Only frames in ordinary memory are taken; the empty list turns down those held behind a
    // handle, such as a texture.
    if (type != QAbstractVideoBuffer::NoHandle)
        return {};
    // The formats that QVideoFrame::image() can turn into a picture.
    return {QVideoFrame::Format_RGB32, QVideoFrame::Format_ARGB32,  QVideoFrame::Format_BGR32,
            QVideoFrame::Format_RGB24, QVideoFrame::Format_YUV420P, QVideoFrame::Format_YV12,
            QVideoFrame::Format_NV12,  QVideoFrame::Format_NV21,    QVideoFrame::Format_UYVY,
            QVideoFrame::Format_YUYV};
}

bool CVideoFrameGrabber::present(const QVideoFrame& frame)
{
    // The timer is invalid before the first picture, so that one passes. With frames at 0, 33 and
    // 66 ms the middle one is dropped; true is returned because skipping is no error.
    if (m_sinceLast.isValid() && m_sinceLast.elapsed() < minimumIntervalMs)
        return true;
    const QImage image = frame.image();
    if (image.isNull())
        return true;
    // Restarted only after a successful conversion, so an unreadable frame does not delay the
    // next.
    m_sinceLast.start();
    emit frameGrabbed(image);
    return true;
}

std::unique_ptr<CQrFrameSource> CCameraFrameSource::create(const QString& description)
{
    if (description.isEmpty())
        return nullptr;
    QCameraInfo match;
    for (const QCameraInfo& info : QCameraInfo::availableCameras())
        if (info.description() == description)
            match = info;
    if (match.isNull())
        return nullptr;
    return std::make_unique<CCameraFrameSource>(match);
}

CCameraFrameSource::CCameraFrameSource(const QCameraInfo& info, QObject* parent)
    : CQrFrameSource(parent), m_info(info), m_camera(info)
{
    m_camera.setCaptureMode(QCamera::CaptureViewfinder);
    m_camera.setViewfinder(&m_grabber);
    connect(&m_grabber, &CVideoFrameGrabber::frameGrabbed, this, &CQrFrameSource::frameAvailable);
}

CCameraFrameSource::~CCameraFrameSource()
{
    m_camera.stop();
}

bool CCameraFrameSource::isAvailable() const
{
    return m_camera.isAvailable();
}

void CCameraFrameSource::start()
{
    m_camera.start();
}

void CCameraFrameSource::stop()
{
    m_camera.stop();
}

bool CCameraFrameSource::isActive() const
{
    return m_camera.state() == QCamera::ActiveState;
}

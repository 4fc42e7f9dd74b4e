/*
 * Paints the latest frame centred on black and scaled to fit; setFrame() and clear() only swap
 * m_frame and schedule the repaint. Without a frame a waiting text is shown.
 */
#include "CQrFramePreview.h"

#include <QPainter>

CQrFramePreview::CQrFramePreview(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CQrFramePreview::setFrame(const QImage& frame)
{
    m_frame = frame;
    update();
}

void CQrFramePreview::clear()
{
    m_frame = QImage();
    update();
}

void CQrFramePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_frame.isNull()) {
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("Die Kamera wird gestartet …"));
        return;
    }
    QSize size = m_frame.size();
    // A 1280x720 frame in a 640x480 widget becomes 640x360, with black bars 60 pixels high above
    // and below.
    size.scale(this->size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_frame);
}

#pragma once

#include <QImage>
#include <QWidget>

// The camera picture of the reader dialog: the latest frame, scaled to fit.
class CQrFramePreview : public QWidget
{
    Q_OBJECT

public:
    explicit CQrFramePreview(QWidget* parent = nullptr);

    void setFrame(const QImage& frame);
    void clear();

    QSize sizeHint() const override { return {640, 360}; }
    QSize minimumSizeHint() const override { return {320, 180}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_frame;
};

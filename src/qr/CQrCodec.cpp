#include "CQrCodec.h"

#include <QPainter>
#include <QPen>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <exception>

namespace {

// Four modules' worth of quiet zone at the usual module size of a 240-pixel code.
constexpr int quietZonePixels = 16;

QString decodeGray(const QImage& gray)
{
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(),
                                ZXing::ImageFormat::Lum, int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    try {
        const ZXing::Result result = ZXing::ReadBarcode(view, hints);
        if (result.isValid())
            return QString::fromStdString(result.text());
    } catch (const std::exception&) {
        // A decoder fault on one frame must not end the reader; the frame simply has no code.
    }
    return QString();
}

} // namespace

QImage CQrCodec::encode(const QString& text, int size, QString* errorText)
{
    try {
        const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                            .setEncoding(ZXing::CharacterSet::UTF8)
                                            .setEccLevel(0)
                                            .setMargin(quietZonePixels)
                                            .encode(text.toStdString(), size, size);
        QImage image(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
        for (int y = 0; y < matrix.height(); ++y) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < matrix.width(); ++x)
                line[x] = matrix.get(x, y) ? 0 : 255;
        }
        return image.convertToFormat(QImage::Format_RGB32);
    } catch (const std::exception& e) {
        if (errorText)
            *errorText = QString::fromLocal8Bit(e.what());
    }
    return QImage();
}

QImage CQrCodec::errorMark(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int pen = qMax(2, size / 24);
    painter.setPen(QPen(QColor(200, 0, 0), pen));
    const QRectF frame(pen, pen, size - 2 * pen, size - 2 * pen);
    painter.drawRect(frame);
    painter.drawLine(frame.topLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomLeft());
    return image;
}

QString CQrCodec::decode(const QImage& image)
{
    if (image.isNull())
        return QString();
    QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    QString text = decodeGray(gray);
    if (text.isEmpty()) {
        gray.invertPixels();
        text = decodeGray(gray);
    }
    return text;
}

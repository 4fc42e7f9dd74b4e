#include "CQrCodec.h"

#include <QPainter>
#include <QPen>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <exception>

namespace {

// The quiet zone that readers need around a code, in modules.
constexpr int quietZoneModules = 4;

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
        // One pixel per module; the whole-pixel scaling and the quiet zone are ours, so that the
        // quiet zone is four modules whatever size the code has.
        const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                            .setEncoding(ZXing::CharacterSet::UTF8)
                                            .setEccLevel(0)
                                            .setMargin(0)
                                            .encode(text.toStdString(), 0, 0);
        const int modules = matrix.width();
        const int withQuietZone = modules + 2 * quietZoneModules;
        const int moduleSize = std::max(1, size / withQuietZone);
        const int side = std::max(size, withQuietZone * moduleSize);
        const int offset = (side - modules * moduleSize) / 2;
        // One bit per pixel, black first: a PDF printer stores such an image as it is.
        QImage image(side, side, QImage::Format_Mono);
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        image.fill(1);
        for (int y = 0; y < side; ++y) {
            const int row = (y - offset) / moduleSize;
            if (y < offset || row >= modules)
                continue;
            for (int x = offset; x < offset + modules * moduleSize; ++x) {
                if (matrix.get((x - offset) / moduleSize, row))
                    image.setPixel(x, y, 0);
            }
        }
        return image;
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

#pragma once

#include <QImage>
#include <QString>

// Our one door to the barcode library: QR codes to and from QImage. Encoding never throws; a
// text the library cannot encode gives a null image and a reason.
class CQrCodec
{
public:
    static constexpr int imageSize = 240;

    // A square black-on-white code of `size` pixels (larger if the code needs more) in one bit
    // per pixel, whole pixels per module and a quiet zone of four modules; the text is stored as
    // UTF-8 with error correction L. A null image on failure, with the library's reason in
    // `errorText` when given.
    static QImage encode(const QString& text, int size = imageSize, QString* errorText = nullptr);

    // What the sheet shows where a code could not be made: a crossed-out frame.
    static QImage errorMark(int size = imageSize);

    // The text of the first QR code in the image, looked for hard and in every rotation, also
    // on the inverted image (light code on dark ground). Empty when there is none.
    static QString decode(const QImage& image);
};

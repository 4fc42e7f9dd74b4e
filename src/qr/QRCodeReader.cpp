/*
 * Decodes frames unless stopped; an empty result leaves the last text found in place.
 */
#include "QRCodeReader.h"

void QRCodeReader::processImage(int id, const QImage& imageToDecode)
{
    QString text;
    if (!m_stopped) {
        text = CQrCodec::decode(imageToDecode);
        if (!text.isEmpty())
            m_lastText = text;
    }
    emit imageProcessed(id, text);
}

#pragma once

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>

#include <ZXing/ReadBarcode.h>

// Reading a sheet back: what a cell holds, and every code on a rendered page.
namespace SheetHelpers {

inline QString cellText(QTextTable* table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().remove(QChar::ObjectReplacementCharacter);
}

// The images that the cell shows, by resource.
inline QList<QImage> cellImages(QTextDocument* document, QTextTable* table, int row, int column)
{
    QList<QImage> images;
    const QTextTableCell cell = table->cellAt(row, column);
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat())
                images << document
                              ->resource(QTextDocument::ImageResource,
                                         QUrl(format.toImageFormat().name()))
                              .value<QImage>();
        }
    }
    return images;
}

inline QTextTable* firstTable(QTextDocument* document)
{
    for (QTextFrame* frame : document->rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

// The document drawn `zoom` times its size, so each code keeps its full resolution.
inline QImage render(QTextDocument* document, qreal zoom)
{
    document->setTextWidth(800);
    const QSizeF size = document->size() * zoom;
    QImage image(size.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    document->drawContents(&painter);
    return image;
}

inline QStringList decodeAll(const QImage& page)
{
    const QImage gray = page.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(),
                                ZXing::ImageFormat::Lum, int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    QStringList texts;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints))
        texts << QString::fromStdString(result.text());
    texts.sort();
    return texts;
}

} // namespace SheetHelpers

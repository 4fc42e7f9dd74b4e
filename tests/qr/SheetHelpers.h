#pragma once

#include "qr/CQrCodec.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>
#include <QVector>

#include <algorithm>
#include <functional>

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

// The cells of the table's first and third column (those with the codes) on a rendered page,
// found by the table's rules: rows and columns that are dark over the table's width or height.
inline QList<QRect> codeCells(const QImage& page)
{
    const QImage gray = page.convertToFormat(QImage::Format_Grayscale8);
    const auto dark = [&gray](int x, int y) { return gray.constScanLine(y)[x] < 220; };
    // Runs of neighbouring positions that pass are one rule; returns each rule's first and last.
    const auto rules = [](int count, const std::function<bool(int)>& isRule) {
        QList<QPair<int, int>> found;
        for (int i = 0; i < count; ++i) {
            if (!isRule(i))
                continue;
            if (!found.isEmpty() && found.last().second == i - 1)
                found.last().second = i;
            else
                found.append({i, i});
        }
        return found;
    };
    // A rule spans the table; nothing else in it is that long.
    QVector<int> darkInRow(gray.height());
    for (int y = 0; y < gray.height(); ++y) {
        for (int x = 0; x < gray.width(); ++x)
            darkInRow[y] += dark(x, y);
    }
    const int longest = *std::max_element(darkInRow.cbegin(), darkInRow.cend());
    const QList<QPair<int, int>> rows = rules(
        gray.height(), [&](int y) { return longest > 0 && darkInRow[y] >= longest * 9 / 10; });
    QList<QRect> cells;
    if (rows.size() < 2)
        return cells;
    const int top = rows.first().first;
    const int bottom = rows.last().second;
    const QList<QPair<int, int>> columns = rules(gray.width(), [&](int x) {
        int count = 0;
        for (int y = top; y <= bottom; ++y)
            count += dark(x, y);
        return count > (bottom - top) * 9 / 10;
    });
    if (columns.size() != 5)
        return cells;
    for (int row = 0; row + 1 < rows.size(); ++row) {
        for (int column : {0, 2}) {
            cells << QRect(QPoint(columns.at(column).second + 1, rows.at(row).second + 1),
                           QPoint(columns.at(column + 1).first - 1, rows.at(row + 1).first - 1));
        }
    }
    return cells;
}

// Every code on a rendered page, each read on its own by the program's reader, as a camera sees
// one code at a time. (The library's search for many codes in one picture misses some codes of
// a grid like the sheet's, depending on the resolution.)
inline QStringList decodeAll(const QImage& page)
{
    QStringList texts;
    for (const QRect& cell : codeCells(page)) {
        const QString text = CQrCodec::decode(page.copy(cell));
        if (!text.isEmpty())
            texts << text;
    }
    texts.sort();
    return texts;
}

} // namespace SheetHelpers

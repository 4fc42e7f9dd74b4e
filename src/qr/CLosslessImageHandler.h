#pragma once

#include <QObject>
#include <QPointer>
#include <QTextObjectInterface>

class QTextDocument;

// Draws a document's images unchanged: a printer to PDF would otherwise get each image as a
// pixmap in 32 bits and store it as a JPEG picture, which blurs the modules of a QR code. The
// sizes stay those of Qt's own image handler.
class CLosslessImageHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Takes over the images of the document; the handler is a child of the document's layout.
    static void install(QTextDocument* document);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

private:
    CLosslessImageHandler(QObject* standardHandler, QObject* parent);

    // Qt's handler, also a child of the layout.
    QPointer<QObject> m_standard;
};

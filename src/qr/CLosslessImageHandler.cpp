/*
 * Takes the place of the layout's handler for image objects and keeps the former one for sizes and
 * for images it cannot draw itself. The layout asks for the size while arranging the text and
 * calls drawObject() while painting.
 */
#include "CLosslessImageHandler.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>

void CLosslessImageHandler::install(QTextDocument* document)
{
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    // Fetched before registerHandler() replaces it. The interface is no QObject itself, hence the
    // cross-cast; the QPointer needs a QObject to turn null when the handler is deleted.
    auto* standard = dynamic_cast<QObject*>(layout->handlerForObject(QTextFormat::ImageObject));
    layout->registerHandler(QTextFormat::ImageObject, new CLosslessImageHandler(standard, layout));
}

CLosslessImageHandler::CLosslessImageHandler(QObject* standardHandler, QObject* parent)
    : QObject(parent), m_standard(standardHandler)
{}

QSizeF CLosslessImageHandler::intrinsicSize(QTextDocument* document, int position,
                                            const QTextFormat& format)
{
    if (auto* standard = qobject_cast<QTextObjectInterface*>(m_standard.data()))
        return standard->intrinsicSize(document, position, format);
    const QTextImageFormat image = format.toImageFormat();
    return QSizeF(image.width(), image.height());
}

void CLosslessImageHandler::drawObject(QPainter* painter, const QRectF& rect,
                                       QTextDocument* document, int position,
                                       const QTextFormat& format)
{
    const QImage image =
        document->resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()))
            .value<QImage>();
    // The name has no resource that yields an image, so the former handler gets its turn.
    if (image.isNull()) {
        if (auto* standard = qobject_cast<QTextObjectInterface*>(m_standard.data()))
            standard->drawObject(painter, rect, document, position, format);
        return;
    }
    // Saving and restoring confines the render hint to this image.
    painter->save();
    painter->setRenderHint(QPainter::LosslessImageRendering);
    painter->drawImage(rect, image);
    painter->restore();
}

/*
 * Builds a table of QR codes with labels in a text document and prints it to PDF. The generate
 * operations share one path: beginSheet() empties the document and sets up the table, each car or
 * driver becomes a code text and a label, addCode() fills the next two cells, and writePdf()
 * prints. The cursor, m_row and m_column carry the position from one code to the next, so
 * beginSheet() has to come before addCode().
 */
#include "CQrCodeGenerator.h"

#include "qr/CLosslessImageHandler.h"
#include "qr/CQrCodec.h"
#include "qr/QrCodeTags.h"

#include "database/CCarList.h"
#include "database/CDriverList.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

namespace {

// Names come from CSV imports and the operator: on the sheet they are text, never markup.
QString html(const QString& value)
{
    return value.toHtmlEscaped();
}

QString carLabel(const CCar& car, bool lineBreakAtEnd)
{
    QString label = html(car.name()) + QStringLiteral("<br><b>") +
                    html(car.originalManufacturer()) + QStringLiteral("&nbsp;") +
                    html(car.originalType()) + QStringLiteral("</b>");
    if (lineBreakAtEnd)
        label += QStringLiteral("<br>");
    return label;
}

} // namespace

CQrCodeGenerator::CQrCodeGenerator(QObject* parent)
    : QObject(parent), m_document(new QTextDocument), m_cursor(new QTextCursor(m_document))
{
    // Once is enough: clearing the document for a new sheet keeps its layout and so the handler.
    CLosslessImageHandler::install(m_document);
}

CQrCodeGenerator::~CQrCodeGenerator()
{
    // Neither object has a QObject parent, so both are freed here.
    delete m_cursor;
    delete m_document;
}

QString CQrCodeGenerator::carCodeText(const CCar& car)
{
    // The plain name, not the escaped one of the label: the code holds text, not HTML.
    return qrCodeCarTag + car.name();
}

QString CQrCodeGenerator::driverCodeText(const CDriver& driver)
{
    return qrCodeDriverTag + driver.name();
}

bool CQrCodeGenerator::generateCarCodes(QString documentName, const CCarList* carlist)
{
    beginSheet();
    // Reading a row runs a query; the list itself is not changed.
    auto* cars = const_cast<CCarList*>(carlist);
    // count() is static and says nothing about the pointer, so null is tested here; a null list
    // still gives a sheet, with an empty table.
    for (int row = 0; cars && row < CCarList::count(); ++row)
        addCar(cars->car(row), true);
    return writePdf(documentName);
}

bool CQrCodeGenerator::generateCarCodes(QString documentName, const CCarList* carlist,
                                        QList<int> driverIndexList)
{
    beginSheet();
    auto* cars = const_cast<CCarList*>(carlist);
    // The indexes are rows of the car list here, despite the parameter's name. They are printed in
    // the order given, and a repeated one is printed again.
    for (int index : driverIndexList)
        if (cars)
            addCar(cars->car(index), true);
    return writePdf(documentName);
}

bool CQrCodeGenerator::generateCarCodes(QString documentName, CCar car)
{
    beginSheet();
    addCar(car, false);
    return writePdf(documentName);
}

bool CQrCodeGenerator::generateDriverCodes(QString documentName, const CDriverList* driverlist)
{
    beginSheet();
    auto* drivers = const_cast<CDriverList*>(driverlist);
    for (int row = 0; drivers && row < CDriverList::count(); ++row)
        addDriver(drivers->driver(row));
    return writePdf(documentName);
}

bool CQrCodeGenerator::generateDriverCodes(QString documentName, const CDriverList* driverlist,
                                           QList<int> driverIndexList)
{
    beginSheet();
    auto* drivers = const_cast<CDriverList*>(driverlist);
    for (int index : driverIndexList)
        if (drivers)
            addDriver(drivers->driver(index));
    return writePdf(documentName);
}

bool CQrCodeGenerator::generateDriverCodes(QString documentName, CDriver driver)
{
    beginSheet();
    addDriver(driver);
    return writePdf(documentName);
}

void CQrCodeGenerator::addCar(const CCar& car, bool lineBreakAtEnd)
{
    addEncoded(carCodeText(car), carLabel(car, lineBreakAtEnd));
}

void CQrCodeGenerator::addDriver(const CDriver& driver)
{
    addEncoded(driverCodeText(driver), html(driver.name()));
}

void CQrCodeGenerator::addEncoded(const QString& text, const QString& label)
{
    addCode(CQrCodec::encode(text, CQrCodec::imageSize), label);
}

bool CQrCodeGenerator::writePdf(QString documentName)
{
    m_errorText.clear();
    // The sheet stays in the document, so it can still be shown through document().
    if (documentName.isEmpty())
        return true;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(documentName);
    m_document->print(&printer);
    // The printer gives up quietly when it cannot open the file; say so.
    if (printer.printerState() == QPrinter::Error || !QFileInfo(documentName).isFile() ||
        QFileInfo(documentName).size() == 0) {
        m_errorText = tr("Die PDF-Datei \"%1\" konnte nicht geschrieben werden.")
                          .arg(QDir::toNativeSeparators(documentName));
        return false;
    }
    return true;
}

void CQrCodeGenerator::beginSheet()
{
    // This removes the old table too, so m_table must not be used again until insertTable() has
    // set it.
    m_document->clear();
    m_cursor->movePosition(QTextCursor::Start);
    m_failedCodes = 0;

    QTextTableFormat format;
    format.setCellPadding(3.0);
    format.setCellSpacing(0);
    format.setTopMargin(0);
    format.setBottomMargin(0);
    format.setLeftMargin(0);
    format.setRightMargin(0);
    format.setBorder(1.0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    // Four columns hold code, label, code, label. The cursor lands in the first cell, and
    // addCode() appends further rows as they are needed.
    m_table = m_cursor->insertTable(1, 4, format);
    m_row = 0;
    m_column = 0;
}

void CQrCodeGenerator::addCode(QImage image, QString label)
{
    if (!m_table)
        return;
    // The mark takes the place of the code, so the label beside it still tells which entry failed.
    if (image.isNull()) {
        image = CQrCodec::errorMark(CQrCodec::imageSize);
        ++m_failedCodes;
    }

    // After a code m_column is at its label, 1 or 3. The first code stays at row 0, column 0; the
    // second moves on from 1 to 2; the third finds 3, appends a row and starts at row 1, column 0.
    if (m_column > 2) {
        m_table->appendRows(1);
        ++m_row;
        *m_cursor = m_table->cellAt(m_row, 0).firstCursorPosition();
        m_column = 0;
    } else if (m_column != 0 || m_row != 0) {
        m_cursor->movePosition(QTextCursor::NextCell);
        ++m_column;
    }

    // Percent-encoded, so that no label can read as a URL's scheme or fragment and no two labels
    // name the same resource.
    const QString name =
        QStringLiteral("image_") + QString::fromLatin1(QUrl::toPercentEncoding(label));
    // CLosslessImageHandler looks the image up under this same name when it draws.
    m_document->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat imageFormat;
    imageFormat.setName(name);
    // Only the shown size shrinks: an image 400 pixels wide takes 100, while the resource keeps
    // all its pixels for printing.
    imageFormat.setWidth(image.width() * m_scale);
    imageFormat.setHeight(image.height() * m_scale);
    m_cursor->insertImage(imageFormat);

    m_cursor->movePosition(QTextCursor::NextCell);
    ++m_column;
    // The label is read as markup here, so names have to be escaped beforehand, as html() does.
    m_cursor->insertHtml(label);
}

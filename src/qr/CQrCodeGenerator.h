#pragma once

#include "model/CCar.h"
#include "model/CDriver.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

class CCarList;
class CDriverList;
class QTextCursor;
class QTextDocument;
class QTextTable;

// Lays out a sheet of QR codes for cars or drivers, two codes with their labels per table row,
// and prints it to a PDF file. Each generate operation begins a new sheet.
class CQrCodeGenerator : public QObject
{
    Q_OBJECT

public:
    explicit CQrCodeGenerator(QObject* parent = nullptr);
    ~CQrCodeGenerator() override;

    // The sheet as built last, for showing or checking it.
    QTextDocument* document() const { return m_document; }
    // Codes of the last sheet that could not be encoded and show an error mark instead.
    int failedCodes() const { return m_failedCodes; }
    // Why the last writePdf failed, ready to be shown; empty after a success.
    QString errorText() const { return m_errorText; }

    static QString carCodeText(const CCar& car);
    static QString driverCodeText(const CDriver& driver);

public slots:
    // Each generate operation returns writePdf's result.
    bool generateCarCodes(QString documentName, const CCarList* carlist);
    bool generateCarCodes(QString documentName, const CCarList* carlist,
                          QList<int> driverIndexList);
    bool generateCarCodes(QString documentName, CCar car);
    bool generateDriverCodes(QString documentName, const CDriverList* driverlist);
    bool generateDriverCodes(QString documentName, const CDriverList* driverlist,
                             QList<int> driverIndexList);
    bool generateDriverCodes(QString documentName, CDriver driver);

    // Prints the sheet to the PDF file. An empty name writes nothing and is no failure; false
    // when the file could not be written (errorText() says so).
    bool writePdf(QString documentName);

    void beginSheet();
    // `label` is an HTML fragment; a null image puts the error mark in its place.
    void addCode(QImage image, QString label);

private:
    void addCar(const CCar& car, bool lineBreakAtEnd);
    void addDriver(const CDriver& driver);
    void addEncoded(const QString& text, const QString& label);

    QTextDocument* m_document;
    QTextCursor* m_cursor;
    QTextTable* m_table = nullptr;
    int m_row = 0;
    int m_column = 0;
    const double m_baseScale = 0.25;
    const double m_scale = m_baseScale;
    int m_failedCodes = 0;
    QString m_errorText;
};

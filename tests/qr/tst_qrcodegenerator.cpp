/*
 * Checks the sheets that CQrCodeGenerator builds from car and driver lists, first in the text
 * document and then in the written PDF. Names go into a list, the generator lays out codes and
 * labels in a table, and the SheetHelpers functions read cells back or decode a rendered page. The
 * PDF tests turn the file into pictures with the poppler tools and are skipped where these are not
 * installed. Each test and each data row runs in a FreshDatabaseDir of its own, made in init() and
 * dropped in cleanup(). Code texts are compared as sorted lists, because decodeAll() sorts what it
 * reads.
 */
#include "SheetHelpers.h"
#include "database/FreshDatabaseDir.h"

#include "database/CCarList.h"
#include "database/CDriverList.h"
#include "qr/CQrCodeGenerator.h"
#include "qr/CQrCodec.h"
#include "qr/QrCodeTags.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQueryModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace SheetHelpers;

// Lets a CCar be a column of test data, which QtTest passes through QVariant.
Q_DECLARE_METATYPE(CCar)

namespace {

CDriver driverNamed(const QString& name)
{
    CDriver driver;
    driver.setName(name);
    return driver;
}

// Sets the three values that the tests look at; the rest of the car keeps its defaults.
CCar carNamed(const QString& name, const QString& manufacturer, const QString& type)
{
    CCar car;
    car.setName(name);
    car.setOriginalManufacturer(manufacturer);
    car.setOriginalType(type);
    return car;
}

// Drivers stored in this order come back sorted by name; the names are chosen so both agree.
const QStringList driverNames = {QStringLiteral("A%41"), QStringLiteral("AA"),
                                 QString::fromUtf8("Jürgen"), QStringLiteral("x:y#z"),
                                 QString::fromUtf8("Łukasz")};

// A name of `length` characters, umlauts among them, that differs with `seed`.
QString nameWithUmlauts(int length, int seed)
{
    const QString letters = QString::fromUtf8("aäbcdeéfghijklmnoöpqrsßtuüvwxyz ÄÖÜ-");
    QString name;
    // A small linear congruential generator, so a seed gives the same name on each run and a
    // failure can be repeated. The unsigned arithmetic wraps at 32 bits by design.
    quint32 state = 2654435761u * quint32(seed);
    while (name.size() < length) {
        state = state * 1103515245u + 12345u;
        // Takes the upper 16 bits, as the low bits of such a generator repeat after short periods.
        // The remainder is always a valid index into `letters`.
        name += letters.at(int((state >> 16) % quint32(letters.size())));
    }
    return name;
}

} // namespace

class TestQrCodeGenerator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void codeTexts();
    void sheetLayout_data();
    void sheetLayout();
    void wholeListAndNewSheet();
    void labels_data();
    void labels();
    void unencodableNameGetsErrorMark();
    void unwritablePdfIsReported();
    void pdfRoundTrip();
    void printedSheetScans_data();
    void printedSheetScans();

private:
    // A pointer, so that the folder can be made and destroyed around each test instead of living
    // as long as the test object.
    std::unique_ptr<FreshDatabaseDir> m_dir;
};

void TestQrCodeGenerator::init()
{
    m_dir = std::make_unique<FreshDatabaseDir>();
    QVERIFY(m_dir->isValid());
}

void TestQrCodeGenerator::cleanup()
{
    // Destroys the old folder before the next init(). Without this, the assignment there would
    // build the new folder while the old one still exists.
    m_dir.reset();
}

void TestQrCodeGenerator::codeTexts()
{
    // Only the name goes into the code, not maker or type: five characters of tag and five of "GT
    // 40" make 10. Blanks around a name are kept, as " Eva " shows.
    const QString car = CQrCodeGenerator::carCodeText(carNamed("GT 40", "Ford", "Mk II"));
    QCOMPARE(car, QStringLiteral("<car>GT 40"));
    QCOMPARE(car.size(), 10);
    QCOMPARE(CQrCodeGenerator::driverCodeText(driverNamed(" Eva ")), QStringLiteral("<drv> Eva "));
    QCOMPARE(qrCodeCarTag, QStringLiteral("<car>"));
    QCOMPARE(qrCodeDriverTag, QStringLiteral("<drv>"));
}

void TestQrCodeGenerator::sheetLayout_data()
{
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<int>("rows");
    // Two codes share a row, so n codes need n / 2 rows rounded up, but at least one: 0 and 1 give
    // 1, 3 gives 2, 5 gives 3.
    QTest::newRow("no codes: one empty row") << QList<int>{} << 1;
    QTest::newRow("one code") << QList<int>{2} << 1;
    // The cells follow the order of the indexes given, so the first cell holds driver 4 and not
    // driver 0.
    QTest::newRow("three codes, in list order") << QList<int>{4, 0, 2} << 2;
    // A repeated index is not merged: driver 1 appears in the second and in the fifth cell.
    QTest::newRow("five codes, one twice") << QList<int>{0, 1, 2, 3, 1} << 3;
}

// Each code in its image cell and its label right of it, two per row; every code decodes.
void TestQrCodeGenerator::sheetLayout()
{
    QFETCH(QList<int>, indexes);
    QFETCH(int, rows);
    CDriverList list;
    list.deleteAll();
    // The list still has one entry after deleteAll(), so the first name replaces that one instead
    // of being added.
    list.updateDriver(list.driverNameModel()->index(0, 0), driverNamed(driverNames.first()));
    for (int i = 1; i < driverNames.size(); ++i)
        QVERIFY(list.addDriver(driverNamed(driverNames.at(i))));
    QCOMPARE(CDriverList::count(), driverNames.size());
    // The indexes in the test data refer to the list's own order, so the rest of the test is only
    // meaningful if that order equals `driverNames`.
    for (int i = 0; i < driverNames.size(); ++i)
        QCOMPARE(list.driver(i).name(), driverNames.at(i));

    CQrCodeGenerator generator;
    QVERIFY(generator.generateDriverCodes(QString(), &list, indexes));
    QTextTable* table = firstTable(generator.document());
    QVERIFY(table);
    QCOMPARE(table->rows(), rows);
    QCOMPARE(table->columns(), 4);

    QStringList expected;
    // Walks over all places of the table, including an unused last one. Place 3, for example, is
    // row 1 and column 2, with its label in column 3.
    for (int cell = 0; cell < rows * 2; ++cell) {
        const int row = cell / 2;
        const int column = cell % 2 * 2;
        const QList<QImage> images = cellImages(generator.document(), table, row, column);
        if (cell < indexes.size()) {
            const QString name = driverNames.at(indexes.at(cell));
            QCOMPARE(cellText(table, row, column + 1), name);
            QCOMPARE(images.size(), 1);
            QCOMPARE(CQrCodec::decode(images.first()), qrCodeDriverTag + name);
            expected << qrCodeDriverTag + name;
        } else {
            // A place without a code must have neither image nor text in both of its cells.
            QVERIFY(images.isEmpty());
            QCOMPARE(cellText(table, row, column), QString());
            QCOMPARE(cellText(table, row, column + 1), QString());
        }
    }
    expected.sort();
    // Reads the sheet once more as a picture. Duplicates stay in both lists, so a code that is
    // drawn twice must also be read twice.
    QCOMPARE(decodeAll(render(generator.document(), 4.0)), expected);
}

void TestQrCodeGenerator::wholeListAndNewSheet()
{
    CCarList cars;
    cars.deleteAll(); // leaves the default car
    QVERIFY(cars.addCar(carNamed("B", "Ford", "GT")));
    QVERIFY(cars.addCar(carNamed("C", "Audi", "R8")));
    CQrCodeGenerator generator;
    QVERIFY(generator.generateCarCodes(QString(), &cars));
    QTextTable* table = firstTable(generator.document());
    QCOMPARE(table->rows(), 2);
    // The expected list is written in sorted order, which holds as long as the default car's name
    // sorts after "C".
    QCOMPARE(decodeAll(render(generator.document(), 4.0)),
             (QStringList{"<car>B", "<car>C", "<car>" + CCar().name()}));

    QVERIFY(generator.generateCarCodes(QString(), &cars, {1}));
    // The table is looked up again because the second call builds a new sheet. The single child
    // frame of the root shows that the old table is gone and not just followed by another.
    table = firstTable(generator.document());
    QCOMPARE(table->rows(), 1);
    QCOMPARE(generator.document()->rootFrame()->childFrames().size(), 1);
    QCOMPARE(decodeAll(render(generator.document(), 4.0)), QStringList{"<car>C"});
}

void TestQrCodeGenerator::labels_data()
{
    QTest::addColumn<CCar>("car");
    QTest::addColumn<bool>("oneCar");
    QTest::addColumn<QString>("text");
    // A line break within a paragraph is stored in the text document as this character, so the
    // expected labels contain it and not a newline.
    const QString lineBreak(QChar::LineSeparator);
    const QString nbsp(QChar::Nbsp);
    QTest::newRow("one car: no break at the end") << carNamed("GT 40", "Ford", "Mk II") << true
                                                  << "GT 40" + lineBreak + "Ford" + nbsp + "Mk II";
    // The same car gives a different label by overload: from a list the text ends with one more
    // line separator.
    QTest::newRow("list: break at the end")
        << carNamed("GT 40", "Ford", "Mk II") << false
        << "GT 40" + lineBreak + "Ford" + nbsp + "Mk II" + lineBreak;
    // The names contain characters that HTML would interpret. They must come out letter for
    // letter, with "&amp;" still five characters long.
    QTest::newRow("markup stays text") << carNamed("A<B & C>D", "<i>x</i>", "&amp;") << true
                                       << "A<B & C>D" + lineBreak + "<i>x</i>" + nbsp + "&amp;";
    QTest::newRow("image tag pulls in nothing")
        << carNamed("<img src=\"/etc/hostname\">", "a", "b") << true
        << "<img src=\"/etc/hostname\">" + lineBreak + "a" + nbsp + "b";
}

void TestQrCodeGenerator::labels()
{
    QFETCH(CCar, car);
    QFETCH(bool, oneCar);
    QFETCH(QString, text);
    CCarList cars;
    cars.deleteAll();
    // Overwrites the remaining default car, so the list form also yields exactly one code, in row
    // 0.
    cars.updateCar(cars.carNameModel()->index(0, 0), car);
    CQrCodeGenerator generator;
    if (oneCar)
        generator.generateCarCodes(QString(), car);
    else
        generator.generateCarCodes(QString(), &cars);
    QTextTable* table = firstTable(generator.document());
    QCOMPARE(cellText(table, 0, 1), text);
    // cellText() drops the characters that stand for images, so an image added to the label would
    // go unnoticed in the text comparison. The images are therefore counted as well.
    QVERIFY(cellImages(generator.document(), table, 0, 1).isEmpty());
    QCOMPARE(cellImages(generator.document(), table, 0, 0).size(), 1);

    // The maker and type are bold, the name is not.
    QStringList bold, plain;
    const QTextTableCell cell = table->cellAt(0, 1);
    // Sorts the label's pieces by font weight, going through each block and its fragments, which
    // are runs of text with the same format.
    for (auto it = cell.begin(); !it.atEnd(); ++it)
        for (auto f = it.currentBlock().begin(); !f.atEnd(); ++f)
            (f.fragment().charFormat().fontWeight() >= QFont::Bold ? bold : plain)
                << f.fragment().text();
    // Line separators are removed only from the plain part, so the bold part must not contain one,
    // not even the one that ends a list label.
    QCOMPARE(plain.join(QString()).remove(QChar::LineSeparator), car.name());
    QCOMPARE(bold.join(QString()),
             car.originalManufacturer() + QChar(QChar::Nbsp) + car.originalType());
}

void TestQrCodeGenerator::unencodableNameGetsErrorMark()
{
    CQrCodeGenerator generator;
    // 4000 characters are beyond the 2953 bytes of the largest QR code. The call still succeeds:
    // the failure shows in failedCodes() and in the mark that replaces the code, while the label
    // keeps the full name.
    QVERIFY(generator.generateDriverCodes(QString(), driverNamed(QString(4000, QChar(u'Ä')))));
    QCOMPARE(generator.failedCodes(), 1);
    QTextTable* table = firstTable(generator.document());
    const QList<QImage> images = cellImages(generator.document(), table, 0, 0);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first(), CQrCodec::errorMark());
    QCOMPARE(cellText(table, 0, 1), QString(4000, QChar(u'Ä')));
}

void TestQrCodeGenerator::unwritablePdfIsReported()
{
    CQrCodeGenerator generator;
    const QString path = m_dir->filePath("missing-folder/codes.pdf");
    // Has to come before the call that triggers the warning. QtTest also fails the test if this
    // exact message does not appear.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!generator.generateDriverCodes(path, driverNamed("Eva")));
    QVERIFY(generator.errorText().contains("codes.pdf"));
    QVERIFY(!QFile::exists(path));

    // Uses the same generator again: a successful run must clear the error text of the failed one.
    QVERIFY(generator.generateDriverCodes(m_dir->filePath("codes.pdf"), driverNamed("Eva")));
    QCOMPARE(generator.errorText(), QString());
}

void TestQrCodeGenerator::pdfRoundTrip()
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed: the printed sheet cannot be read back");
    CDriverList list;
    list.deleteAll();
    list.updateDriver(list.driverNameModel()->index(0, 0), driverNamed(driverNames.first()));
    for (int i = 1; i < driverNames.size(); ++i)
        QVERIFY(list.addDriver(driverNamed(driverNames.at(i))));

    const QString pdf = m_dir->filePath("drivers.pdf");
    CQrCodeGenerator generator;
    QVERIFY(generator.generateDriverCodes(pdf, &list));
    QProcess process;
    // With -singlefile the tool writes only the first page and adds no page number, so the result
    // is page.png. The five codes must therefore fit on one page.
    process.start(pdftoppm, {"-r", "150", "-png", "-singlefile", pdf, m_dir->filePath("page")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    const QImage page(m_dir->filePath("page.png"));
    QVERIFY(!page.isNull());

    QStringList expected;
    for (const QString& name : driverNames)
        expected << qrCodeDriverTag + name;
    expected.sort();
    QCOMPARE(decodeAll(page), expected);
}

void TestQrCodeGenerator::printedSheetScans_data()
{
    QTest::addColumn<QList<int>>("nameLengths");
    QTest::addColumn<int>("dpi");
    // 120 characters is what the editors take; longer names come only from imports.
    QTest::newRow("150 dpi, names of 1 and 40 characters") << QList<int>{1, 40} << 150;
    // Longer names need more modules in the code, so the long ones are read at the higher
    // resolution only. Four lengths with two names each make eight codes.
    QTest::newRow("300 dpi, names of 1 to 255 characters") << QList<int>{1, 40, 120, 255} << 300;
}

// Every code of a printed sheet, each read on its own by the program's reader, as a camera sees
// one code at a time.
void TestQrCodeGenerator::printedSheetScans()
{
    QFETCH(QList<int>, nameLengths);
    QFETCH(int, dpi);
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    const QString pdfimages = QStandardPaths::findExecutable("pdfimages");
    if (pdftoppm.isEmpty() || pdfimages.isEmpty())
        QSKIP("pdftoppm or pdfimages (poppler-utils) is not installed: the sheet cannot be read");

    CDriverList list;
    list.deleteAll();
    QStringList expected;
    int seed = 0;
    for (int length : nameLengths) {
        // Two names of each length, so that codes of one size stand side by side.
        for (int copy = 0; copy < 2; ++copy) {
            // The seed goes up with each name and not with each length, so the two names of one
            // length come from different seeds.
            const QString name = nameWithUmlauts(length, ++seed);
            expected << qrCodeDriverTag + name;
            // `expected` already contains the current name, so a size of 1 marks the first one,
            // which replaces the entry left by deleteAll().
            if (expected.size() == 1)
                list.updateDriver(list.driverNameModel()->index(0, 0), driverNamed(name));
            else
                QVERIFY(list.addDriver(driverNamed(name)));
        }
    }
    expected.sort();

    const QString pdf = m_dir->filePath("drivers.pdf");
    CQrCodeGenerator generator;
    QVERIFY(generator.generateDriverCodes(pdf, &list));
    QCOMPARE(generator.failedCodes(), 0);

    QProcess images;
    images.start(pdfimages, {"-list", pdf});
    QVERIFY(images.waitForFinished(60000));
    // Drops the two heading lines of the tool's table and keeps the rows of type "image". Other
    // types, such as masks, and the empty last line fall away, which leaves one row for each code.
    const QStringList imageLines =
        QString::fromLocal8Bit(images.readAllStandardOutput()).split('\n').mid(2).filter(" image ");
    QCOMPARE(imageLines.size(), expected.size());
    // JPEG compression is lossy and would smear the sharp edges between dark and light modules.
    for (const QString& line : imageLines)
        QVERIFY2(!line.contains(QStringLiteral("jpeg")), qPrintable(line));

    QProcess render;
    // Without -singlefile there is one numbered picture for each page, since the sheet may run
    // over several pages.
    render.start(pdftoppm, {"-r", QString::number(dpi), "-png", pdf, m_dir->filePath("page")});
    QVERIFY(render.waitForFinished(120000));
    QCOMPARE(render.exitCode(), 0);
    QStringList read;
    const QDir folder(QFileInfo(pdf).path());
    // Collects the codes of the pages together. The folder is new for each data row, so no pages
    // of an earlier row are picked up.
    for (const QString& file : folder.entryList({"page*.png"}, QDir::Files, QDir::Name)) {
        const QImage page(folder.filePath(file));
        QVERIFY(!page.isNull());
        read << decodeAll(page);
    }
    // Each page was sorted on its own, so the joined list has to be sorted again before the
    // comparison.
    read.sort();
    QCOMPARE(read, expected);
}

// Laying out and painting the labels needs fonts, and these need a GUI application object.
QTEST_MAIN(TestQrCodeGenerator)
#include "tst_qrcodegenerator.moc"

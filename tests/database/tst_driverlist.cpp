// The driver list: default driver, name order, rows beyond Qt's fetch portions, and the CSV.

#include "FreshDatabaseDir.h"
#include "ListTestHelpers.h"

#include "database/CDatabase.h"
#include "database/CDriverList.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QtTest>

namespace {

using ListTestHelpers::rowIndex;
using ListTestHelpers::writeFile;

// The helper sets no id. Tests that need the stored id take it from addDriver() or read the row
// back.
CDriver named(const QString& name)
{
    CDriver driver;
    driver.setName(name);
    return driver;
}

// Walks the rows from 0 and asks count() anew before each one, so the result follows the table as
// it stands at the call. The names are deliberately left unsorted: the row order itself is what
// most callers compare.
QStringList allNames(CDriverList& drivers)
{
    QStringList names;
    for (int row = 0; row < CDriverList::count(); ++row)
        names << drivers.driver(row).name();
    return names;
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function and each data row, so the
// tests share no rows and can run alone or in a different order. A test builds its own CDriverList
// as a local variable, which is destroyed before cleanup() gives the directory back. Where the
// default driver would disturb the expected rows, the test first empties the table with plain SQL.
class TestDriverList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keepsOneDriver();
    void rowsFollowByteOrderOfNames();
    void rowsCoverMoreThanOneFetchPortion();
    void removeDriversUsesRowsAsTheCallBegan();
    void idsAddressDriversWhereverTheyStand();
    void exportThenImportKeepsUmlauts();
    void importTakesTheFirstFieldOfEachLine();
    void importReadsTheFileEncoding_data();
    void importReadsTheFileEncoding();
    void separatorsAndQuotesSurviveExportAndImport();

private:
    std::unique_ptr<FreshDatabaseDir> m_dir;
};

void TestDriverList::init()
{
    m_dir = std::make_unique<FreshDatabaseDir>();
    // A failed check in init() makes Qt Test skip the test function, so no test runs against a
    // directory that could not be made.
    QVERIFY(m_dir->isValid());
}

void TestDriverList::cleanup()
{
    // Dropping the directory here keeps two from overlapping: the assignment in init() would build
    // the new object before destroying the old one.
    m_dir.reset();
}

void TestDriverList::keepsOneDriver()
{
    CDriverList drivers;
    QCOMPARE(CDriverList::count(), 1);
    QCOMPARE(drivers.driver(0).name(), QStringLiteral("Unbekannt"));
    QVERIFY(drivers.driver(0).isValid());
    {
        CDriverList second;
        // A second list finds the table already filled and adds no further default driver.
        QCOMPARE(CDriverList::count(), 1);
    }
    // Row 5 lies beyond the only row, 0. The answer is an empty driver with id 0, so callers can
    // ask for a row without checking it first.
    const CDriver outside = drivers.driver(5);
    QCOMPARE(outside.id(), 0);
    QVERIFY(outside.name().isEmpty());
    QCOMPARE(CDriverList::rowOfDriver(CDriver()), -1);
}

void TestDriverList::rowsFollowByteOrderOfNames()
{
    CDriverList drivers;
    drivers.deleteAll();
    // The plain DELETE makes sure that only the three drivers added below are in the table,
    // whatever deleteAll() leaves behind.
    QVERIFY(QSqlQuery().exec("DELETE FROM driver"));
    for (const char* name : {"Bert", "anna", "Carl"})
        drivers.addDriver(named(name));
    // Upper case comes before lower case in byte order: B is 0x42, C is 0x43 and a is 0x61, so
    // "anna" stands last.
    QCOMPARE(allNames(drivers), (QStringList{"Bert", "Carl", "anna"}));
    QCOMPARE(CDriverList::rowOfDriverName("Carl"), 1);
    // The lookup is case-sensitive: "Anna" does not find the stored "anna".
    QCOMPARE(CDriverList::rowOfDriverName("Anna"), -1);
    QCOMPARE(CDriverList::rowOfDriver(drivers.driver(2)), 2);

    drivers.addDriver(named("Bert"));
    // Names need not be unique. The lookup by name gives the first of the equal rows, and equal
    // names stand in the order of their ids, so the older Bert keeps row 0.
    QCOMPARE(CDriverList::rowOfDriverName("Bert"), 0);
    QVERIFY(drivers.driver(0).id() < drivers.driver(1).id());

    // The rows are now Bert, Bert, Carl, anna. Row 3 is therefore "anna", and its new name moves
    // it to row 0, so a row number held from before an update may mean another driver afterwards.
    QVERIFY(drivers.updateDriver(rowIndex(3), named("Anton")));
    QCOMPARE(allNames(drivers), (QStringList{"Anton", "Bert", "Bert", "Carl"}));
    QSqlQueryModel* model = drivers.driverNameModel();
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
}

void TestDriverList::rowsCoverMoreThanOneFetchPortion()
{
    CDriverList drivers;
    // One transaction around the inserts spares a commit for each of the 400 drivers.
    QSqlDatabase::database().transaction();
    // Padding to three digits makes byte order agree with number order: D000 to D399 take rows 0
    // to 399, and "Unbekannt" follows as row 400.
    for (int i = 0; i < 400; ++i)
        drivers.addDriver(named(QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0'))));
    QVERIFY(QSqlDatabase::database().commit());
    QCOMPARE(CDriverList::count(), 401);
    QCOMPARE(drivers.driver(350).name(), QStringLiteral("D350"));
    QCOMPARE(CDriverList::rowOfDriverName("D399"), 399);
    QCOMPARE(CDriverList::rowOfDriver(drivers.driver(380)), 380);
    // Qt's SQL models count just the rows fetched so far when the database cannot report the size
    // of a result, as with SQLite. The full 401 shows that the list has fetched the rest before
    // handing out the model.
    QCOMPARE(drivers.driverTableModel()->rowCount(), 401);
    QCOMPARE(drivers.driverNameModel()->index(399, 0).data().toString(), QStringLiteral("D399"));

    QVERIFY(drivers.exportCsv(m_dir->filePath("drivers.csv")));
    QFile file(m_dir->filePath("drivers.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One heading and 401 names, each ended by a line feed, make 402.
    QCOMPARE(file.readAll().count('\n'), 402);
}

void TestDriverList::removeDriversUsesRowsAsTheCallBegan()
{
    CDriverList drivers;
    QVERIFY(QSqlQuery().exec("DELETE FROM driver"));
    for (const char* name : {"A", "B", "C"})
        drivers.addDriver(named(name));
    // Rows 2 and 0 mean C and A as the list stands before the call, so B is left over.
    QVERIFY(drivers.removeDrivers({rowIndex(2), rowIndex(0)}));
    QCOMPARE(allNames(drivers), QStringList{"B"});
    // No default driver is added by removing.
    QVERIFY(drivers.removeDrivers({rowIndex(0)}));
    QCOMPARE(CDriverList::count(), 0);
}

void TestDriverList::idsAddressDriversWhereverTheyStand()
{
    CDriverList drivers;
    const int unknown = drivers.driver(0).id();
    // Ids grow in the order of adding while rows follow the names: Anna gets the highest id but
    // row 0.
    const int zoe = drivers.addDriver(named("Zoe"));
    const int anna = drivers.addDriver(named("Anna"));
    QVERIFY(zoe > unknown);
    QVERIFY(anna > zoe);
    QCOMPARE(drivers.driver(CDriverList::rowOfDriverName("Zoe")).id(), zoe);

    // Made without a parent, the model has no QObject to delete it, so the test takes ownership.
    std::unique_ptr<QStandardItemModel> model(drivers.driverNameIdModel(nullptr));
    QCOMPARE(model->rowCount(), 3);
    const QVector<QPair<QString, int>> expected = {
        {"Anna", anna}, {"Unbekannt", unknown}, {"Zoe", zoe}};
    for (int row = 0; row < expected.size(); ++row) {
        QCOMPARE(model->index(row, 0).data().toString(), expected.at(row).first);
        // The id travels with the name under Qt::UserRole, so a chosen entry leads to its driver
        // even when two drivers share a name.
        QCOMPARE(model->index(row, 0).data(Qt::UserRole).toInt(), expected.at(row).second);
    }

    // Renaming Zoe to Bert moves the driver from row 2 to row 1, but the id still finds it.
    QVERIFY(drivers.updateDriverWithId(zoe, named("Bert")));
    QCOMPARE(CDriverList::driverWithId(zoe).name(), QStringLiteral("Bert"));
    QCOMPARE(CDriverList::driverWithId(anna).name(), QStringLiteral("Anna"));
    QVERIFY(!drivers.updateDriverWithId(9999, named("X")));
    QVERIFY(drivers.removeDriverWithId(anna));
    // The first call has taken the row away, so the second finds nothing to remove and reports
    // failure.
    QVERIFY(!drivers.removeDriverWithId(anna));
    QCOMPARE(allNames(drivers), (QStringList{"Bert", "Unbekannt"}));
}

void TestDriverList::exportThenImportKeepsUmlauts()
{
    CDriverList drivers;
    drivers.addDriver(named(QStringLiteral("Jürgen Weiß")));
    const QString name = m_dir->filePath("driverList.csv");
    QVERIFY(drivers.exportCsv(name));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is written in ISO 8859-1, where ü is the single byte FC and ß is DF. UTF-8 would
    // need two bytes for each.
    QCOMPARE(file.readAll(), QByteArray("Fahrer Name\nJ\xfcrgen Wei\xdf\nUnbekannt\n"));

    // The import adds to the table and does not look for names already there, so each of the two
    // names stands twice afterwards. The heading is not counted.
    QCOMPARE(drivers.importCsv(name), 2);
    QCOMPARE(allNames(drivers),
             (QStringList{QStringLiteral("Jürgen Weiß"), QStringLiteral("Jürgen Weiß"), "Unbekannt",
                          "Unbekannt"}));
}

void TestDriverList::importTakesTheFirstFieldOfEachLine()
{
    CDriverList drivers;
    QVERIFY(QSqlQuery().exec("DELETE FROM driver"));
    // Two names result: "Anna" without the field after the semicolon, and "Bert" although no line
    // feed ends the last line. The line ";x" has an empty first field and gives no driver.
    writeFile(m_dir->filePath("in.csv"), "Fahrer Name\nAnna;12\n\n;x\nBert");
    QCOMPARE(drivers.importCsv(m_dir->filePath("in.csv")), 2);
    QCOMPARE(allNames(drivers), (QStringList{"Anna", "Bert"}));

    // Only the export's own heading, in either language, is taken for one.
    writeFile(m_dir->filePath("one.csv"), "Carl\n");
    QCOMPARE(drivers.importCsv(m_dir->filePath("one.csv")), 1);
    writeFile(m_dir->filePath("english.csv"), "Driver name\nDora\n");
    QCOMPARE(drivers.importCsv(m_dir->filePath("english.csv")), 1);
    // "Fahrer" alone is not the export's heading, so it is imported as a name and the count is 3.
    writeFile(m_dir->filePath("plain.csv"), "Fahrer\nEmil\nFritz\n");
    QCOMPARE(drivers.importCsv(m_dir->filePath("plain.csv")), 3);
    QCOMPARE(allNames(drivers),
             (QStringList{"Anna", "Bert", "Carl", "Dora", "Emil", "Fahrer", "Fritz"}));
    QVERIFY(QSqlQuery().exec("DELETE FROM driver"));
    QVERIFY(drivers.importCsv(m_dir->filePath("in.csv")) == 2);

    const CCsvImportResult result = drivers.importCsvFile(m_dir->filePath("in.csv"));
    QCOMPARE(result.added, 2);
    QCOMPARE(result.skipped, 1); // ";x"; the empty line is no record
    // The expected message has to be announced before the call that causes it, and the test fails
    // if it does not appear.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("CDriverList: cannot read"));
    QCOMPARE(drivers.importCsvFile(m_dir->filePath("missing.csv")).outcome,
             CCsvImportResult::Unreadable);
}

void TestDriverList::importReadsTheFileEncoding_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    // The second and third names have letters that ISO 8859-1 lacks, which is why the last data
    // row uses the first name alone.
    const QStringList names{QStringLiteral("Jürgen Größe"), QStringLiteral("Łukasz"),
                            QStringLiteral("Антон")};
    const QByteArray utf8 = ("Fahrer Name\n" + names.join('\n') + '\n').toUtf8();
    QTest::newRow("UTF-8 without byte-order mark") << utf8 << names;
    QTest::newRow("UTF-8 with byte-order mark") << "\xef\xbb\xbf" + utf8 << names;
    // The literal is split after DF because the following "e" is a hex digit and would be read as
    // part of the escape. This row also ends its lines with CR LF, and the carriage return must
    // not become part of the name.
    QTest::newRow("ISO 8859-1") << QByteArray("Fahrer Name\r\nJ\xfcrgen Gr\xf6\xdf"
                                              "e\r\n")
                                << QStringList{names.first()};
}

void TestDriverList::importReadsTheFileEncoding()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    CDriverList drivers;
    QVERIFY(QSqlQuery().exec("DELETE FROM driver"));
    writeFile(m_dir->filePath("in.csv"), file);
    QCOMPARE(drivers.importCsv(m_dir->filePath("in.csv")), names.size());
    // Both sides are sorted the same way, so the comparison does not depend on the row order of
    // the list.
    QStringList sorted = allNames(drivers);
    sorted.sort();
    names.sort();
    QCOMPARE(sorted, names);
}

void TestDriverList::separatorsAndQuotesSurviveExportAndImport()
{
    CDriverList drivers;
    QVERIFY(QSqlQuery().exec("DELETE FROM driver"));
    // The names are already in byte order, the quotation mark (0x22) before M and Z, so they can
    // be compared with the rows as they are. Unless the export quotes it, "Meier; Anna" would come
    // back as "Meier", because the import takes the first field.
    const QStringList names = {"\"Blitz\" Bert", "Meier; Anna", "Zoe"};
    for (const QString& name : names)
        drivers.addDriver(named(name));
    const QString file = m_dir->filePath("drivers.csv");
    QVERIFY(drivers.exportCsv(file));
    QVERIFY(QSqlQuery().exec("DELETE FROM driver"));
    QCOMPARE(drivers.importCsv(file), 3);
    QCOMPARE(allNames(drivers), names);
}

QTEST_GUILESS_MAIN(TestDriverList)
#include "tst_driverlist.moc"

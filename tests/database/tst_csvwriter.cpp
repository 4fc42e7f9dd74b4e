// The CSV writer: cell matrix, number forms, ISO 8859-1 and write failures.

#include "database/CCsvWriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray contents(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

} // namespace

class TestCsvWriter : public QObject
{
    Q_OBJECT

private slots:
    void cellsBecomeLines_data();
    void cellsBecomeLines();
    void latin1IsOneBytePerCharacter();
    void unwritableFileIsReported();
    void failedWriteKeepsTheOldFile();

private:
    QTemporaryDir m_dir;
};

void TestCsvWriter::cellsBecomeLines_data()
{
    QTest::addColumn<QString>("cells"); // column,row,value triples separated by "|"
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("nothing set: one empty line") << QString() << QByteArray("\n");
    QTest::newRow("column 2 pads with spaces") << "2,0,x" << QByteArray(" ; ;x\n");
    QTest::newRow("row 3 adds empty rows") << "0,3,y" << QByteArray("\n\n\ny\n");
    QTest::newRow("rows grow one by one") << "0,1,a|0,2,b" << QByteArray("\na\nb\n");
    QTest::newRow("placeholder replaced, length kept")
        << "3,0,d|0,0,a|3,0,e" << QByteArray("a; ; ;e\n");
    QTest::newRow("any order, rows listed upwards")
        << "1,1,b|0,0,a|0,1,c" << QByteArray("a\nc;b\n");
    QTest::newRow("semicolon is not escaped") << "0,0,a;b" << QByteArray("a;b\n");
}

void TestCsvWriter::cellsBecomeLines()
{
    QFETCH(QString, cells);
    QFETCH(QByteArray, file);
    CCsvWriter writer;
    for (const QString& cell : cells.split('|', Qt::SkipEmptyParts)) {
        const QStringList parts = cell.split(',');
        writer.setCell(parts.at(0).toInt(), parts.at(1).toInt(), parts.mid(2).join(','));
    }
    const QString name = m_dir.filePath("cells.csv");
    QVERIFY(writer.writeToFile(name));
    QCOMPARE(contents(name), file);
}

void TestCsvWriter::latin1IsOneBytePerCharacter()
{
    CCsvWriter writer;
    writer.setCell(0, 0, QStringLiteral("Jürgen Weiß"));
    writer.setCell(1, 0, -5);
    writer.setCell(2, 0, 100.0);
    writer.setCell(3, 0, 2.5);
    writer.setCell(4, 0, 1000000.0);
    writer.setCell(5, 0, 0.0000123);
    writer.setCell(6, 0, true);
    writer.setCell(7, 0, QStringLiteral("5€"));
    const QString name = m_dir.filePath("latin1.csv");
    QVERIFY(writer.writeToFile(name));
    QCOMPARE(contents(name), QByteArray("J\xfcrgen Wei\xdf;-5;100;2.5;1e+06;1.23e-05;ja;5?\n"));
}

void TestCsvWriter::unwritableFileIsReported()
{
    CCsvWriter writer;
    writer.setCell(0, 0, QStringLiteral("Ergebnis"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CCsvWriter: cannot write"));
    QVERIFY(!writer.writeToFile(m_dir.filePath("missing/folder/race.csv")));
    QCOMPARE(writer.fileName(), m_dir.filePath("missing/folder/race.csv"));
}

void TestCsvWriter::failedWriteKeepsTheOldFile()
{
    // A folder in place of the file: nothing can be written, and nothing there is destroyed.
    const QString name = m_dir.filePath("taken.csv");
    QVERIFY(QDir().mkdir(name));
    CCsvWriter writer;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CCsvWriter: "));
    QVERIFY(!writer.writeToFile(name));
    QVERIFY(QFileInfo(name).isDir());
}

QTEST_GUILESS_MAIN(TestCsvWriter)
#include "tst_csvwriter.moc"

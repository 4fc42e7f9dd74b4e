// The CSV writer: cell matrix, number forms, the two encodings, formula texts and write failures.

#include "database/CCsvWriter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <cerrno>
#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// An unreadable file gives a text of its own, so that a comparison cannot mistake it for an empty
// file.
QByteArray contents(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

// Keeps a folder from taking new files while its files stay writable, as a folder shared
// read-only would: without write permission, so creating a file fails with EACCES, the error a
// writer could take for "write in place instead". Root passes permission checks, so for root the
// thread sets aside its right to do so (the effective capabilities are per thread) until the end.
class NoNewFiles
{
public:
    explicit NoNewFiles(const QString& folder) : m_path(QFile::encodeName(folder))
    {
        ::chmod(m_path.constData(), 0555);
        // Done after the chmod, which may itself need one of the rights given up here.
        if (::geteuid() == 0)
            m_capsDropped = setPermissionOverride(false);
        // Tries out whether the folder really refuses new files. errno is read directly after
        // open, before another call can change it, and an error other than EACCES does not count.
        // If the file was created after all, it is removed again.
        QFile probe(folder + QStringLiteral("/probe"));
        m_refused = !probe.open(QIODevice::WriteOnly) && errno == EACCES;
        probe.remove();
    }
    ~NoNewFiles()
    {
        // Raised again only if they were lowered, and before the chmod, which may need them.
        if (m_capsDropped)
            setPermissionOverride(true);
        ::chmod(m_path.constData(), 0755);
    }
    bool isSet() const { return m_refused; }

private:
    // Switches three rights in the effective set and leaves the permitted set alone; that is what
    // allows them to be raised again later. The current sets are read first because capset
    // replaces them as a whole. The 0 in the header means the calling thread.
    static bool setPermissionOverride(bool on)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
        if (::syscall(SYS_capget, &header, data) != 0)
            return false;
        // Version 3 spreads the rights over two 32-bit words; CAP_TO_INDEX picks the word and
        // CAP_TO_MASK the bit. CAP_DAC_OVERRIDE is number 1, so it is word 0, mask 2.
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            if (on)
                data[CAP_TO_INDEX(cap)].effective |= CAP_TO_MASK(cap);
            else
                data[CAP_TO_INDEX(cap)].effective &= ~CAP_TO_MASK(cap);
        }
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    QByteArray m_path;
    bool m_capsDropped = false;
    bool m_refused = false;
};

// A file-size limit stands in for a full disk: writes beyond it fail instead of the process
// being ended.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process. It must be ignored before the limit applies; a
        // write beyond the limit then fails with EFBIG. The destructor goes the other way round:
        // limit first, then the handler.
        m_oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // Just the soft limit is lowered. The hard limit stays as it was, so the old value can be
        // restored without special rights.
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        ::signal(SIGXFSZ, m_oldHandler);
    }
    // To be checked before relying on the limit: without it the write would simply succeed.
    bool isSet() const { return m_set; }

private:
    rlimit m_old{};
    sighandler_t m_oldHandler;
    bool m_set = false;
};

} // namespace

class TestCsvWriter : public QObject
{
    Q_OBJECT

private slots:
    void cellsBecomeLines_data();
    void cellsBecomeLines();
    void latin1IsOneBytePerCharacter();
    void encodingKeepsEveryCharacter_data();
    void encodingKeepsEveryCharacter();
    void formulaTextsAreGuarded_data();
    void formulaTextsAreGuarded();
    void numbersAreNotGuarded();
    void quotedFieldsReadBack_data();
    void quotedFieldsReadBack();
    void filesAreReadInTheirEncoding_data();
    void filesAreReadInTheirEncoding();
    void timeFormats_data();
    void timeFormats();
    void unwritableFileIsReported();
    void failedWriteKeepsTheOldFile();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();

private:
    // One folder for the whole run. Rows of a test write to the same file name again, so the
    // writer also has to replace an existing file.
    QTemporaryDir m_dir;
};

void TestCsvWriter::cellsBecomeLines_data()
{
    QTest::addColumn<QString>("cells"); // column,row,value triples separated by "|"
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("nothing set: one empty line") << QString() << QByteArray("\n");
    // Cells skipped within a row are written as one blank each, whereas skipped rows, as in the
    // next case, become empty lines without separators.
    QTest::newRow("column 2 pads with spaces") << "2,0,x" << QByteArray(" ; ;x\n");
    QTest::newRow("row 3 adds empty rows") << "0,3,y" << QByteArray("\n\n\ny\n");
    QTest::newRow("rows grow one by one") << "0,1,a|0,2,b" << QByteArray("\na\nb\n");
    // Setting column 3 first creates blanks in columns 0 to 2. Column 0 is then filled in, and the
    // second value for column 3 replaces "d" instead of adding a cell.
    QTest::newRow("placeholder replaced, length kept")
        << "3,0,d|0,0,a|3,0,e" << QByteArray("a; ; ;e\n");
    QTest::newRow("any order, rows listed upwards")
        << "1,1,b|0,0,a|0,1,c" << QByteArray("a\nc;b\n");
    QTest::newRow("semicolon: field quoted") << "0,0,a;b|1,0,c" << QByteArray("\"a;b\";c\n");
    QTest::newRow("quotes: field quoted, quotes doubled")
        << "0,0,Der \"Blitz\"" << QByteArray("\"Der \"\"Blitz\"\"\"\n");
    QTest::newRow("comma, blank and tab stay plain") << "0,0,1,5 s\tx" << QByteArray("1,5 s\tx\n");
}

void TestCsvWriter::cellsBecomeLines()
{
    QFETCH(QString, cells);
    QFETCH(QByteArray, file);
    CCsvWriter writer;
    for (const QString& cell : cells.split('|', Qt::SkipEmptyParts)) {
        const QStringList parts = cell.split(',');
        // Commas separate the parts of a triple but may also occur in the value. "0,0,1,5 s"
        // splits into four parts, and joining those from the third on gives back "1,5 s".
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
    // Floating-point values are written with up to six significant digits and no trailing zeros:
    // 100.0 becomes "100", and a million switches to "1e+06". The bool becomes "ja".
    writer.setCell(2, 0, 100.0);
    writer.setCell(3, 0, 2.5);
    writer.setCell(4, 0, 1000000.0);
    writer.setCell(5, 0, 0.0000123);
    writer.setCell(6, 0, true);
    const QString name = m_dir.filePath("latin1.csv");
    QVERIFY(writer.writeToFile(name));
    QCOMPARE(contents(name), QByteArray("J\xfcrgen Wei\xdf;-5;100;2.5;1e+06;1.23e-05;ja\n"));
}

void TestCsvWriter::encodingKeepsEveryCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("umlauts: ISO 8859-1") << "Jürgen Weiß" << QByteArray("J\xfcrgen Wei\xdf\n");
    QTest::newRow("euro sign: UTF-8 with BOM")
        << "Team €uro" << QByteArray("\xef\xbb\xbfTeam \xe2\x82\xacuro\n");
    // One character outside ISO 8859-1 turns the whole file into UTF-8: the "á" would fit into one
    // byte, yet it is written as two because of the "ř". The literal is split since "D" is a hex
    // digit and would be drawn into \xbf.
    QTest::newRow("Czech name: UTF-8 with BOM") << "Dvořák"
                                                << QByteArray("\xef\xbb\xbf"
                                                              "Dvo\xc5\x99\xc3\xa1k\n");
    QTest::newRow("Polish name: UTF-8 with BOM") << "Łódź"
                                                 << QByteArray("\xef\xbb\xbf\xc5\x81\xc3\xb3"
                                                               "d\xc5\xba\n");
}

void TestCsvWriter::encodingKeepsEveryCharacter()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, file);
    CCsvWriter writer;
    writer.setCell(0, 0, text);
    const QString name = m_dir.filePath("encoding.csv");
    QVERIFY(writer.writeToFile(name));
    QCOMPARE(contents(name), file);
    // Read as the imports read: ISO 8859-1 unless a byte-order mark says otherwise.
    QFile read(name);
    QVERIFY(read.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream stream(&read);
    stream.setCodec("ISO 8859-1");
    QCOMPARE(stream.readLine(), text);
}

void TestCsvWriter::formulaTextsAreGuarded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("equals sign") << "=HYPERLINK(A1)"
                                 << "'=HYPERLINK(A1)";
    QTest::newRow("plus sign") << "+49 171 1234"
                               << "'+49 171 1234";
    QTest::newRow("minus sign") << "-Team Rot"
                                << "'-Team Rot";
    QTest::newRow("at sign") << "@SUM(A1)"
                             << "'@SUM(A1)";
    QTest::newRow("tab") << "\t=1+1"
                         << "'\t=1+1";
    QTest::newRow("carriage return") << "\r=1+1"
                                     << "'\r=1+1";
    // The apostrophe goes in before the quoting, so it stands inside the quotes.
    QTest::newRow("with separator: guarded, then quoted") << "=A1;B1"
                                                          << "\"'=A1;B1\"";
    // Reading removes an apostrophe that stands before a formula. A text that already starts this
    // way gets a second one; otherwise "'=A1" would come back as "=A1".
    QTest::newRow("apostrophe before a formula keeps its own") << "'=A1"
                                                               << "''=A1";
    // No formula sign follows the apostrophe, so neither writing nor reading touches it.
    QTest::newRow("apostrophe alone stays") << "'s Rennteam"
                                            << "'s Rennteam";
    QTest::newRow("sign inside stays") << "Team=Rot"
                                       << "Team=Rot";
}

void TestCsvWriter::formulaTextsAreGuarded()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    CCsvWriter writer;
    writer.setCell(0, 0, text);
    // A second cell shows that the field still ends at its separator, for writing as well as for
    // splitLine.
    writer.setCell(1, 0, QStringLiteral("Ende"));
    const QString name = m_dir.filePath("formula.csv");
    QVERIFY(writer.writeToFile(name));
    QCOMPARE(QString::fromLatin1(contents(name)), field + QStringLiteral(";Ende\n"));
    QCOMPARE(CCsvWriter::splitLine(field + QStringLiteral(";Ende")),
             (QStringList{text, QStringLiteral("Ende")}));
}

void TestCsvWriter::numbersAreNotGuarded()
{
    CCsvWriter writer;
    // The same minus sign that gets an apostrophe in a text stays bare in a number; otherwise a
    // spreadsheet would read the value as text.
    writer.setCell(0, 0, -5);
    writer.setCell(1, 0, -2.5);
    writer.setCell(2, 0, -0.0000123);
    const QString name = m_dir.filePath("numbers.csv");
    QVERIFY(writer.writeToFile(name));
    QCOMPARE(contents(name), QByteArray("-5;-2.5;-1.23e-05\n"));
}

void TestCsvWriter::quotedFieldsReadBack_data()
{
    QTest::addColumn<QStringList>("fields");
    // An empty text and a blank must come back as different fields.
    QTest::newRow("plain") << QStringList{"Porsche 917", "1", "", " "};
    QTest::newRow("separator inside") << QStringList{"A;B", ";", "x;"};
    QTest::newRow("quotes inside") << QStringList{"\"Blitz\"", "\"", "a\"\"b", "\";\""};
    // The line is empty, and splitLine must return one empty field for it, not an empty list.
    QTest::newRow("one empty field") << QStringList{""};
}

void TestCsvWriter::quotedFieldsReadBack()
{
    QFETCH(QStringList, fields);
    CCsvWriter writer;
    for (int i = 0; i < fields.size(); ++i)
        writer.setCell(i, 0, fields.at(i));
    const QString name = m_dir.filePath("quoted.csv");
    QVERIFY(writer.writeToFile(name));
    // The line end is cut off first, since splitLine expects the bare line. The field ";" with its
    // own quotes, three characters long, is written with seven: both quotes doubled and a pair
    // around them.
    QCOMPARE(CCsvWriter::splitLine(QString::fromLatin1(contents(name)).chopped(1)), fields);
}

void TestCsvWriter::filesAreReadInTheirEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString names = QStringLiteral("Jürgen Größe;Łukasz;Антон\n");
    QTest::newRow("UTF-8 without byte-order mark") << names.toUtf8() << names;
    // The mark decides the encoding but does not become part of the text.
    QTest::newRow("UTF-8 with byte-order mark") << "\xef\xbb\xbf" + names.toUtf8() << names;
    QTest::newRow("ISO 8859-1") << QByteArray("J\xfcrgen Gr\xf6\xdf"
                                              "e\n")
                                << QStringLiteral("Jürgen Größe\n");
    QTest::newRow("ASCII") << QByteArray("Anna;Bert\n") << QStringLiteral("Anna;Bert\n");
    // Text that is not valid UTF-8 throughout is ISO 8859-1, as it was written.
    QTest::newRow("UTF-8 beside ISO 8859-1") << QByteArray("\xc3\xbc\xfc") << QStringLiteral("Ã¼ü");
    // A lenient decoder would turn these two bytes into a full stop. UTF-8 forbids the longer
    // form, so they count as two ISO 8859-1 characters.
    QTest::newRow("overlong sequence") << QByteArray("\xc0\xae") << QStringLiteral("À®");
    // \xc3 announces a second byte that never comes, which makes the file invalid as UTF-8.
    QTest::newRow("sequence cut off at the end") << QByteArray("Gr\xc3") << QStringLiteral("GrÃ");
}

void TestCsvWriter::filesAreReadInTheirEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(CCsvWriter::textOfFile(bytes), text);
}

void TestCsvWriter::timeFormats_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("0: quoted text with a tab")
        << 83456 << 0 << "\"01:23:456\t\"" << QByteArray("\"01:23:456\t\"\n");
    QTest::newRow("1: total seconds keep the minutes")
        << 83456 << 1 << "83,456" << QByteArray("83,456\n");
    QTest::newRow("1: below a second") << 45 << 1 << "0,045" << QByteArray("0,045\n");
    // 3723004 ms are 1 h 2 min 3 s and 4 ms: 3600 + 120 + 3 = 3723 seconds, with the milliseconds
    // padded to three digits.
    QTest::newRow("1: an hour and more") << 3723004 << 1 << "3723,004" << QByteArray("3723,004\n");
    QTest::newRow("2: minutes and comma") << 83456 << 2 << "01:23,456" << QByteArray("01:23,456\n");
    QTest::newRow("other values as 2") << 83456 << 7 << "01:23,456" << QByteArray("01:23,456\n");
}

void TestCsvWriter::timeFormats()
{
    QFETCH(int, ms);
    QFETCH(int, format);
    QFETCH(QString, text);
    QFETCH(QByteArray, line);
    QCOMPARE(CCsvWriter::timeText(ms, format), text);
    CCsvWriter writer;
    // Counts the milliseconds from midnight, so test values must stay below one day, where QTime
    // starts over.
    writer.setTimeCell(0, 0, QTime(0, 0).addMSecs(ms), format);
    const QString name = m_dir.filePath("time.csv");
    QVERIFY(writer.writeToFile(name));
    // The quotes of format 0 are the format's own, not a quoted field.
    QCOMPARE(contents(name), line);
    // An invalid time gives an empty text in each of the formats, not a row of zeros.
    QCOMPARE(CCsvWriter::timeText(QTime(), format), QString());
}

void TestCsvWriter::unwritableFileIsReported()
{
    CCsvWriter writer;
    writer.setCell(0, 0, QStringLiteral("Ergebnis"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CCsvWriter: cannot write"));
    QVERIFY(!writer.writeToFile(m_dir.filePath("missing/folder/race.csv")));
    // The name is kept after a failure too, so that a caller can still say which file it was.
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

void TestCsvWriter::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("folderTakesNewFiles");
    QTest::newRow("writable folder") << true;
    // No copy can be written beside the file: writing over it would lose it, so nothing is.
    QTest::newRow("folder takes no new files") << false;
}

void TestCsvWriter::fullDiskKeepsTheOldFile()
{
    QFETCH(bool, folderTakesNewFiles);
    // The row's tag names the folder, so each row has its own and finds no files or permissions of
    // the other.
    const QString folder = m_dir.filePath(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    const QString name = folder + "/race.csv";
    {
        // The block closes the file, so "alt" is on disk before the folder and the file size are
        // restricted.
        QFile old(name);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt\n");
    }
    CCsvWriter writer;
    // Each line has at least 30 bytes, so 2000 of them make 60000 or more, well beyond the limit
    // of 16384 set below. The write is bound to fail part of the way through.
    for (int row = 0; row < 2000; ++row)
        writer.setCell(0, row, QStringLiteral("Runde %1 mit einem langen Text").arg(row));

    std::unique_ptr<NoNewFiles> noNewFiles;
    if (!folderTakesNewFiles) {
        noNewFiles = std::make_unique<NoNewFiles>(folder);
        QVERIFY2(noNewFiles->isSet(), "the folder still takes new files");
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CCsvWriter: "));
    bool written = true;
    {
        // The limit holds for the whole process, including test output that goes to a file. The
        // block therefore spans just the write, and the result is checked after it.
        FullDisk full(16 * 1024);
        QVERIFY(full.isSet());
        written = writer.writeToFile(name);
    }
    // Restores the folder's permissions before the checks; the temporary folder could not be
    // cleared at the end without them.
    noNewFiles.reset();
    QVERIFY(!written);
    QCOMPARE(contents(name), QByteArray("alt\n"));
    // Hidden files are listed too, so that a half-written copy left behind under a dot name would
    // be noticed.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"race.csv"});
}

QTEST_GUILESS_MAIN(TestCsvWriter)
#include "tst_csvwriter.moc"

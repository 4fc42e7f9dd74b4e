#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// A second connection to kurvomat.db, as a database browser or a second instance of the program
// holds it while the test's own connection works.
class OtherConnection
{
public:
    explicit OtherConnection(const QString& fileName = QStringLiteral("kurvomat.db"))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(fileName);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
        m_open = db.open();
    }
    ~OtherConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name(), false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name());
    }
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    bool isOpen() const { return m_open; }
    // A reader inside a transaction: others may write but not commit.
    bool holdReadTransaction()
    {
        return exec(QStringLiteral("BEGIN")) &&
               exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    }
    // A writer that keeps everyone else from reading.
    bool holdExclusiveLock() { return exec(QStringLiteral("BEGIN EXCLUSIVE")); }
    bool endTransaction() { return exec(QStringLiteral("ROLLBACK")); }
    int scalar(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(name(), false));
        return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
    }

    // The test's own connection gives up on a lock after a moment instead of five seconds; set
    // before the first list opens the database.
    static void useShortBusyTimeout()
    {
        QSqlDatabase db = QSqlDatabase::contains()
                              ? QSqlDatabase::database(QSqlDatabase::defaultConnection, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=50"));
    }

private:
    static QString name() { return QStringLiteral("other program"); }
    bool exec(const QString& sql)
    {
        QSqlQuery query(QSqlDatabase::database(name(), false));
        if (!query.exec(sql))
            return false;
        while (query.next()) {
        }
        return true;
    }

    bool m_open = false;
};

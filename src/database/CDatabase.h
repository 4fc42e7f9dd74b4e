#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariantList>

#include <functional>

// The shared connection to "kurvomat.db" in the working directory, opened on Qt's default
// connection. Reference-counted: every list object takes one reference for its lifetime, the
// first opens (and creates or migrates) the file, the last closes it.
class CDatabase : public QSqlDatabase
{
public:
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    static CDatabase* instance();
    static void release();

    // Opens, creates or migrates the file. False when the file could not be opened, created,
    // backed up or migrated; the connection is then closed and the file left as it was.
    bool openDatabase(const QString& fileName);
    // Whether the last openDatabase succeeded.
    bool isReady() const { return m_ready; }
    // Why the database is not usable, for the user (translated in the context "CDatabase");
    // empty while it is ready. Calling openDatabase(fileName()) again tries anew, e.g. once
    // another program has let go of the file.
    QString lastOpenError() const { return m_lastOpenError; }

    int currentVersion() const { return m_currentVersion; }
    QString fileName() const { return m_fileName; }

    // 2, 1, 0, -1 or -2 by the file's layout; any other non-zero user_version as it is; 0 when
    // the connection is not open.
    int databaseVersion();
    bool tableExists(const QString& name);

    // The base tables of the oldest layout (version -2).
    bool createTables();
    bool insertDefaultData();
    // Runs the steps from the base version to the current one in one transaction: either the
    // file reaches the current version or it stays as it was.
    bool migrateDatabaseToCurrent(int baseVersion);

    bool migrateFromVersionMinus2();
    bool migrateFromVersionMinus1();
    bool migrateFromVersion0();
    bool migrateFromVersion1();

    // Name of the backup copy made now: "yyyyMMdd_hhmmss" + "kurvomat_backup_.db".
    static QString backupFileName();

    // Copies the file for the backup copy; tests put in a copy that ends short but reports
    // success. An empty function restores QFile::copy.
    using FileCopier = std::function<bool(const QString& from, const QString& to)>;
    static void setFileCopierForTest(FileCopier copier);

private:
    CDatabase();
    ~CDatabase();

    bool exec(const QString& sql, const QVariantList& values = QVariantList());
    // The layout as databaseVersion() tells it; false with the error when the file cannot be
    // read (locked by another program, not a database), so that nothing is taken for a layout.
    bool probeVersion(int& version, QSqlError& error);
    bool refuseUnreadableFile(const QSqlError& error);
    bool fail(const QString& reason);
    bool hasBackupOfSameContent() const;
    bool runSteps(int baseVersion);
    bool inTransaction(const std::function<bool()>& work);
    bool rebuildTable(const QString& table, const QString& columns, const QString& copiedTo,
                      const QString& copiedFrom);
    bool isUnusedFile();
    bool makeBackupCopy();
    void closeConnection();

    QString m_fileName;
    int m_currentVersion;
    bool m_ready = false;
    QString m_lastOpenError;

    static FileCopier s_fileCopier;
    static CDatabase* s_instance;
    static int s_references;
};

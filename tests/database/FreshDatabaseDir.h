#pragma once

#include "database/CDatabase.h"

#include <QDir>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <memory>

// Moves the test into a directory of its own, so every test function starts without a
// kurvomat.db, and back out again.
class FreshDatabaseDir
{
public:
    FreshDatabaseDir()
        : m_previous(QDir::currentPath()),
          m_dir(std::make_unique<QTemporaryDir>(QDir::current().filePath("case-XXXXXX")))
    {
        QDir::setCurrent(m_dir->path());
    }
    ~FreshDatabaseDir()
    {
        // A failed check may have left references behind; the next test needs a closed file.
        for (int i = 0; i < 10 && QSqlDatabase::contains(); ++i)
            CDatabase::release();
        QDir::setCurrent(m_previous);
    }

    bool isValid() const { return m_dir->isValid() && QDir::currentPath() == m_dir->path(); }
    QString filePath(const QString& name) const { return m_dir->filePath(name); }

private:
    QString m_previous;
    std::unique_ptr<QTemporaryDir> m_dir;
};

/*
 * Runs SQL on the application's default connection and turns the results into values, lists, row
 * numbers or item models. The reading helpers, the deletes and the transaction statements go
 * through run(), which checks that the connection is open, binds the values and logs a failure. A
 * failure then reaches the caller as false, an empty result, 0 or -1, so a reader cannot tell it
 * from a statement without rows. Writes that belong together go into inTransaction(), which may be
 * nested.
 */
#include "database/SqlRows.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QStandardItemModel>

#include <sqlite3.h>

namespace {

// Whether the connection is outside every transaction, whoever opened it (Qt's transaction(),
// a BEGIN of a caller, or this helper).
bool inAutocommit(const QSqlDatabase& db, int helperDepth)
{
    // SQLite is asked directly because it also knows of a BEGIN run as plain SQL. The variant
    // stores the pointer itself, so data() is the address of a sqlite3*. With another kind of
    // handle only this helper's own nesting depth is known.
    const QVariant handle = db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0) {
        sqlite3* connection = *static_cast<sqlite3* const*>(handle.data());
        if (connection)
            return sqlite3_get_autocommit(connection) != 0;
    }
    return helperDepth == 0;
}

} // namespace

namespace SqlRows {

QSqlDatabase connection()
{
    return QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
}

void fetchAll(QSqlQueryModel* model)
{
    while (model->canFetchMore())
        model->fetchMore();
}

bool bindAndExec(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    if (!query.prepare(sql))
        return false;
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query.exec();
}

bool run(QSqlQuery& query, const QString& sql, const QVariantList& values)
{
    if (!connection().isOpen()) {
        qDebug().noquote() << "SQL statement not run, the database is not open:" << sql;
        return false;
    }
    const bool ok = bindAndExec(query, sql, values);
    if (!ok)
        qDebug().noquote() << "SQL statement failed:" << sql << ":" << query.lastError().text();
    return ok;
}

bool run(const QString& sql, const QVariantList& values)
{
    QSqlQuery query;
    return run(query, sql, values);
}

// The depth names the savepoints, so nested calls don't collide: a call outside any transaction
// runs BEGIN, and a call made from its work runs SAVEPOINT kurvomat_work_1. If the caller opened
// the transaction itself, the first call already uses kurvomat_work_0. Work must report failure by
// returning false; true from here means that COMMIT or RELEASE succeeded too.
bool inTransaction(const std::function<bool()>& work)
{
    QSqlDatabase db = connection();
    if (!db.isOpen()) {
        qDebug() << "SQL transaction not run, the database is not open";
        return false;
    }
    static int depth = 0;
    // The outermost transaction must end, committed or rolled back: a commit refused by a lock
    // of another program would otherwise leave it open, and every later write would nest in it
    // and be lost when the program closes.
    const bool outermost = inAutocommit(db, depth);
    const QString name = QStringLiteral("kurvomat_work_%1").arg(depth);
    if (!run(outermost ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT ") + name))
        return false;
    ++depth;
    const bool ok = work();
    --depth;
    if (outermost) {
        if (ok && run(QStringLiteral("COMMIT")))
            return true;
        if (!run(QStringLiteral("ROLLBACK")))
            qDebug().noquote() << "SQL rollback failed:" << db.lastError().text();
        return false;
    }
    // Inside a transaction the caller holds, only work's own changes are taken back.
    if (ok && run(QStringLiteral("RELEASE ") + name))
        return true;
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE has to follow.
    if (!run(QStringLiteral("ROLLBACK TO ") + name) || !run(QStringLiteral("RELEASE ") + name))
        qDebug().noquote() << "SQL rollback failed:" << db.lastError().text();
    return false;
}

// A failed query is handed to the model as well, which empties it instead of leaving the old rows
// on show. The query must not be forward-only, since QSqlQueryModel refuses such queries.
bool setQuery(QSqlQueryModel* model, const QString& sql, const QVariantList& values)
{
    QSqlQuery query;
    const bool ok = run(query, sql, values);
    model->setQuery(query);
    fetchAll(model);
    return ok;
}

QStandardItemModel* nameIdModel(const QString& sql, const QString& header, QObject* parent)
{
    auto* model = new QStandardItemModel(parent);
    QSqlQuery query;
    query.setForwardOnly(true);
    if (run(query, sql)) {
        while (query.next()) {
            auto* item = new QStandardItem(query.value(1).toString());
            item->setData(query.value(0).toInt(), Qt::UserRole);
            item->setEditable(false);
            model->appendRow(item);
        }
    }
    model->setHorizontalHeaderLabels({header});
    return model;
}

QVariant firstValue(const QString& sql, const QVariantList& values)
{
    QSqlQuery query;
    query.setForwardOnly(true);
    if (run(query, sql, values) && query.next())
        return query.value(0);
    return QVariant();
}

// Steps through the rows because Qt's SQLite driver cannot report the size of a result.
int countRows(const QString& sql, const QVariantList& values)
{
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!run(query, sql, values))
        return 0;
    int rows = 0;
    while (query.next())
        ++rows;
    return rows;
}

QVariantList column(const QString& sql, const QVariantList& values)
{
    QVariantList result;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (run(query, sql, values)) {
        while (query.next())
            result.append(query.value(0));
    }
    return result;
}

// With the ids 4, 9, 7 in the statement's order, id 9 gives row 1. NULL converts to 0, so
// searching for 0 would match it.
int rowOfId(const QString& sql, int id)
{
    const QVariantList ids = column(sql);
    for (int row = 0; row < ids.size(); ++row) {
        if (ids.at(row).toInt() == id)
            return row;
    }
    return -1;
}

int rowOfText(const QString& sql, const QString& text)
{
    const QVariantList texts = column(sql);
    for (int row = 0; row < texts.size(); ++row) {
        if (texts.at(row).toString() == text)
            return row;
    }
    return -1;
}

bool deleteRows(const QString& deleteByIdSql, const QVariantList& ids,
                const QModelIndexList& indexes)
{
    // The ids were read before the first delete, so removing one row does not shift the others.
    // Several indexes of one row repeat its delete, which then finds nothing and still succeeds.
    // The first failing statement undoes the earlier ones.
    return inTransaction([&] {
        for (const QModelIndex& index : indexes) {
            const int row = index.row();
            if (row >= 0 && row < ids.size() && !run(deleteByIdSql, {ids.at(row)}))
                return false;
        }
        return true;
    });
}

} // namespace SqlRows

#include "database/SqlRows.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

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

bool inTransaction(const std::function<bool()>& work)
{
    QSqlDatabase db = connection();
    if (!db.isOpen()) {
        qDebug() << "SQL transaction not run, the database is not open";
        return false;
    }
    // A savepoint is atomic both on its own and inside a transaction the caller already holds,
    // so a failure to begin (a locked database, say) is never mistaken for "already inside one".
    static int depth = 0;
    const QString name = QStringLiteral("kurvomat_work_%1").arg(depth);
    if (!run(QStringLiteral("SAVEPOINT ") + name))
        return false;
    ++depth;
    const bool ok = work();
    --depth;
    if (ok && run(QStringLiteral("RELEASE ") + name))
        return true;
    if (!run(QStringLiteral("ROLLBACK TO ") + name) || !run(QStringLiteral("RELEASE ") + name))
        qDebug().noquote() << "SQL rollback failed:" << db.lastError().text();
    return false;
}

bool setQuery(QSqlQueryModel* model, const QString& sql, const QVariantList& values)
{
    QSqlQuery query;
    const bool ok = run(query, sql, values);
    model->setQuery(query);
    fetchAll(model);
    return ok;
}

QVariant firstValue(const QString& sql, const QVariantList& values)
{
    QSqlQuery query;
    query.setForwardOnly(true);
    if (run(query, sql, values) && query.next())
        return query.value(0);
    return QVariant();
}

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

#pragma once

#include <QModelIndexList>
#include <QVariant>
#include <QVariantList>

#include <functional>

class QSqlDatabase;
class QSqlQuery;
class QSqlQueryModel;
class QStandardItemModel;
class QObject;
class QString;

// Small helpers over the default connection shared by the list objects.
namespace SqlRows {

// The default connection, without opening it: a connection that failed or was closed stays so.
QSqlDatabase connection();

// Qt's SQLite models fetch results in portions; views and lookups by row need every row.
void fetchAll(QSqlQueryModel* model);

// Prepares the statement, binds the values in order and runs it; reports nothing, so callers
// choose how loud a failure is.
bool bindAndExec(QSqlQuery& query, const QString& sql, const QVariantList& values);

// Prepares the statement with its bound values and runs it; a failure gets a debug line.
bool run(QSqlQuery& query, const QString& sql, const QVariantList& values = QVariantList());
bool run(const QString& sql, const QVariantList& values = QVariantList());

// Runs work all or nothing: kept when it succeeds, rolled back when it fails, also inside a
// transaction the caller already holds (where only work's own changes are rolled back).
bool inTransaction(const std::function<bool()>& work);

// Sets the model's query (values bound) and fetches every row.
bool setQuery(QSqlQueryModel* model, const QString& sql,
              const QVariantList& values = QVariantList());

// A model of names for a choice: the statement's second column as the text, its first (an id) as
// Qt::UserRole, in the statement's order, under the one column header. Owned by parent.
QStandardItemModel* nameIdModel(const QString& sql, const QString& header, QObject* parent);

// The first column of the first row, or an invalid value.
QVariant firstValue(const QString& sql, const QVariantList& values = QVariantList());

// The number of rows the statement yields; 0 when it fails.
int countRows(const QString& sql, const QVariantList& values = QVariantList());

// The first column of every row, in order.
QVariantList column(const QString& sql, const QVariantList& values = QVariantList());

// The first row (from 0) whose first column holds the id, or the text; -1 when none does.
int rowOfId(const QString& sql, int id);
int rowOfText(const QString& sql, const QString& text);

// Runs the delete statement (one bound id) for each row the indexes name, in one transaction.
// ids holds the list's ids in row order; indexes outside it are passed over.
bool deleteRows(const QString& deleteByIdSql, const QVariantList& ids,
                const QModelIndexList& indexes);

} // namespace SqlRows

/*
 * Shows a flat source model in sorted order without touching it. order() computes two inverse
 * tables, m_sourceRows from shown row to source row and m_shownRows the other way, and
 * mapToSource() and mapFromSource() look rows up in them. Structural changes in the source are
 * passed on as a full reset: beginChange() opens it, and endChange() rebuilds the tables and
 * closes it. sort() rebuilds them as a layout change instead, so that selections and other
 * persistent indexes follow their rows.
 */
#include "settings/CSortedRowsProxyModel.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// A number, or no value at all (a database's NULL).
bool isNumber(const QVariant& value)
{
    // Counting null as a number keeps a numeric column numeric when some of its cells are empty.
    if (value.isNull())
        return true;
    // The stored type decides, not the content. Digits held as strings are no numbers here, so
    // such a column sorts as text, with "10" before "9".
    switch (value.userType()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// A number for each value that orders them: the value itself for a column of numbers, otherwise
// the place of the value's text among the column's distinct texts.
QVector<double> sortKeys(const QVector<QVariant>& values)
{
    QVector<double> keys(values.size());
    // One value that is no number makes the whole column sort by text. An empty column passes this
    // test and returns an empty list.
    if (std::all_of(values.cbegin(), values.cend(), isNumber)) {
        // Null gets minus infinity and so comes before every finite number in ascending order, and
        // after them in descending order.
        std::transform(values.cbegin(), values.cend(), keys.begin(), [](const QVariant& value) {
            return value.isNull() ? -std::numeric_limits<double>::infinity() : value.toDouble();
        });
        return keys;
    }
    // Lists hold few distinct names (drivers, cars) in many rows.
    QHash<QString, int> places;
    // Holds for each row the position of its text in texts, which is in order of first appearance
    // and not yet sorted.
    QVector<int> textOfRow(values.size());
    QVector<QString> texts;
    for (int row = 0; row < values.size(); ++row) {
        const QString text = values.at(row).toString();
        auto place = places.find(text);
        if (place == places.end()) {
            // The new text's position is the size of texts before the append, so the insert has to
            // come first.
            place = places.insert(text, texts.size());
            texts.append(text);
        }
        textOfRow[row] = place.value();
    }
    // Sorts positions instead of the texts themselves, then inverts the result into ranks. For the
    // rows B, A, B the texts are {B, A}, byText becomes {1, 0}, rank {1, 0}, and the keys are 1,
    // 0, 1.
    QVector<int> byText(texts.size());
    std::iota(byText.begin(), byText.end(), 0);
    // QString's < compares character codes without regard to the language, so "Z" comes before
    // "a", and "Ä" after both.
    std::sort(byText.begin(), byText.end(),
              [&texts](int a, int b) { return texts.at(a) < texts.at(b); });
    QVector<int> rank(texts.size());
    for (int i = 0; i < byText.size(); ++i)
        rank[byText.at(i)] = i;
    for (int row = 0; row < values.size(); ++row)
        keys[row] = rank.at(textOfRow.at(row));
    return keys;
}

} // namespace

// The whole exchange lies within one model reset, so views drop their old indexes and read the new
// rows only when the tables fit the new source.
void CSortedRowsProxyModel::setSourceModel(QAbstractItemModel* source)
{
    beginResetModel();
    // Has to happen while sourceModel() still returns the old source. Otherwise its signals would
    // go on resetting this model.
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        // The lists come from database queries, which are reset and fetched, never edited in
        // place: any change of rows is shown as a new list.
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                &CSortedRowsProxyModel::beginChange);
        connect(source, &QAbstractItemModel::modelReset, this, &CSortedRowsProxyModel::endChange);
        connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                &CSortedRowsProxyModel::beginChange);
        connect(source, &QAbstractItemModel::rowsInserted, this, &CSortedRowsProxyModel::endChange);
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &CSortedRowsProxyModel::beginChange);
        connect(source, &QAbstractItemModel::rowsRemoved, this, &CSortedRowsProxyModel::endChange);
        connect(source, &QAbstractItemModel::rowsAboutToBeMoved, this,
                &CSortedRowsProxyModel::beginChange);
        connect(source, &QAbstractItemModel::rowsMoved, this, &CSortedRowsProxyModel::endChange);
        connect(source, &QAbstractItemModel::columnsAboutToBeInserted, this,
                &CSortedRowsProxyModel::beginChange);
        connect(source, &QAbstractItemModel::columnsInserted, this,
                &CSortedRowsProxyModel::endChange);
        connect(source, &QAbstractItemModel::columnsAboutToBeRemoved, this,
                &CSortedRowsProxyModel::beginChange);
        connect(source, &QAbstractItemModel::columnsRemoved, this,
                &CSortedRowsProxyModel::endChange);
        connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this,
                &CSortedRowsProxyModel::beginChange);
        connect(source, &QAbstractItemModel::layoutChanged, this,
                &CSortedRowsProxyModel::endChange);
        connect(source, &QAbstractItemModel::dataChanged, this,
                &CSortedRowsProxyModel::onDataChanged);
        // Can be forwarded as it is for columns, because they keep their source numbers; only rows
        // are rearranged.
        connect(source, &QAbstractItemModel::headerDataChanged, this,
                &QAbstractItemModel::headerDataChanged);
    }
    // Fills the tables before the reset ends, since views ask for rows as soon as it does. A null
    // source leaves both tables empty.
    order();
    endResetModel();
}

// A column title is asked from the source directly, so it does not depend on there being a row to
// map through.
QVariant CSortedRowsProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && sourceModel())
        return sourceModel()->headerData(section, orientation, role);
    return QAbstractProxyModel::headerData(section, orientation, role);
}

void CSortedRowsProxyModel::beginChange()
{
    // Keeps a single reset open when the source announces a second change before the first has
    // ended.
    if (m_changing)
        return;
    m_changing = true;
    beginResetModel();
}

void CSortedRowsProxyModel::endChange()
{
    // Without an open reset there is nothing to close, and endResetModel() must not be called
    // without its counterpart.
    if (!m_changing)
        return;
    // The tables must match the changed source before endResetModel() makes views read from them.
    order();
    m_changing = false;
    endResetModel();
}

void CSortedRowsProxyModel::onDataChanged(const QModelIndex& topLeft,
                                          const QModelIndex& bottomRight, const QVector<int>& roles)
{
    // Shown where the rows stand; a changed value is not sorted anew.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        // Neighbouring source rows can be far apart here, so each row is reported on its own. If
        // source rows 0 and 1 are shown at 5 and 2, one range from 5 to 2 would be invalid.
        const QModelIndex left = mapFromSource(topLeft.sibling(row, topLeft.column()));
        const QModelIndex right = mapFromSource(bottomRight.sibling(row, bottomRight.column()));
        if (left.isValid() && right.isValid())
            emit dataChanged(left, right, roles);
    }
}

void CSortedRowsProxyModel::order()
{
    const QAbstractItemModel* source = sourceModel();
    const int rows = source ? source->rowCount() : 0;
    m_sourceRows.resize(rows);
    // Starts from the source order, which stays in place when the sort column is negative or
    // beyond the last column.
    std::iota(m_sourceRows.begin(), m_sourceRows.end(), 0);
    if (source && m_sortColumn >= 0 && m_sortColumn < source->columnCount()) {
        QVector<QVariant> values;
        values.reserve(rows);
        for (int row = 0; row < rows; ++row)
            values.append(source->index(row, m_sortColumn).data());
        // The keys are worked out once per row, so the comparisons below handle plain numbers and
        // not variants. They are indexed by source row, as are the entries being sorted.
        const QVector<double> keys = sortKeys(values);
        // Descending order swaps the operands and does not negate the result. Rows with equal keys
        // thus keep their source order in both directions, and the comparison stays a strict one,
        // as std::stable_sort requires.
        if (m_sortOrder == Qt::AscendingOrder)
            std::stable_sort(m_sourceRows.begin(), m_sourceRows.end(),
                             [&keys](int a, int b) { return keys.at(a) < keys.at(b); });
        else
            std::stable_sort(m_sourceRows.begin(), m_sourceRows.end(),
                             [&keys](int a, int b) { return keys.at(b) < keys.at(a); });
    }
    // Inverts the table: with m_sourceRows {2, 0, 1}, source row 2 is shown first, and m_shownRows
    // becomes {1, 2, 0}.
    m_shownRows.resize(rows);
    for (int shown = 0; shown < rows; ++shown)
        m_shownRows[m_sourceRows.at(shown)] = shown;
}

void CSortedRowsProxyModel::sort(int column, Qt::SortOrder order)
{
    // The same column and direction would give the same rows, so views are spared a layout change.
    if (column == m_sortColumn && order == m_sortOrder)
        return;
    // Must be emitted before the persistent indexes are read, because receivers may create some in
    // response to save their selection or current row.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList sources;
    sources.reserve(before.size());
    // Translated to source indexes while the old tables are still in place; after order() the same
    // shown rows would lead to other records.
    for (const QModelIndex& index : before)
        sources.append(mapToSource(index));
    m_sortColumn = column;
    m_sortOrder = order;
    // The parameter hides the method's name, hence the explicit this.
    this->order();
    QModelIndexList after;
    after.reserve(sources.size());
    // The source indexes did not move, so mapping them back through the new tables gives each
    // record's new row.
    for (const QModelIndex& source : qAsConst(sources))
        after.append(mapFromSource(source));
    // Pairs the lists by position, so both must have the same length and order. An index that
    // could not be mapped becomes invalid.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QModelIndex CSortedRowsProxyModel::index(int row, int column, const QModelIndex& parent) const
{
    // Rows have no children, so an index with a valid parent is refused, as is one outside the
    // table.
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex CSortedRowsProxyModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int CSortedRowsProxyModel::rowCount(const QModelIndex& parent) const
{
    // Counts the rows of the table and not those of the source, so the number stays consistent
    // with the mapping while the source is changing.
    return parent.isValid() ? 0 : m_sourceRows.size();
}

int CSortedRowsProxyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

bool CSortedRowsProxyModel::hasChildren(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_sourceRows.isEmpty();
}

QModelIndex CSortedRowsProxyModel::mapToSource(const QModelIndex& proxyIndex) const
{
    // The row is checked against the table, as an index kept from before a change may point past
    // its end.
    if (!sourceModel() || !proxyIndex.isValid() || proxyIndex.row() >= m_sourceRows.size())
        return QModelIndex();
    return sourceModel()->index(m_sourceRows.at(proxyIndex.row()), proxyIndex.column());
}

QModelIndex CSortedRowsProxyModel::mapFromSource(const QModelIndex& sourceIndex) const
{
    // Indexes of another model, child rows and rows not yet in the table have no counterpart here.
    // onDataChanged() relies on the invalid result to skip such rows.
    if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel() ||
        sourceIndex.parent().isValid() || sourceIndex.row() >= m_shownRows.size())
        return QModelIndex();
    return index(m_shownRows.at(sourceIndex.row()), sourceIndex.column());
}

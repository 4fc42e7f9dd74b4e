#pragma once

#include <QAbstractProxyModel>
#include <QVector>

// The rows of a flat list (a database query's) in the order of one column. The column is read
// once for a sort and the rows are ordered by plain numbers, so a list of 100,000 rows sorts in a
// few milliseconds, where QSortFilterProxyModel asks the source for two values per comparison.
// Numbers sort by value, empty values first; anything else by its text, case-sensitive. Equal
// values keep the source's order. Column -1 is the source's order.
class CSortedRowsProxyModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    using QAbstractProxyModel::QAbstractProxyModel;

    void setSourceModel(QAbstractItemModel* source) override;

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    // The columns are the source's: their headings hold also without rows.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

private:
    void beginChange();
    void endChange();
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                       const QVector<int>& roles);
    // The source rows in shown order, and the shown row of each source row.
    void order();

    QVector<int> m_sourceRows;
    QVector<int> m_shownRows;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_changing = false;
};

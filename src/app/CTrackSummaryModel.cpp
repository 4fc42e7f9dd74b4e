/*
 * Presents one race member's laps as a table and sorts them without moving any lap data. A vector
 * of lap indexes maps rows to laps: setMember() fills it in lap order, sort() rearranges it, and
 * data() goes through lapIndex() before it reads a cell. Cell texts, edit values, sort keys and
 * longestTime() come from the same value() function, so what is shown and what is sorted agree.
 * Until setMember() is called the map is empty and the table has no rows.
 */
#include "app/CTrackSummaryModel.h"

#include "model/TimeText.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QTime>

#include <algorithm>
#include <numeric>

CTrackSummaryModel::CTrackSummaryModel(QObject* parent) : QAbstractTableModel(parent) {}

// The rows start in lap order again whatever the last sort was, so a caller that wants another
// order must sort after this call.
void CTrackSummaryModel::setMember(const CRaceMember& member, int sectors)
{
    // Member, column count and row map change together inside the reset, so that no view reads the
    // new laps through the old map.
    beginResetModel();
    m_member = member;
    m_columns = sectors >= 3 ? 5 : sectors == 2 ? 4 : 2;
    m_order.resize(static_cast<size_t>(m_member.numberOfLaps()));
    std::iota(m_order.begin(), m_order.end(), 0);
    endResetModel();
}

// With three laps, rows 0 to 2 give a lap index and rows -1 and 3 give -1, which data() turns into
// an empty value.
int CTrackSummaryModel::lapIndex(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_order.size()))
        return -1;
    return m_order[static_cast<size_t>(row)];
}

int CTrackSummaryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

int CTrackSummaryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

// The lap is an index into the member's laps, not a row; callers translate rows with lapIndex()
// first.
int CTrackSummaryModel::value(int lap, int column) const
{
    if (column == LapColumn)
        return lap + 1;
    const CLap entry = m_member.lap(lap);
    switch (column) {
    case TimeColumn:
        return entry.lapTime();
    case Sector1Column:
        return entry.sector1Time();
    case Sector2Column:
        return entry.sector2Time();
    default:
        return entry.sector3Time();
    }
}

int CTrackSummaryModel::longestTime() const
{
    // The result stays 0 without laps. Sector columns that are not shown do not count.
    int longest = 0;
    for (int lap = 0; lap < m_member.numberOfLaps(); ++lap)
        for (int column = TimeColumn; column < m_columns; ++column)
            longest = std::max(longest, value(lap, column));
    return longest;
}

QVariant CTrackSummaryModel::data(const QModelIndex& index, int role) const
{
    const int lap = lapIndex(index.row());
    // An invalid index has row -1, for which lapIndex() has already given -1.
    if (!index.isValid() || lap < 0 || index.column() >= m_columns)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: {
        const int v = value(lap, index.column());
        return index.column() == LapColumn ? QString::number(v) : timeText(v);
    }
    // The plain number, in ms for the time columns, where the display role gives formatted text.
    case Qt::EditRole:
        return value(lap, index.column());
    case Qt::ForegroundRole:
        if (lap == m_member.bestLapIndex())
            return QColor(Qt::red);
        return QVariant();
    case Qt::FontRole:
        if (lap == m_member.bestLapIndex()) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant CTrackSummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case LapColumn:
        // The headings are looked up in the context of CTrackSummary, not of this class; another
        // context name would miss their translations.
        return QCoreApplication::translate("CTrackSummary", "Runde");
    case TimeColumn:
        return QCoreApplication::translate("CTrackSummary", "Zeit");
    case Sector1Column:
        return QCoreApplication::translate("CTrackSummary", "Zeit Sektor 1");
    case Sector2Column:
        return QCoreApplication::translate("CTrackSummary", "Zeit Sektor 2");
    case Sector3Column:
        return QCoreApplication::translate("CTrackSummary", "Zeit Sektor 3");
    default:
        return QVariant();
    }
}

Qt::ItemFlags CTrackSummaryModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void CTrackSummaryModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_columns)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Taken after the signal above, since views may create persistent indexes in answer to it.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> lapsBefore;
    for (const QModelIndex& index : before)
        lapsBefore.push_back(lapIndex(index.row()));

    if (column == LapColumn) {
        // The lap numbers are the lap order itself.
        std::iota(m_order.begin(), m_order.end(), 0);
        if (order == Qt::DescendingOrder)
            std::reverse(m_order.begin(), m_order.end());
    } else {
        // Times sort as numbers, so laps of an hour or more come after shorter ones.
        std::vector<int> keys(static_cast<size_t>(m_member.numberOfLaps()));
        for (size_t lap = 0; lap < keys.size(); ++lap)
            keys[lap] = value(static_cast<int>(lap), column);
        // The sort starts from the current order and is stable, so equal times keep the order of
        // the previous sort in both directions.
        std::stable_sort(m_order.begin(), m_order.end(), [&keys, order](int a, int b) {
            const int ka = keys[static_cast<size_t>(a)];
            const int kb = keys[static_cast<size_t>(b)];
            return order == Qt::AscendingOrder ? ka < kb : kb < ka;
        });
    }

    if (!before.isEmpty()) {
        // The inverse of m_order moves selections along with their laps. Times 13, 11, 12 sorted
        // ascending give m_order 1, 2, 0 and rowOfLap 2, 0, 1, so an index on lap 0 moves from row
        // 0 to row 2.
        std::vector<int> rowOfLap(m_order.size());
        for (size_t row = 0; row < m_order.size(); ++row)
            rowOfLap[static_cast<size_t>(m_order[row])] = static_cast<int>(row);
        QModelIndexList after;
        for (int i = 0; i < before.size(); ++i)
            after << index(rowOfLap[static_cast<size_t>(lapsBefore[static_cast<size_t>(i)])],
                           before.at(i).column());
        changePersistentIndexList(before, after);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

QString CTrackSummaryModel::timeText(int ms)
{
    return TimeText::fromMs(ms);
}

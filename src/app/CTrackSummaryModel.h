#pragma once

#include "model/CRaceMember.h"

#include <QAbstractTableModel>

#include <vector>

// The laps of one race member as a table: lap number, lap time and, with two or three sectors,
// the sector times; the best lap red and bold. Reads the member's laps in place instead of
// holding an item per cell, so a 24-hour race opens quickly.
class CTrackSummaryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        LapColumn,
        TimeColumn,
        Sector1Column,
        Sector2Column,
        Sector3Column
    };

    explicit CTrackSummaryModel(QObject* parent = nullptr);

    // sectors 1 to 3 give 2, 4 or 5 columns. The member is copied; its lap list is shared.
    void setMember(const CRaceMember& member, int sectors);
    int lapIndex(int row) const;
    // The longest time in any time column, in ms.
    int longestTime() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // ms as TimeText writes it.
    static QString timeText(int ms);

private:
    // The number or time a cell shows, also its sort key.
    int value(int lap, int column) const;

    CRaceMember m_member;
    // Row to lap index, in the current sort order.
    std::vector<int> m_order;
    int m_columns = 2;
};

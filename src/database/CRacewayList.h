#pragma once

#include "model/CRaceway.h"

#include <QModelIndex>
#include <QObject>

#include <memory>

class CDatabase;
class QSqlQueryModel;

// The raceways with their tracks. Rows are positions in ascending order of name (equal names by
// id). The current raceway carries "x" in currentRw; the list keeps exactly one marked.
class CRacewayList : public QObject
{
    Q_OBJECT

public:
    explicit CRacewayList(QObject* parent = nullptr);
    ~CRacewayList() override;

    int count();
    QSqlQueryModel* simpleModel();
    int currentRacewayRow();
    void setCurrentRaceway(int row);
    CRaceway raceway(int row);
    CRaceway raceway(QModelIndex index) { return raceway(index.row()); }
    CRaceway currentRaceway();
    // The raceway of that id with its tracks; empty values (id 0, no tracks) without such a row.
    CRaceway loadRaceway(int id);
    // Stores the raceway and its tracks, not marked current; the new id, 0 when nothing was
    // stored.
    int addRaceway(const CRaceway& raceway);
    bool updateRaceway(QModelIndex index, const CRaceway& raceway);
    bool removeRaceway(QModelIndex index);
    // The id of the raceway a track row belongs to; 0 when no track has that id.
    static int racewayIdOfTrack(int trackId);

private:
    static int idOfRow(int row);
    static int rowOfId(int id);
    static int currentId();
    void ensureDefaultRaceway();
    void ensureCurrentRaceway();
    static bool insertTrack(int racewayId, int number, const CRacewayTrack& track);

    CDatabase* m_database;
    std::unique_ptr<QSqlQueryModel> m_queryModel;
};

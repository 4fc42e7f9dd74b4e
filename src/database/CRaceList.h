#pragma once

#include <QModelIndex>
#include <QObject>
#include <QString>

#include <memory>

class CDatabase;
class CRace;
class QSqlQueryModel;
class QSqlRelationalTableModel;

// Finished races kept in the database with their participants and every lap.
class CRaceList : public QObject
{
    Q_OBJECT

public:
    // The parent is not used: the owner deletes the list.
    explicit CRaceList(QObject* parent = nullptr);
    ~CRaceList() override;

    // Stores the race, its participants and their completed laps in one transaction: the race
    // is stored whole or not at all. False when nothing was stored.
    bool storeRace(const CRace& race, const QString& name);
    // Deletes the race in that row of the races model with its participants and laps.
    bool removeRace(QModelIndex index);
    static int count();
    // Deletes every stored race with its participants and laps.
    static bool deleteAll();

    QSqlQueryModel* racesModel();
    QSqlRelationalTableModel* participantsModel(int raceId);
    QSqlQueryModel* lapsModel(int participantId);

private:
    CDatabase* m_database;
    std::unique_ptr<QSqlQueryModel> m_racesModel;
    std::unique_ptr<QSqlQueryModel> m_lapsModel;
    std::unique_ptr<QSqlRelationalTableModel> m_participantsModel;
};

#pragma once

#include <QFont>
#include <QProgressBar>
#include <QString>

// The fuel bar: a progress bar drawn in its bar colour, turning to its red colour below the
// red threshold.
class CRichProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit CRichProgressBar(QWidget* parent = nullptr);

    void setColor(const QString& colour);
    void setRedColor(const QString& colour);
    int redThreshold() const { return m_redThreshold; }

public slots:
    void setValue(int value);
    void setRedThreshold(int value);
    // Divides the frame width and corner radii; values below 1 are ignored.
    void setSize(int value);
    void vSetHeight(int value);
    void vSetSize(int value);

private:
    void applyStyle(const QString& textColour, const QString& barColour);

    QFont m_font;
    int m_redThreshold = 20;
    QString m_color = QStringLiteral("black");
    QString m_redColor = QStringLiteral("red");
    int m_sizeDivisor = 1;
    QString m_appliedStyle; // restyling forces a full style recomputation: only on a change
};

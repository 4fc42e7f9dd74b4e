/*
 * Keeps a show flag and a title for each free field of a car, reached by index or through methods
 * with the number in their name. The numbered methods only forward to the indexed ones, where
 * isFreeField() guards the array. Changes stay in memory until save() is called, and load()
 * replaces all the fields at once.
 */
#pragma once

#include <QDataStream>
#include <QString>

#include <array>

// Which of a car's ten free fields the car editor and the car table show, and under which
// title. A record that has not been loaded shows nothing.
class CCarEditorConfig
{
public:
    // Has to match the number of free fields in CCar. The array, the loops and the range test
    // follow this constant, but the numbered methods are written out by hand, and the stream
    // format changes with it.
    static constexpr int numberOfFreeFields = 10;

    // Leaves the flags false and the titles empty; the built-in defaults for fields 0 to 2 come
    // from load().
    CCarEditorConfig() = default;

    // Field 0 to 9; any other field answers false or an empty title and is not changed.
    bool showFreeField(int field) const;
    // A bad index is ignored without a message: setShowFreeField(10, true) changes nothing.
    void setShowFreeField(int field, bool show);
    // Answers the title of a hidden field as well, so a caller that displays it has to ask
    // showFreeField() too.
    QString titleFreeField(int field) const;
    // Does not touch the show flag; a field that gets a title stays hidden until it is switched
    // on.
    void setTitleFreeField(int field, const QString& title);

    // The index is fixed in each numbered method, so the range test in the indexed one cannot fail
    // here.
    bool showFreeField0() const { return showFreeField(0); }
    bool showFreeField1() const { return showFreeField(1); }
    bool showFreeField2() const { return showFreeField(2); }
    bool showFreeField3() const { return showFreeField(3); }
    bool showFreeField4() const { return showFreeField(4); }
    bool showFreeField5() const { return showFreeField(5); }
    bool showFreeField6() const { return showFreeField(6); }
    bool showFreeField7() const { return showFreeField(7); }
    bool showFreeField8() const { return showFreeField(8); }
    bool showFreeField9() const { return showFreeField(9); }
    void setShowFreeField0(bool show) { setShowFreeField(0, show); }
    void setShowFreeField1(bool show) { setShowFreeField(1, show); }
    void setShowFreeField2(bool show) { setShowFreeField(2, show); }
    void setShowFreeField3(bool show) { setShowFreeField(3, show); }
    void setShowFreeField4(bool show) { setShowFreeField(4, show); }
    void setShowFreeField5(bool show) { setShowFreeField(5, show); }
    void setShowFreeField6(bool show) { setShowFreeField(6, show); }
    void setShowFreeField7(bool show) { setShowFreeField(7, show); }
    void setShowFreeField8(bool show) { setShowFreeField(8, show); }
    void setShowFreeField9(bool show) { setShowFreeField(9, show); }

    // An empty answer is normal for fields 3 to 9, which have no default title.
    QString titleFreeField0() const { return titleFreeField(0); }
    QString titleFreeField1() const { return titleFreeField(1); }
    QString titleFreeField2() const { return titleFreeField(2); }
    QString titleFreeField3() const { return titleFreeField(3); }
    QString titleFreeField4() const { return titleFreeField(4); }
    QString titleFreeField5() const { return titleFreeField(5); }
    QString titleFreeField6() const { return titleFreeField(6); }
    QString titleFreeField7() const { return titleFreeField(7); }
    QString titleFreeField8() const { return titleFreeField(8); }
    QString titleFreeField9() const { return titleFreeField(9); }
    void setTitleFreeField0(const QString& title) { setTitleFreeField(0, title); }
    void setTitleFreeField1(const QString& title) { setTitleFreeField(1, title); }
    void setTitleFreeField2(const QString& title) { setTitleFreeField(2, title); }
    void setTitleFreeField3(const QString& title) { setTitleFreeField(3, title); }
    void setTitleFreeField4(const QString& title) { setTitleFreeField(4, title); }
    void setTitleFreeField5(const QString& title) { setTitleFreeField(5, title); }
    void setTitleFreeField6(const QString& title) { setTitleFreeField(6, title); }
    void setTitleFreeField7(const QString& title) { setTitleFreeField(7, title); }
    void setTitleFreeField8(const QString& title) { setTitleFreeField(8, title); }
    void setTitleFreeField9(const QString& title) { setTitleFreeField(9, title); }

    // The user's settings store, group "uiConfig" / "uiCarEditorDialog".
    void load();
    // Writes all ten fields, even those still at their defaults. After one save the stored values
    // win over the built-in defaults at the next load().
    void save() const;

    // Flags and titles must both agree; != is derived from this, so the two cannot contradict each
    // other.
    bool operator==(const CCarEditorConfig& other) const;
    bool operator!=(const CCarEditorConfig& other) const { return !(*this == other); }

    friend QDataStream& operator<<(QDataStream& stream, const CCarEditorConfig& config);
    friend QDataStream& operator>>(QDataStream& stream, CCarEditorConfig& config);

private:
    // Keeps flag and title together, so one index serves both.
    struct FreeField
    {
        bool show = false;
        QString title;
    };

    // Accepts 0 to 9, so -1 and 10 fail. Any new indexed method has to call it first, because
    // operator[] of std::array does not check the index.
    static bool isFreeField(int field) { return field >= 0 && field < numberOfFreeFields; }

    // The position in the array is the field number that the methods, settings keys and stream
    // use.
    std::array<FreeField, numberOfFreeFields> m_freeFields;
};

#pragma once
// The yarn-guide map widgets of the yarn-guide legend. Each lists yarn
// guides per feed; the user selects lines, and addGuiSelected hands the
// selected guides to the caller:
//   first:  the guide number (1 to 16) of each selected line;
//   second: (feed of the step << 16) | guide, the feed of the step counted
//           from 0 (the feed's number less one, modulo the feeds per step),
//           the form in which the drawing view makes a guide blink.
//
// QWgtGuiMapCar shows the guides of the loading, QWgtGuiMapSca those of the
// take-down (both from the project's yarn-guide map); QWgtGuiMapMod the
// guides that move in the cells of one drawing colour, with the colour and
// its module.

#include "orvextglobal.h"

#include <QFrame>
#include <QString>
#include <QVector>

class QLabel;
class QListWidget;
class QOrvandoDoc;
class QProjectGuiMap;

class ORVEXT_EXPORT QWgtGuiMapBase : public QFrame
{
    Q_OBJECT

public:
    explicit QWgtGuiMapBase(QWidget *parent = nullptr);
    ~QWgtGuiMapBase() override;

    void addGuiSelected(QVector<int> *first, QVector<int> *second) const;
    // Lines shown, and the line of a (feed, guide), -1 when not listed.
    int lineCount() const;
    int lineOf(int feed, int guide) const;
    QListWidget *list() const { return m_pList; }

protected:
    void startFill(QOrvandoDoc *doc, const QString &title);
    // feed: the feed's number from 1.
    void addLine(int feed, int guide);

    QLabel *m_pTitle = nullptr;
    QListWidget *m_pList = nullptr;
    int m_nFeedsPerStep = 1;
};

class ORVEXT_EXPORT QWgtGuiMapCar : public QWgtGuiMapBase
{
    Q_OBJECT

public:
    explicit QWgtGuiMapCar(QWidget *parent = nullptr);
    void setupInfo(QOrvandoDoc *doc, QProjectGuiMap *map);
};

class ORVEXT_EXPORT QWgtGuiMapSca : public QWgtGuiMapBase
{
    Q_OBJECT

public:
    explicit QWgtGuiMapSca(QWidget *parent = nullptr);
    void setupInfo(QOrvandoDoc *doc, QProjectGuiMap *map);
};

class ORVEXT_EXPORT QWgtGuiMapMod : public QWgtGuiMapBase
{
    Q_OBJECT

public:
    explicit QWgtGuiMapMod(QWidget *parent = nullptr);
    void setupInfo(QOrvandoDoc *doc, int colour, const QString &module, QProjectGuiMap *map);
    int colour() const { return m_nColour; }

private:
    int m_nColour = -1;
};

#pragma once
// Rebuilds the free-command planes and commands of a project at its
// unchanged size (after a change that invalidated them). Built on the
// caller's stack.

#include <QObject>

class QOrvandoDoc;

class QProjectCreateSizeFreeCmd : public QObject
{
    Q_OBJECT

public:
    explicit QProjectCreateSizeFreeCmd(QObject *parent = nullptr);
    ~QProjectCreateSizeFreeCmd() override;

    // The window's document; the four further pointers are passed null.
    void init(QOrvandoDoc *doc, void *, void *, void *, void *);
    void setSizeParams(int oldDiameter, int oldNeedles, int oldRanks, int newDiameter, int newRanks);
    // False while nothing was rebuilt.
    bool runSameSize();

private:
    QOrvandoDoc *m_pDoc = nullptr;
    int m_nOldDiameter = 0;
    int m_nOldNeedles = 0;
    int m_nOldRanks = 0;
    int m_nNewDiameter = 0;
    int m_nNewRanks = 0;
};

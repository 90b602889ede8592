#pragma once
// Step associations of free-command data: per step an association index
// (0 = none) and the RGB colour of that association, and per association
// index the stitch modules associated with it. Shared by the project's
// free-mode data and the free-command file.
#include "orvdocglobal.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QRgb>

#include "qmodulemglassociation.h"

class QOrvDocReader;
class QOrvDocWriter;

class ORVDOC_EXPORT QStepAssociations
{
public:
    typedef QPair<int, int> Range;

    bool operator==(const QStepAssociations &o) const;
    bool operator!=(const QStepAssociations &o) const { return !(*this == o); }

    QList<int> listStepsAssociation() const { return m_index; }
    QList<QRgb> listStepsRgbAssociation() const { return m_rgb; }
    // The two lists are kept the same length (the shorter is padded).
    void setStepsAssociation(const QList<int> &index, const QList<QRgb> &rgb);
    void initStepsAssociation(int steps);
    // Runs of consecutive steps with the same non-zero index, from the first
    // step; the second form also gives each run's index and colour.
    QList<Range> listStepsAssociationRanges() const;
    QList<Range> listStepsAssociationRanges(QList<int> &modules, QList<QRgb> &colours) const;
    QList<int> listStepsAssociationInRange(int first, int last) const;
    QList<QRgb> listStepsRgbAssociationInRange(int first, int last) const;
    void clearStepRangeAssociation(int first, int last);
    // Steps beyond the list grow it.
    void setStepRangeAssociation(int first, int last, int index, QRgb colour);
    void insertStepAssociation(int start, int count, int index, QRgb colour);
    void removeStepAssociation(int start, int count);

    QList<int> listModuleMglAssociationIndex() const { return m_modules.keys(); }
    bool hasModuleMglAssociation(int index) const { return m_modules.contains(index); }
    QModuleMglAssociation *refModuleMglAssociation(int index);
    // A fresh association under the index (replacing one there).
    QModuleMglAssociation *addModuleMglAssociation(int index);
    void clearModuleMglAssociation() { m_modules.clear(); }
    void clearModuleMglAssociation(int index) { m_modules.remove(index); }
    // Takes ownership.
    void inserModuleMglAssociation(int index, QModuleMglAssociation *assoc);

    void clearAssociations();
    void writeAssociations(QOrvDocWriter &w) const;
    bool readAssociations(QOrvDocReader &r);

    // Most steps a list may hold.
    static int maxSteps() { return 1 << 20; }

private:
    QList<int> m_index;
    QList<QRgb> m_rgb;
    QMap<int, QModuleMglAssociation> m_modules;
};

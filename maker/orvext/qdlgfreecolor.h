#pragma once
// The maker's choice of a step association in free-command mode: no
// association, one of the associations already used, or a new one. The
// colour of association i is entry i of the association palette (1280
// colours, 32 blocks of five runs of eight).

#include "orvextglobal.h"

#include <QDialog>
#include <QList>
#include <QRgb>

#include <functional>

class QComboBox;

class ORVEXT_EXPORT QDlgFreeColor : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgFreeColor &)>;
    enum { ePaletteSize = 1280 };

    explicit QDlgFreeColor(const QList<int> &usedAssociations, QWidget *parent = nullptr);
    ~QDlgFreeColor() override;

    // 0 clears, -1 changes nothing, any other value is the association to
    // assign; colour receives the association's colour.
    int getSelectedCol(QRgb &colour) const;
    // Picks an entry of the list: 0 none, -1 nothing, else an association.
    bool select(int association);
    // Entry i of the association palette (opaque); black out of range.
    static QRgb paletteColor(int index);

    int exec() override;
    static void setTestHook(TestHook hook);

private:
    QComboBox *m_pCombo = nullptr;
};

#pragma once
// Picks the skeleton item of the machine article that a range of clusters
// gets, with the hook-loading options of the hook item (id 3): double or
// simple hook load, the yarn-guide hook used (number and position), and a
// partial hook return with its delay in turns. setSkelItem shows an
// existing item's choice.
//
// Result: the chosen article item id, 0 for cancel.

#include "qdlgsidecolumnitem.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QOrvandoMachine;
class QProjectSkelItem;
class QSpinBox;

class ORVEXT_EXPORT QDlgSkelSelection : public QDlgSideColumnItem
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgSkelSelection &)>;
    // The hook item, the one whose options the dialog shows.
    static constexpr int kHookItemId = 3;

    explicit QDlgSkelSelection(QOrvandoMachine *machine, QWidget *parent = nullptr);
    ~QDlgSkelSelection() override;

    void setSkelItem(const QProjectSkelItem *item);

    // The choice, read after the dialog ended with an id.
    bool isDoubleHook() const;
    bool useYarnHook() const;
    int yarnHook() const;
    int yarnHookPos() const; // a QMacYarns::enYarnPos value
    bool useCamHookPartial() const;
    int turnsHookLate() const;

    void setDoubleHook(bool on);
    void setYarnHook(bool used, int hook, int position);
    void setCamHookPartial(bool used, int turns);

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    void updateHookFields();

    QGroupBox *m_pHookBox = nullptr;
    QCheckBox *m_pDouble = nullptr;
    QCheckBox *m_pYarnHook = nullptr;
    QSpinBox *m_pHook = nullptr;
    QComboBox *m_pHookPos = nullptr;
    QCheckBox *m_pPartial = nullptr;
    QSpinBox *m_pTurns = nullptr;
};

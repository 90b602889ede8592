#pragma once
// Picks the scheme item of the machine article that a range of clusters of
// the scheme gets, with its option flag. For a new item the dialog offers
// the article's items; for an existing one (setSchemeItem) it shows the
// item's choice, and choosing the organisation of a cluster without item
// (id 8) removes the item.
//
// Result: the chosen article item id, 0 for cancel (so an article item of
// id 0 is never offered). After OK, option holds the option flag.

#include "qdlgsidecolumnitem.h"

#include <functional>

class QCheckBox;
class QMacParameter;
class QProjectSchemeItem;

class ORVEXT_EXPORT QDlgSchemeSelection : public QDlgSideColumnItem
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgSchemeSelection &)>;
    // The article id of the organisation of a cluster without item.
    static constexpr int kNoItemId = 8;

    QDlgSchemeSelection(QMacParameter *parameter, bool isNew, QWidget *parent = nullptr);
    ~QDlgSchemeSelection() override;

    // Shows an existing item's choice (edit mode).
    void setSchemeItem(const QProjectSchemeItem *item);

    // The option flag chosen, valid after the dialog ended with an id.
    bool option = false;

    bool isNew() const { return m_bNew; }
    void setOptionChecked(bool on);

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    // Ends with the chosen item's id; stays open while none is chosen.
    void accept() override;

private:
    bool m_bNew = true;
    QCheckBox *m_pOption = nullptr;
};

#pragma once
// What the dialogs of the side columns' items (scheme item, skeleton item,
// SCS zone) have in common: the house frame, modal, left only through their
// buttons (Escape, Enter and Return do nothing), their rows in one column,
// and for the scheme and skeleton items the machine article's items as a
// list of icons, each row carrying its item id.

#include "orvextglobal.h"

#include <QDialog>
#include <QList>
#include <QString>

class QKeyEvent;
class QListWidget;
class QVBoxLayout;

class ORVEXT_EXPORT QDlgSideColumnItem : public QDialog
{
    Q_OBJECT

public:
    ~QDlgSideColumnItem() override;

    // The item ids the list offers, in its order (none without a list).
    QList<int> offeredItems() const;
    // The id of the chosen row, 0 for none.
    int selectedItem() const;
    void selectItem(int id);

protected:
    QDlgSideColumnItem(const QString &objectName, const QString &title, QWidget *parent);

    QVBoxLayout *rows() const { return m_pRows; }
    // The item list under its label, taking the dialog's spare height; a
    // double click on a row is the OK.
    QListWidget *addItemList(const QString &label);
    // A row of the list: an article item's icon (a file of the machine's
    // resources), its text and id. Id 0, the dialog's cancel, is never
    // offered; the first row is the one chosen at first.
    void addItem(int id, const QString &icon, const QString &text);

    void keyPressEvent(QKeyEvent *event) override;

private:
    QVBoxLayout *m_pRows = nullptr;
    QListWidget *m_pList = nullptr;
    QString m_strResources;
};

#pragma once
// What the two yarn-guide dialogs (map and association) share: the machine's
// guides, and their frame, a modal house dialog with a caption over a table
// of one row a feed, closed by the OK/Cancel row.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class QDialog;
class QOrvandoDoc;
class QTableWidget;

class QFeedGuideTable
{
public:
    // The dialog's own texts (translated in its own context) and names.
    struct Frame
    {
        const char *dialogName;
        const char *tableName;
        QString title;
        QString caption;
        QStringList columns;
        QString feedLabel; // %1: the feed, from 1
        QString okText;
        QString cancelText;
    };

    // The machine's guides, sorted; a machine that lists none has the usual sixteen.
    static QList<int> machineGuides(const QOrvandoDoc *doc);
    // Frames the dialog and gives the table of `feeds` rows, its headers set;
    // the caller fills the cells, then calls finish.
    static QTableWidget *setUp(QDialog *dialog, const Frame &frame, int feeds);
    // Lays the table under the caption, adds the OK/Cancel row and sizes the dialog.
    static void finish(QDialog *dialog, const Frame &frame, QTableWidget *table, QSize size);
};

#pragma once
// An SCS zone's name and the feeds enabled for size control in it. One row
// per feed the caller describes (setFeedersInfo): a check box, and the
// feeders that can control the feed, or a warning when none can (such a
// feed can be enabled all the same; the check before codification names the
// zones that hold one). Feeds not available to SCS are marked.
//
// Result: 1 when accepted; the zone given at construction then holds the
// name and the enabled feeds (in feed order). 0 leaves the zone untouched.

#include "qdlgsidecolumnitem.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QVector>

#include <functional>

class QCheckBox;
class QLineEdit;
class QProjectScsZone;
class QVBoxLayout;

class ORVEXT_EXPORT QDlgScsZone : public QDlgSideColumnItem
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgScsZone &)>;
    using Feeders = QList<QPair<int, int>>;

    // flag: the SCS flag 0x10 of the project; second: a further maker flag.
    // Both are kept for the maker's use.
    QDlgScsZone(QProjectScsZone *zone, bool flag, bool second, QWidget *parent = nullptr);
    ~QDlgScsZone() override;

    void setFeedsAvailable(const QVector<int> &feeds);
    // The feeders (kind, number) that can control a feed (from 1).
    void setFeedersInfo(int feed, const Feeders &feeders);

    bool flag() const { return m_bFlag; }
    bool secondFlag() const { return m_bSecond; }
    QVector<int> feedsShown() const;
    bool isFeedChecked(int feed) const;
    void setFeedChecked(int feed, bool on);
    void setZoneName(const QString &name);
    // The row text shown beside a feed's check box.
    QString feedText(int feed) const;

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    QCheckBox *rowOf(int feed);
    void describe(int feed);

    QProjectScsZone *m_pZone = nullptr;
    bool m_bFlag = false;
    bool m_bSecond = false;
    QVector<int> m_available;
    QMap<int, Feeders> m_feeders;
    QMap<int, QCheckBox *> m_rows;
    QLineEdit *m_pName = nullptr;
    QVBoxLayout *m_pRows = nullptr;
};
